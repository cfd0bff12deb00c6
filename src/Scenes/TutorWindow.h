#pragma once
// The level scene's tutorial window, built for the level scene's builder:
// a framed window over a dim backdrop with the level's tutorial pages in its
// upper part and the continue button under them, whose colour and caption
// say whether another page follows ("Next") or the last one is shown
// ("Got it!").

#include "engine/Math.h"

namespace Engine {
class Entity;
}
namespace Orvik::Game::UI {
class GameMenuManager;
class TutorGameMenu;
}  // namespace Orvik::Game::UI

namespace Orvik::Scenes {

class TutorWindow {
public:
    TutorWindow() = delete;

    // Entity names: the menu's root under the parent, and the continue
    // button (scripts press it by this name).
    static constexpr const char* NAME = "Tutor";
    static constexpr const char* CONTINUE = "TutorContinue";
    static constexpr Engine::Vec2 SIZE{880, 1100};
    // The button's room under the pages.
    static constexpr float BUTTON_ROOM = 200;

    // Builds the window under `parent` (an element of a screen canvas, over
    // the board), stored inactive, and registers it with `manager` as its
    // tutorial menu. Registers the panel templates too, so the manager can
    // hand the window the level's panels.
    static Game::UI::TutorGameMenu& Build(Engine::Entity& parent, Game::UI::GameMenuManager& manager);
};

}  // namespace Orvik::Scenes
