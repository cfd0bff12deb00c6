#pragma once
// The level scene's pause window, built for the level scene's builder: a
// framed window over a dim backdrop with the music and sound toggles on
// their rows, the continue button and the home button.

#include "engine/Math.h"

namespace Engine {
class Entity;
}
namespace Orvik::Game::UI {
class GameMenuManager;
class PauseGameMenu;
}  // namespace Orvik::Game::UI

namespace Orvik::Scenes {

class PauseWindow {
public:
    PauseWindow() = delete;

    // Entity names: the menu's root under the parent, and the controls
    // (scripts press them by these names).
    static constexpr const char* NAME = "Pause";
    static constexpr const char* CONTINUE = "Continue";
    static constexpr const char* HOME = "Home";
    static constexpr const char* MUSIC = "Music";
    static constexpr const char* SOUND = "Sound";
    static constexpr Engine::Vec2 SIZE{860, 960};

    // Builds the window under `parent` (an element of a screen canvas, over
    // the board), stored inactive, and registers it with `manager` as its
    // pause menu.
    static Game::UI::PauseGameMenu& Build(Engine::Entity& parent, Game::UI::GameMenuManager& manager);
};

}  // namespace Orvik::Scenes
