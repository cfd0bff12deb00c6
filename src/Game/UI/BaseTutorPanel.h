#pragma once
// One page of the tutorial window: a small picture, often animated, with a
// hint. The window makes its own copy of each of the level's panel templates
// (stored inactive, so only the page it shows is seen), calls Init once on
// the copy, and then shows and hides the pages as the player steps through.

#include "engine/Component.h"

namespace Orvik::Game::UI {

class BaseTutorPanel : public Engine::Component {
public:
    // Switches the panel's object on.
    virtual void Show();
    // Switches it off.
    virtual void Hide();
    // Prepares the panel once, right after the window made its copy.
    virtual void Init() = 0;
};

}  // namespace Orvik::Game::UI
