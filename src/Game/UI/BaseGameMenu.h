#pragma once
// What every in-level menu shares: it is shown by switching its object on and
// hidden by switching it off. Menus with animations override both and call
// back only once their closing animation is over; their settled forms show
// or hide them at once, for a level whose first frame opens a menu.

#include <functional>

#include "Inputs/KeyTargets.h"
#include "engine/Entity.h"

namespace Orvik::Game::UI {

class GameMenuManager;

class BaseGameMenu : public Engine::Component {
public:
    // Scene data: the manager this menu belongs to.
    GameMenuManager* manager = nullptr;

    virtual void Open();
    // Switches the menu off, then calls `callback` (if any) at once.
    virtual void Close(std::function<void()> callback = {});
    // Open and Close without their animations: the menu stands in its place,
    // or is off, in the same frame.
    virtual void OpenSettled() { Open(); }
    virtual void CloseSettled() { BaseGameMenu::Close(); }
    // The buttons the keyboard presses while this menu is the current one.
    virtual Inputs::KeyTargets Keys() const { return {}; }
};

}  // namespace Orvik::Game::UI
