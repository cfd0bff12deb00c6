#pragma once
// Tweens of UI elements, on the current runtime's tween manager. Like the
// transform tweens, each is bound to the element's entity: it dies with it,
// without its done callback.
//
//     Tweens::FillTo(highBar, 0.5f, 0.1f).Easing(Ease::InOutCubic);

#include "engine/Tween.h"

namespace Engine {

class Image;

namespace Tweens {
// An image's fill amount, from what it is when the tween starts.
Tween FillTo(Image& image, float target, float duration);
}  // namespace Tweens

}  // namespace Engine
