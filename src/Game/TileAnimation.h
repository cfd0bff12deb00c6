#pragma once
// The turn animation of a board tile, which draws the tile's rotation from
// the board's value (BoardState).
//
// A turn is a move played on the value (PointyHexMap::Play): the rotation
// changes at once and the tile is marked turning; the animation then
// announces it (OnRotateStarted), plays a 0.2 s lift-turn-drop and, at its
// end, marks the tile at rest and announces that (OnRotateFinished). With
// reduced motion the tile shows its new rotation at once, in place, and the
// turn still lasts 0.2 s. While it
// plays the tile counts as moving, and the path search stops in front of it.
// Turns are re-entrant: a second turn during the first advances the rotation
// again and replaces the running animation, and a single OnRotateFinished
// follows the last one.

#include "Game/TileRotateAnimationData.h"
#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Orvik::Game {

namespace Visual {
class TilePresenter;
}

class TileAnimation : public Engine::Component {
public:
    static constexpr float ROTATION_DELTA_ANGLE = 60.0f;
    // Each half of the turn: up while turning, then down.
    static constexpr float HALF_TURN_SECONDS = 0.1f;

    // Raised after the new rotation is in place.
    Engine::OwnedEvent<TileAnimation, Visual::TilePresenter&> OnRotateStarted;
    Engine::OwnedEvent<TileAnimation, Visual::TilePresenter&> OnRotateFinished;

    // From the tile's set-up during generation, once the tile is on the
    // board's value: the current world position is the resting place, and the
    // tile shows its start rotation at once.
    void SetUp(Visual::TilePresenter& tilePresenter);
    // Back to the start (the value already is): any running turn stops
    // without OnRotateFinished; the tile snaps to its resting place and
    // rotation.
    void ResetState();

    // The value has just taken a turn of this tile (it is turning, at its new
    // rotation): raises OnRotateStarted, then plays the turn towards the new
    // rotation, replacing a running one.
    void ShowTurn(const TileRotateAnimationData& animData);
    // The turn animation has ended: the tile is at rest in the value.
    void EndRotate();

    // The tile's rotation in the value, 0..5; writing reduces any value into
    // that range (7 gives 1, -1 gives 5) and shows nothing.
    int CurrentRotation() const;
    void SetCurrentRotation(int value);
    int StartRotation() const;
    // Single rotations between the start and the current rotation, counted by
    // the tile kind's symmetry.
    int DeltaRotation() const;

    // The tile is turning in the value.
    bool AnimationPlaying() const;
    Visual::TilePresenter* Tile() const { return tile; }
    Engine::Vec3 StartPosition() const { return startPosition; }

    // The orientation of a tile at `rotation`: yawed rotation × 60°, clockwise
    // seen from above.
    static Engine::Quat OrientationOf(int rotation);

private:
    // Stops a running turn where it is, without its completion.
    static void killSequece(Engine::TweenSequence& sequence);
    void ApplyOrientation();

    Visual::TilePresenter* tile = nullptr;
    Engine::Vec3 startPosition;
    Engine::TweenSequence rotateSequence;
};

}  // namespace Orvik::Game
