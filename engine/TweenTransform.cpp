/*
 * Each tween function wraps the transform's address in a getter and a setter and hands them, with
 * the entity's lifetime token, to the current runtime's manager. The functions themselves neither
 * read nor write the transform; that is left to the manager as the tween runs. The manager is
 * looked up again on each call, so a runtime must be current whenever a tween is made.
 */
#include "engine/TweenTransform.h"

#include "engine/Entity.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace Engine::Tweens {

// The getters and setters hold the transform by pointer; the entity's lifetime
// token makes sure the manager never calls them after the entity is freed.

TweenManager& Manager() { return Runtime::Current().Tweens(); }

TweenSequence NewSequence() { return Manager().NewSequence(); }

Tween MoveTo(Transform& transform, Vec3 target, float duration) {
    // The lambdas copy this pointer, so they refer to nothing local once the function has
    // returned.
    Transform* t = &transform;
    return Manager().Animate([t] { return t->WorldPosition(); }, [t](Vec3 v) { t->SetWorldPosition(v); }, target,
                             duration, t->GetEntity().Lifetime());
}

// Both ends are in the parent's space, so a parent that moves meanwhile carries the entity along,
// whereas MoveTo keeps writing world positions.
Tween LocalMoveTo(Transform& transform, Vec3 target, float duration) {
    Transform* t = &transform;
    return Manager().Animate([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, target,
                             duration, t->GetEntity().Lifetime());
}

Tween RotateTo(Transform& transform, Quat target, float duration) {
    Transform* t = &transform;
    return Manager().Animate([t] { return t->WorldRotation(); }, [t](Quat q) { t->SetWorldRotation(q); }, target,
                             duration, t->GetEntity().Lifetime());
}

Tween LocalRotateTo(Transform& transform, Quat target, float duration) {
    Transform* t = &transform;
    return Manager().Animate([t] { return t->LocalRotation(); }, [t](Quat q) { t->SetLocalRotation(q); }, target,
                             duration, t->GetEntity().Lifetime());
}

Tween ScaleTo(Transform& transform, Vec3 target, float duration) {
    Transform* t = &transform;
    return Manager().Animate([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, target,
                             duration, t->GetEntity().Lifetime());
}

// A target of 0.9 becomes {0.9, 0.9, 0.9}, so a start scale with unequal axes ends equal on all
// three.
Tween ScaleTo(Transform& transform, float target, float duration) {
    return ScaleTo(transform, Vec3{target, target, target}, duration);
}

// Writes the same local position as LocalMoveTo; if both run at once, the later setter call in a
// frame wins.
Tween ShakePosition(Transform& transform, float duration, const ShakeSettings& settings) {
    Transform* t = &transform;
    return Manager().Shake([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, duration,
                           settings, t->GetEntity().Lifetime());
}

}  // namespace Engine::Tweens
