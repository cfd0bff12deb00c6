#pragma once

#include <cstdint>
#include <string>

namespace Orvik::Menus {

// The menus of the main-menu scene, as the menu stack knows them.
enum class MenuName : std::int32_t { MainMenu = 0, Settings = 1, Credits = 2, Develop = 3 };

// "MainMenu", "Settings", "Credits", "Develop"; the number for a value outside
// the enumeration.
std::string MenuNameText(MenuName name);

}  // namespace Orvik::Menus
