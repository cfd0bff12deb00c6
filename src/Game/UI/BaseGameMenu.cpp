/*
 * Toggles the menu's entity, and accepts an empty callback when closing.
 */
#include "Game/UI/BaseGameMenu.h"

namespace Orvik::Game::UI {

void BaseGameMenu::Open() { GetEntity().SetActive(true); }

void BaseGameMenu::Close(std::function<void()> callback) {
    GetEntity().SetActive(false);
    if (callback) callback();
}

}  // namespace Orvik::Game::UI
