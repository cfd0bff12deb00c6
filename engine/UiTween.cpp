/*
 * Animates an image's fill amount through a getter and a setter that hold a bare pointer, hence
 * the entity's lifetime passed along.
 */
#include "engine/UiTween.h"

#include "engine/Entity.h"
#include "engine/TweenManager.h"
#include "engine/TweenTransform.h"
#include "engine/UiImage.h"

namespace Engine::Tweens {

Tween FillTo(Image& image, float target, float duration) {
    Image* i = &image;
    return Manager().Animate([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, target, duration,
                             i->GetEntity().Lifetime());
}

}  // namespace Engine::Tweens
