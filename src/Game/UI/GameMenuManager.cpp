/*
 * Keeps one current menu and couples every switch to the engine's time scale: opening a menu
 * stores the scale and sets it to zero, going back to the main menu restores it, and leaving the
 * scene sets it to one. Init makes the main menu current, so the first switch has a menu to close.
 * Names are resolved through Get before a switch begins, so an absent menu leaves the current one
 * in place.
 */
#include "Game/UI/GameMenuManager.h"

#include <stdexcept>
#include <string>

#include "Game/GameBehaviour.h"
#include "Game/UI/BaseGameMenu.h"
#include "Game/UI/MainGameMenu.h"
#include "Game/UI/TutorGameMenu.h"
#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/Analytics/LevelProgression.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "engine/App.h"
#include "engine/Services.h"
#include "engine/Time.h"

namespace Orvik::Game::UI {

BaseGameMenu& GameMenuManager::Get(GameMenuName name) const {
    const auto found = menus.find(name);
    // A name registered with a null pointer counts as missing too.
    if (found == menus.end() || !found->second)
        throw std::out_of_range("The level scene has no menu " + std::to_string(static_cast<int>(name)));
    return *found->second;
}

int GameMenuManager::CurrentLevelNumber() const {
    const GameBehaviour* driver = Services().Find<GameBehaviour>();
    return driver ? Global::LevelsManager::LocalToGlobal(driver->LevelData().locate) : 0;
}

void GameMenuManager::Init() { currentMenu = &Get(GameMenuName::Main); }

void GameMenuManager::OnEnable() {
    backgroundSubscription = Engine::App::ToBackground().SubscribeScoped([this] { PauseInBackground(); });
}

void GameMenuManager::OnDisable() { backgroundSubscription.Reset(); }

void GameMenuManager::PauseInBackground() {
    // Only from the heads-up menu: any other menu already holds the game still.
    const auto main = menus.find(GameMenuName::Main);
    // Where no pause menu is registered the level plays on, since OpenMenu would throw out of the
    // background event.
    if (!currentMenu || main == menus.end() || currentMenu != main->second || !menus.count(GameMenuName::Pause))
        return;
    OpenMenu(GameMenuName::Pause);
}

BaseGameMenu& GameMenuManager::OpenMenu(GameMenuName menuName) {
    BaseGameMenu& next = Get(menuName);
    BaseGameMenu* previous = currentMenu;
    currentMenu = &next;
    // The callback opens whatever is current when the close is done, so a
    // second request during a closing animation wins.
    auto openCurrent = [this] {
        if (currentMenu) currentMenu->Open();
    };
    // Without a previous menu there is nothing to wait for, so the new one opens before this
    // method returns.
    if (previous) previous->Close(openCurrent);
    else openCurrent();
    prevTimeScale = Engine::Time::Scale();
    // The previous menu may still be sliding out when time stops, so closing animations have to
    // run on unscaled time.
    Engine::Time::SetScale(0.0f);
    return *currentMenu;
}

BaseGameMenu& GameMenuManager::OpenMenuSettled(GameMenuName menuName) {
    BaseGameMenu& next = Get(menuName);
    if (currentMenu) currentMenu->CloseSettled();
    currentMenu = &next;
    next.OpenSettled();
    prevTimeScale = Engine::Time::Scale();
    Engine::Time::SetScale(0.0f);
    return next;
}

void GameMenuManager::BackToMain() {
    BaseGameMenu& main = Get(GameMenuName::Main);
    // No callback is passed here: the main menu opens at once instead of waiting for this close to
    // end.
    if (currentMenu) currentMenu->Close();
    currentMenu = &main;
    main.Open();
    Engine::Time::SetScale(prevTimeScale);
}

void GameMenuManager::BackHome() {
    Global::Main& root = Global::Main::Of(Services());
    // Both reports come before the scene change, while the driver that knows the level number is
    // still there.
    root.Analytic().LogEvent(Global::Analytics::AnalyticEvents::LevelExit(CurrentLevelNumber()));
    root.Analytic().LevelProgress().StopLevel({.playerExit = true, .isComplete = false, .route = 0, .stars = 0});
    // The open menu may have left the scale at 0, and the next scene would then start frozen.
    Engine::Time::SetScale(1.0f);
    root.Transfer().LoadScene(Global::SceneName::MainMenu);
}

void GameMenuManager::ReopenCurrent() {
    Engine::Time::SetScale(1.0f);
    Global::Main::Of(Services()).Transfer().LoadScene(Global::SceneName::Game);
}

void GameMenuManager::SetTutors(const std::vector<std::string>& panels, bool openNow) {
    bool tutorExist = false;
    // A level without panels needs no tutorial menu in the scene; the heads-up menu is required
    // either way.
    if (!panels.empty()) {
        auto* tutor = dynamic_cast<TutorGameMenu*>(&Get(GameMenuName::Tutor));
        if (!tutor) throw std::logic_error("The level scene's tutorial menu is not a TutorGameMenu");
        tutor->SetTutorPanels(panels);
        if (openNow) {
            tutor->SetIsHideContinueButton(true);
            OpenMenuSettled(GameMenuName::Tutor);
        }
        tutorExist = true;
    }
    auto* main = dynamic_cast<MainGameMenu*>(&Get(GameMenuName::Main));
    if (!main) throw std::logic_error("The level scene's heads-up menu is not a MainGameMenu");
    main->SetTutorialExist(tutorExist);
}

}  // namespace Orvik::Game::UI
