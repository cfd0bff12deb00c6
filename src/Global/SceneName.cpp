/*
 * Gives scene roles readable text for messages; a cast value such as 7 yields "7".
 */
#include "Global/SceneName.h"

namespace Orvik::Global {

std::string SceneNameText(SceneName name) {
    switch (name) {
        case SceneName::MainMenu: return "MainMenu";
        case SceneName::Game: return "Game";
    }
    return std::to_string(static_cast<int>(name));
}

}  // namespace Orvik::Global
