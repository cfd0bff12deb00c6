#pragma once
// The rotation of a board tile and its turn animation.
//
// A turn changes the logical rotation at once and announces it
// (OnRotateStarted), then plays a 0.2 s lift-turn-drop and announces the end
// (OnRotateFinished). While it plays the tile counts as moving, and the path
// search stops in front of it. Turns are re-entrant: a second turn during the
// first advances the rotation again and replaces the running animation, and a
// single OnRotateFinished follows the last one.

#include <memory>

#include "Game/BaseRouteCalculator.h"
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
    Engine::Event<Visual::TilePresenter&> OnRotateStarted;
    Engine::Event<Visual::TilePresenter&> OnRotateFinished;

    // From the tile's set-up during generation: the tile's kind decides how
    // turns are counted; the current world position is the resting place, and
    // the tile turns to its start rotation at once.
    void SetUp(Visual::TilePresenter& tilePresenter);
    // Back to the start: any running turn stops without OnRotateFinished; the
    // tile snaps to its resting place and start rotation.
    void ResetState();

    // Turns by deltaRotation steps clockwise (the board input passes 1). A
    // frozen tile ignores it: nothing changes, nothing is raised.
    void Rotate(int deltaRotation, const TileRotateAnimationData& animData);
    // The turn animation has ended.
    void EndRotate();

    // 0..5; writing reduces any value into that range (7 gives 1, -1 gives 5).
    int CurrentRotation() const { return currentRotation; }
    void SetCurrentRotation(int value);
    int StartRotation() const { return startRotation; }
    // Single rotations between the start and the current rotation, counted by
    // the tile kind's symmetry.
    int DeltaRotation() const;

    bool AnimationPlaying() const { return animationPlaying; }
    Visual::TilePresenter* Tile() const { return tile; }
    Engine::Vec3 StartPosition() const { return startPosition; }

    // The orientation of a tile at `rotation`: yawed rotation × 60°, clockwise
    // seen from above.
    static Engine::Quat OrientationOf(int rotation);

private:
    // Stops a running turn where it is, without its completion.
    static void killSequece(Engine::TweenSequence& sequence);
    void ApplyOrientation();

    int currentRotation = 0;
    Visual::TilePresenter* tile = nullptr;
    bool animationPlaying = false;
    Engine::Vec3 startPosition;
    int startRotation = 0;
    std::unique_ptr<BaseRouteCalculator> routeCalculator;
    Engine::TweenSequence rotateSequence;
};

}  // namespace Orvik::Game
