#pragma once
// The main-menu scene's menu stack: one menu is shown at a time, the one on
// top; the menus below it are the way back.

#include <vector>

#include "Menus/MenuName.h"
#include "Menus/MenusDictionary.h"
#include "engine/Component.h"

namespace Orvik::Menus {

class BaseMenu;

class MenuManager : public Engine::Component {
public:
    // Scene data.
    MenusDictionary menus;
    MenuName startMenu = MenuName::MainMenu;

    // Closes the menu on top (it stays in the stack, to come back to) and,
    // once it is closed, opens `menuName` over it. With an empty stack the
    // menu opens at once.
    void OpenMenu(MenuName menuName);
    // Pushes and opens `menuName` without closing anything. A name without a
    // menu throws std::logic_error("Can't find menu '<name>' in menu list")
    // and leaves the stack as it was.
    void OpenNewMenu(MenuName menuName);
    // Closes and removes the menu on top and, once it is closed, opens the
    // one below. With fewer than two menus in the stack it throws
    // std::logic_error("Can't return in previous menu") and closes nothing.
    void Back();

    // The open menu last; empty before the start menu opened.
    const std::vector<BaseMenu*>& MenusStack() const { return menusStack; }

protected:
    // Opens the start menu. The scene creates its menus before the manager,
    // so that every menu is set up when the first one opens.
    void OnCreate() override;

private:
    std::vector<BaseMenu*> menusStack;
};

}  // namespace Orvik::Menus
