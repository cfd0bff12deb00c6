#pragma once

#include <string>

namespace Orvik::Global {

// The scenes that game code asks for by meaning; the scene data maps each to
// the name of the scene that plays that role (SceneDictionary).
enum class SceneName { MainMenu = 0, Game = 1 };

// "MainMenu", "Game"; the number for a value outside the enumeration.
std::string SceneNameText(SceneName name);

}  // namespace Orvik::Global
