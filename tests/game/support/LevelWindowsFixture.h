#pragma once
// The level scene's pause and tutorial windows as the scene builder places
// them, over the application root: a scene of their own with a screen canvas,
// the game menu manager, a plain stand-in for the heads-up menu and the two
// windows from their builders, over the asset root of RootFixture.
// Helpers tap the windows' elements through the real input path and count
// the sounds the root's players start.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Game/UI/BaseGameMenu.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/UI/PauseGameMenu.h"
#include "Game/UI/TutorGameMenu.h"
#include "Global/Main.h"
#include "Scenes/PauseWindow.h"
#include "Scenes/TutorWindow.h"
#include "Scenes/UiKit.h"
#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "RootFixture.h"

namespace TestSupport {

// The heads-up menu's stand-in: opens and closes at once, and counts both.
class StandInHud : public Orvik::Game::UI::BaseGameMenu {
public:
    int opened = 0;
    int closed = 0;
    void Open() override {
        ++opened;
        BaseGameMenu::Open();
    }
    void Close(std::function<void()> callback = {}) override {
        ++closed;
        BaseGameMenu::Close(std::move(callback));
    }
};

class LevelWindowsFixture : public RootFixture {
protected:
    static constexpr const char* SCENE = "LevelWindows";
    static constexpr const char* CANVAS = "Canvas";

    LevelWindowsFixture() {
        Engine::Scenes::Register(SCENE, [](Engine::Scene& scene) {
            Engine::Entity& canvas = Orvik::Scenes::UiKit::MakeScreenCanvas(scene, CANVAS);
            auto& manager = scene.CreateEntity("Menus").Add<Orvik::Game::UI::GameMenuManager>();
            Engine::Entity& hud = canvas.CreateChild("Hud");
            hud.Add<Engine::UiRect>().Fill();
            auto& main = hud.Add<StandInHud>();
            main.manager = &manager;
            manager.menus[Orvik::Game::UI::GameMenuName::Main] = &main;
            Orvik::Scenes::PauseWindow::Build(canvas, manager);
            Orvik::Scenes::TutorWindow::Build(canvas, manager);
        });
    }

    // The root up, then the windows' scene; the manager is initialised and
    // the game runs at `timeScale`.
    void Start(float timeScale = 1.0f) {
        Orvik::Global::Main::Instance();
        Engine::Scenes::Load(SCENE);
        RunUntilScene(SCENE);
        manager = runtime.Scenes().Active().Find("Menus")->Get<Orvik::Game::UI::GameMenuManager>();
        hud = Find("Canvas/Hud").Get<StandInHud>();
        pause = Find(std::string("Canvas/") + Orvik::Scenes::PauseWindow::NAME).Get<Orvik::Game::UI::PauseGameMenu>();
        tutor = Find(std::string("Canvas/") + Orvik::Scenes::TutorWindow::NAME).Get<Orvik::Game::UI::TutorGameMenu>();
        ASSERT_TRUE(manager && hud && pause && tutor);
        manager->Init();
        Engine::Time::SetScale(timeScale);
        headless.RunFrames(1);
        ForgetSounds();
    }

    Engine::Entity& Find(std::string_view path) {
        Engine::Entity* entity = runtime.Scenes().Active().Find(path);
        if (!entity) ADD_FAILURE() << "no entity \"" << path << "\" in the active scene";
        return entity ? *entity : runtime.Scenes().Active().Root(0);
    }
    // A control of a window, by its name below the window's content.
    Engine::Entity& Control(const char* window, std::string_view name) {
        Engine::Entity* entity = Find(std::string("Canvas/") + window + "/Window/Content").FindChild(name);
        if (!entity) ADD_FAILURE() << "no control \"" << name << "\" in " << window;
        return entity ? *entity : runtime.Scenes().Active().Root(0);
    }
    // Taps the middle of `entity` through the screen and runs the two frames
    // of the tap (the click happens on the second).
    void TapOn(Engine::Entity& entity) {
        const auto bounds = Engine::Ui::ScreenBoundsOf(entity);
        ASSERT_TRUE(bounds.has_value()) << entity.Name();
        headless.Tap(bounds->Center());
        headless.RunFrames(2);
    }
    void RunSeconds(float seconds) { headless.RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    Orvik::Game::UI::GameMenuManager* manager = nullptr;
    StandInHud* hud = nullptr;
    Orvik::Game::UI::PauseGameMenu* pause = nullptr;
    Orvik::Game::UI::TutorGameMenu* tutor = nullptr;
};

}  // namespace TestSupport
