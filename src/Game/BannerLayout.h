#pragma once
// Keeps the level's world banners readable where they crowd each other, last
// in every frame. A tile's banner shows its number on the badge's right; it
// takes the left instead (mirrored) when that side is clearly less crowded by
// the other banners and the edge of the view. The ship's banner sails past
// them all: it takes the first place that covers none of them, on either side
// of its badge, raised a step of its own height at a time if it must.
//
// It measures every banner after the banner faced the camera this frame, so
// it may run before or after the banners' own last call.

#include <functional>

#include "engine/Entity.h"
#include "engine/UiLayout.h"

namespace Orvik::Game {

class RotatedBanner;

class BannerLayout : public Engine::Component {
public:
    // How far the ship's banner may be raised, in steps of its height.
    static constexpr int MAX_LIFT_STEPS = 3;
    // A step is the sign's height and a little air.
    static constexpr float LIFT_STEP_SHARE = 1.1f;

    // Scene data: the part of a screen of that size the banners should keep
    // to (the board's view between the heads-up bars); the whole screen
    // without it.
    std::function<Engine::Box2(Engine::Vec2i)> viewArea;

protected:
    void OnLateFrame() override;
};

}  // namespace Orvik::Game
