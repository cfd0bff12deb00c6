/*
 * Keeps a tile's rotation as a step count from 0 to 5 and makes its transform follow. SetUp must
 * run first: it stores the tile that Rotate and EndRotate dereference, and the resting place and
 * start rotation that ResetState returns to. Rotate changes the count at once and lets a tween
 * sequence catch up, and that sequence's completion calls EndRotate.
 */
#include "Game/TileAnimation.h"

#include <stdexcept>
#include <string>

#include "Game/RouteCalculatorFactory.h"
#include "Game/Visual/TilePresenter.h"
#include "engine/TweenTransform.h"

namespace Orvik::Game {

void TileAnimation::SetUp(Visual::TilePresenter& tilePresenter) {
    tile = &tilePresenter;
    routeCalculator = RouteCalculatorFactory::CreateRouteCalculator(tile->OriginData().routeCalcType);
    if (!routeCalculator)
        throw std::invalid_argument("Tile kind \"" + tile->OriginData().id + "\" has no known routeCalcType");
    startPosition = GetTransform().WorldPosition();
    startRotation = tile->Data().startRotation;
    SetCurrentRotation(startRotation);
    ApplyOrientation();
}

void TileAnimation::ResetState() {
    killSequece(rotateSequence);
    rotateSequence = {};
    animationPlaying = false;
    SetCurrentRotation(startRotation);
    GetTransform().SetWorldPosition(startPosition);
    ApplyOrientation();
}

void TileAnimation::Rotate(int deltaRotation, const TileRotateAnimationData& animData) {
    if (tile->Freeze()) return;
    animationPlaying = true;
    SetCurrentRotation(currentRotation + deltaRotation);
    OnRotateStarted.Raise(*tile);

    Engine::Transform& transform = GetTransform();
    // Measured from the resting place, not from where the tile is now, so a turn that interrupts
    // another does not lift the tile higher still.
    const Engine::Vec3 lifted = startPosition + Engine::Vec3{0, animData.moveDistance, 0};
    const Engine::Quat orientation = OrientationOf(currentRotation);

    killSequece(rotateSequence);
    rotateSequence = Engine::Tweens::NewSequence();
    rotateSequence.Then(Engine::Tweens::MoveTo(transform, lifted, HALF_TURN_SECONDS))
        .With(Engine::Tweens::RotateTo(transform, orientation, HALF_TURN_SECONDS))
        .Then(Engine::Tweens::MoveTo(transform, startPosition, HALF_TURN_SECONDS));
    rotateSequence.OnDone([this] { EndRotate(); });
}

void TileAnimation::EndRotate() {
    animationPlaying = false;
    // The flag and the handle are cleared before the event, so a listener that starts another turn
    // from it keeps its new sequence.
    rotateSequence = {};
    OnRotateFinished.Raise(*tile);
}

// The remainder in C++ keeps the sign of the dividend, hence the added 6: -1 stays -1 after the
// first remainder, becomes 5, and ends as 5.
void TileAnimation::SetCurrentRotation(int value) { currentRotation = ((value % 6) + 6) % 6; }

int TileAnimation::DeltaRotation() const {
    return routeCalculator ? routeCalculator->Calculate(startRotation, currentRotation) : 0;
}

Engine::Quat TileAnimation::OrientationOf(int rotation) {
    return Engine::Quat::FromEuler(0, static_cast<float>(rotation) * ROTATION_DELTA_ANGLE, 0);
}

void TileAnimation::killSequece(Engine::TweenSequence& sequence) {
    if (sequence.IsAlive() && sequence.IsPlaying()) sequence.Kill();
}

void TileAnimation::ApplyOrientation() { GetTransform().SetWorldRotation(OrientationOf(currentRotation)); }

}  // namespace Orvik::Game
