#pragma once
// The in-level menus by name.

#include <cstdint>

namespace Orvik::Game::UI {

enum class GameMenuName : std::int32_t {
    Main = 0,  // the heads-up menu shown while the level is played
    Pause = 1,
    GameEnd = 2,
    Tutor = 3,
};

}  // namespace Orvik::Game::UI
