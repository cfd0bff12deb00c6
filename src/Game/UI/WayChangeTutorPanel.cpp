/*
 * Init saves the neighbours' angles and builds one looping sequence that mixes turns with picture
 * swaps; Show resets the tiles and restarts it, and Hide pauses it. Init must therefore run before
 * the first Show, which relies on the saved angles.
 */
#include "Game/UI/WayChangeTutorPanel.h"

#include "engine/Entity.h"
#include "engine/TweenTransform.h"
#include "engine/UiImage.h"

namespace Orvik::Game::UI {

namespace {

// Only the z angle changes: a tile at 30 degrees turned by -60 ends at -30.
Engine::Quat Turned(const Engine::Quat& rotation, float degrees) {
    const Engine::Vec3 angles = rotation.ToEuler();
    return Engine::Quat::FromEuler(angles.x, angles.y, angles.z + degrees);
}

}  // namespace

void WayChangeTutorPanel::UnrouteRightTile() { hexRight->sprite = forwardHexSprites.at(0); }

// Runs when the left tile has finished turning in, so the route jumps to it only once it lines up.
void WayChangeTutorPanel::UnrouteLeftAndCenter() {
    hexLeft->sprite = forwardHexSprites.at(1);
    hexCenter->sprite = tripleHexSprites.at(1);
}

void WayChangeTutorPanel::BackrouteLeftTile() { hexLeft->sprite = forwardHexSprites.at(0); }

void WayChangeTutorPanel::BackrouteRightAndCenter() {
    hexRight->sprite = forwardHexSprites.at(1);
    hexCenter->sprite = tripleHexSprites.at(0);
}

void WayChangeTutorPanel::Init() {
    Engine::Transform& right = hexRight->GetTransform();
    Engine::Transform& left = hexLeft->GetTransform();
    rightRotation = right.LocalRotation();
    leftRotation = left.LocalRotation();

    // The turns keep the tween library's default easing.
    using Engine::Tweens::LocalRotateTo;
    // Each turn aims at an absolute angle taken from the saved ones, so repeated cycles cannot
    // drift. The right tile is away from 1.0 s to 2.5 s, the left one is turned in from 1.5 s to
    // 2.0 s.
    animationSequance = Engine::Tweens::NewSequence();
    animationSequance.CallAt(UNROUTE_RIGHT_AT, [this] { UnrouteRightTile(); })
        .At(RIGHT_AWAY_AT, LocalRotateTo(right, Turned(rightRotation, TURN_DEGREES), TURN_DURATION))
        .At(LEFT_IN_AT, LocalRotateTo(left, Turned(leftRotation, TURN_DEGREES), TURN_DURATION))
        .CallAt(UNROUTE_LEFT_AND_CENTER_AT, [this] { UnrouteLeftAndCenter(); })
        .CallAt(BACKROUTE_LEFT_AT, [this] { BackrouteLeftTile(); })
        .At(LEFT_BACK_AT, LocalRotateTo(left, leftRotation, TURN_DURATION))
        .At(RIGHT_BACK_AT, LocalRotateTo(right, rightRotation, TURN_DURATION))
        .CallAt(BACKROUTE_RIGHT_AND_CENTER_AT, [this] { BackrouteRightAndCenter(); });
    animationSequance.Loop(Engine::EndlessLoops, Engine::LoopMode::Restart).Unscaled().Pause();
}

void WayChangeTutorPanel::Show() {
    BaseTutorPanel::Show();
    BackrouteLeftTile();
    BackrouteRightAndCenter();
    // A page hidden mid-turn comes back with its tiles where the cycle begins.
    hexRight->GetTransform().SetLocalRotation(rightRotation);
    hexLeft->GetTransform().SetLocalRotation(leftRotation);
    animationSequance.Restart();
}

void WayChangeTutorPanel::Hide() {
    animationSequance.Pause();
    BaseTutorPanel::Hide();
}

}  // namespace Orvik::Game::UI
