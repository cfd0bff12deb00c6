#pragma once

#include <functional>

#include "Inputs/KeyTargets.h"
#include "engine/Component.h"

namespace Orvik::Menus {

class MenuManager;

// One menu of the main-menu scene's stack. The base menu simply shows and
// hides its entity; windows that slide in and out override both.
//
// Close(callback) calls back once the menu is really closed: at once for the
// base menu, when the closing animation ends for the animated ones. The menu
// manager opens the next menu from that callback.
class BaseMenu : public Engine::Component {
public:
    // Scene data.
    MenuManager* manager = nullptr;

    // Activates the menu's entity.
    virtual void Open();
    // Deactivates the menu's entity, then calls `callback` (if any).
    virtual void Close(std::function<void()> callback = {});
    // The buttons the keyboard presses while this menu is on top.
    virtual Inputs::KeyTargets Keys() const { return {}; }
};

}  // namespace Orvik::Menus
