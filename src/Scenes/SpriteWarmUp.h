#pragma once

#include "engine/Component.h"

namespace Orvik::Scenes {

// Paints the game's sprites ahead of time while the loader scene is up, a few
// each frame. Sprites are otherwise painted the first time something shows
// them, and painting them all takes a good part of a second on a phone: the
// first opening of a menu would stall. The loader is where a stall goes
// unnoticed, but painting them all before its first frame kept the window
// blank for as long; within a budget per frame, the first frame comes at
// once. What is left when the loader goes is painted on first sight. Where
// the backend shows no sprites (headless runs, the tools) it does nothing.
class SpriteWarmUp : public Engine::Component {
public:
    static constexpr double FRAME_BUDGET_SECONDS = 0.008;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool painting_ = false;
};

}  // namespace Orvik::Scenes
