/*
 * Turns a menu's enum value into text through a switch without a default, so unlisted values fall
 * through to the number.
 */
#include "Menus/MenuName.h"

namespace Orvik::Menus {

std::string MenuNameText(MenuName name) {
    switch (name) {
        case MenuName::MainMenu: return "MainMenu";
        case MenuName::Settings: return "Settings";
        case MenuName::Credits: return "Credits";
        case MenuName::Develop: return "Develop";
    }
    return std::to_string(static_cast<std::int32_t>(name));
}

}  // namespace Orvik::Menus
