/*
 * Opens a menu from the closing callback of the one before it, so a closing animation finishes
 * before the next menu appears. OpenMenu grows the stack after the close.
 */
#include "Menus/MenuManager.h"

#include <stdexcept>

#include "Menus/BaseMenu.h"

namespace Orvik::Menus {

void MenuManager::OnCreate() { OpenMenu(startMenu); }

void MenuManager::OpenMenu(MenuName menuName) {
    if (menusStack.empty()) {
        OpenNewMenu(menuName);
        return;
    }
    menusStack.back()->Close([this, menuName] { OpenNewMenu(menuName); });
}

void MenuManager::OpenNewMenu(MenuName menuName) {
    BaseMenu* menu = menus.Find(menuName);
    if (!menu) throw std::logic_error("Can't find menu '" + MenuNameText(menuName) + "' in menu list");
    menusStack.push_back(menu);
    menu->Open();
}

void MenuManager::Back() {
    if (menusStack.size() < 2) throw std::logic_error("Can't return in previous menu");
    BaseMenu* closing = menusStack.back();
    // Popped before Close, because the callback may run at once and must find the menu below on
    // top.
    menusStack.pop_back();
    closing->Close([this] {
        if (!menusStack.empty()) menusStack.back()->Open();
    });
}

}  // namespace Orvik::Menus
