#pragma once
// Tweens of an entity's transform, on the current runtime's tween manager.
// Each is bound to the entity: it dies with it, without its done callback, and
// never touches the transform once the entity is freed.
//
//     Tweens::ScaleTo(button, 0.9f, 0.05f).Easing(Ease::InOutCubic)
//         .Loop(2, LoopMode::BackAndForth).OnDone(act);
//
// Values are read when each tween starts: a move that is delayed, or placed
// later in a sequence, starts from wherever the entity is by then.

#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {

class Transform;
class TweenManager;

namespace Tweens {

// The current runtime's manager: value tweens of anything else (an image's
// fill amount through Animate, a colour) and sequences.
TweenManager& Manager();
TweenSequence NewSequence();

// World position.
Tween MoveTo(Transform& transform, Vec3 target, float duration);
// Position relative to the parent.
Tween LocalMoveTo(Transform& transform, Vec3 target, float duration);
// World rotation, the short way round.
Tween RotateTo(Transform& transform, Quat target, float duration);
// Rotation relative to the parent, the short way round.
Tween LocalRotateTo(Transform& transform, Quat target, float duration);
// Local scale; the float form scales uniformly.
Tween ScaleTo(Transform& transform, Vec3 target, float duration);
Tween ScaleTo(Transform& transform, float target, float duration);
// Shakes the position relative to the parent (a shaken banner keeps
// following its window) and ends exactly where it began.
Tween ShakePosition(Transform& transform, float duration, const ShakeSettings& settings = {});

}  // namespace Tweens
}  // namespace Engine
