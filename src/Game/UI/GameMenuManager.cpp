#include "Game/UI/GameMenuManager.h"

#include <stdexcept>
#include <string>

#include "Game/UI/BaseGameMenu.h"
#include "engine/Time.h"

namespace Orvik::Game::UI {

BaseGameMenu* GameMenuManager::Find(GameMenuName name) const {
    const auto found = menus.find(name);
    return found == menus.end() ? nullptr : found->second;
}

void GameMenuManager::Init() { currentMenu = Find(GameMenuName::Main); }

BaseGameMenu& GameMenuManager::OpenMenu(GameMenuName menuName) {
    BaseGameMenu* next = Find(menuName);
    if (!next)
        throw std::out_of_range("The level scene has no menu " + std::to_string(static_cast<int>(menuName)));
    BaseGameMenu* previous = currentMenu;
    currentMenu = next;
    // The callback opens whatever is current when the close is done, so a
    // second request during a closing animation wins.
    auto openCurrent = [this] {
        if (currentMenu) currentMenu->Open();
    };
    if (previous) previous->Close(openCurrent);
    else openCurrent();
    prevTimeScale = Engine::Time::Scale();
    Engine::Time::SetScale(0.0f);
    return *currentMenu;
}

void GameMenuManager::BackToMain() {
    if (currentMenu) currentMenu->Close();
    currentMenu = Find(GameMenuName::Main);
    if (currentMenu) currentMenu->Open();
    Engine::Time::SetScale(prevTimeScale);
}

void GameMenuManager::SetTutors(const std::vector<std::string>& panels, bool openNow) {
    tutorsSet = true;
    tutorPanels = panels;
    tutorOpenNow = openNow && !panels.empty();
}

}  // namespace Orvik::Game::UI
