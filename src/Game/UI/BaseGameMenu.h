#pragma once
// What every in-level menu shares: it is shown by switching its object on and
// hidden by switching it off. Menus with animations override both and call
// back only once their closing animation is over.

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
    // The buttons the keyboard presses while this menu is the current one.
    virtual Inputs::KeyTargets Keys() const { return {}; }
};

}  // namespace Orvik::Game::UI
