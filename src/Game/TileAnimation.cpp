/*
 * Draws a tile's rotation from the board state and animates the change to a new one. SetUp has to
 * come first, because ShowTurn and ResetState rely on the tile and the resting place it stores.
 * ShowTurn replaces a running sequence with a new one, whose completion calls EndRotate to mark
 * the tile at rest and tell the listeners.
 */
#include "Game/TileAnimation.h"

#include <stdexcept>
#include <string>

#include "Game/Visual/TilePresenter.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"

namespace Orvik::Game {

void TileAnimation::SetUp(Visual::TilePresenter& tilePresenter) {
    tile = &tilePresenter;
    startPosition = GetTransform().WorldPosition();
    ApplyOrientation();
}

void TileAnimation::ResetState() {
    // Stopped before the snap below, so that no leftover tween moves the tile off its resting
    // place again.
    killSequece(rotateSequence);
    rotateSequence = {};
    tile->State().turning = false;
    GetTransform().SetWorldPosition(startPosition);
    ApplyOrientation();
}

void TileAnimation::ShowTurn(const TileRotateAnimationData& animData) {
    OnRotateStarted.Raise(*tile);

    Engine::Transform& transform = GetTransform();
    // Measured from the resting place, not the current height, so a turn started in mid-air adds
    // no extra lift: resting at 0 with a moveDistance of 0.5, the tile still peaks at 0.5.
    const Engine::Vec3 lifted = startPosition + Engine::Vec3{0, animData.moveDistance, 0};
    const Engine::Quat orientation = OrientationOf(CurrentRotation());

    killSequece(rotateSequence);
    rotateSequence = Engine::Tweens::NewSequence();
    if (Engine::Time::ReducedMotion()) {
        // The new rotation shows at once, without the lift; the turn still
        // lasts as long, since the route and the counters wait for its end.
        transform.SetWorldPosition(startPosition);
        transform.SetWorldRotation(orientation);
        // The wait moves no transform, so it is tied to the entity's lifetime: the callback holds
        // this.
        rotateSequence.ThenWait(2 * HALF_TURN_SECONDS).BindTo(GetEntity().Lifetime());
        rotateSequence.OnDone([this] { EndRotate(); });
        return;
    }
    rotateSequence.Then(Engine::Tweens::MoveTo(transform, lifted, HALF_TURN_SECONDS))
        .With(Engine::Tweens::RotateTo(transform, orientation, HALF_TURN_SECONDS))
        .Then(Engine::Tweens::MoveTo(transform, startPosition, HALF_TURN_SECONDS));
    rotateSequence.OnDone([this] { EndRotate(); });
}

void TileAnimation::EndRotate() {
    tile->State().turning = false;
    // Cleared before the event, so a turn started by a listener keeps its new sequence.
    rotateSequence = {};
    OnRotateFinished.Raise(*tile);
}

int TileAnimation::CurrentRotation() const { return tile->State().rotation; }
void TileAnimation::SetCurrentRotation(int value) { tile->State().SetRotation(value); }
int TileAnimation::StartRotation() const { return tile->State().startRotation; }
int TileAnimation::DeltaRotation() const { return tile->State().DeltaRotation(); }
bool TileAnimation::AnimationPlaying() const { return tile->State().turning; }

Engine::Quat TileAnimation::OrientationOf(int rotation) {
    return Engine::Quat::FromEuler(0, static_cast<float>(rotation) * ROTATION_DELTA_ANGLE, 0);
}

void TileAnimation::killSequece(Engine::TweenSequence& sequence) {
    if (sequence.IsAlive() && sequence.IsPlaying()) sequence.Kill();
}

void TileAnimation::ApplyOrientation() { GetTransform().SetWorldRotation(OrientationOf(CurrentRotation())); }

}  // namespace Orvik::Game
