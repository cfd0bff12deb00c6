#pragma once
// The main-menu scene over a catalogue of its own, with helpers to set up the
// player's levels before the scene comes up, to find the scene's elements by
// path and to tap them through the real input path.
//
// The catalogue:
//   loc_fjord: levels 1-4 open freely, 5 needs 10 stars, 6 opens freely
//   loc_isles: 1 opens freely, 2 needs 20 stars
//   loc_north: 1 opens freely

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Menus/MenuManager.h"
#include "Scenes/GameContent.h"
#include "Scenes/MainMenuScene.h"
#include "engine/Entity.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "RootFixture.h"

namespace TestSupport {

class MainMenuFixture : public RootFixture {
protected:
    static constexpr const char* CANVAS = "MenuCanvas";
    static constexpr const char* MAIN = "MenuCanvas/Menus/MainMenu";
    static constexpr const char* MAP = "MenuCanvas/Menus/MainMenu/LevelMap";
    static constexpr const char* SETTINGS = "MenuCanvas/Menus/Settings";
    static constexpr const char* CREDITS = "MenuCanvas/Menus/Credits";
    static constexpr const char* DEVELOP = "MenuCanvas/Menus/Develop";

    MainMenuFixture() {
        EXPECT_TRUE(Engine::Files::WriteAtomically(AssetRoot() / "Configs" / "LevelsStorage.json", R"({
  "locations": [
    {"name": "loc_fjord", "levels": [
      {"level": "Levels/five_eight", "needStarsToOpen": false, "starsToOpen": 0},
      {"level": "Levels/five_eight", "needStarsToOpen": false, "starsToOpen": 0},
      {"level": "Levels/five_eight", "needStarsToOpen": false, "starsToOpen": 0},
      {"level": "Levels/five_eight", "needStarsToOpen": false, "starsToOpen": 0},
      {"level": "Levels/five_eight", "needStarsToOpen": true, "starsToOpen": 10},
      {"level": "Levels/five_eight", "needStarsToOpen": false, "starsToOpen": 0}
    ]},
    {"name": "loc_isles", "levels": [
      {"level": "Levels/five_eight", "needStarsToOpen": false, "starsToOpen": 0},
      {"level": "Levels/five_eight", "needStarsToOpen": true, "starsToOpen": 20}
    ]},
    {"name": "loc_north", "levels": [
      {"level": "Levels/five_eight", "needStarsToOpen": false, "starsToOpen": 0}
    ]}
  ]
})"));
    }

    Orvik::Global::LevelsManager& Progression() { return Orvik::Global::Main::Instance().LevelsManager(); }

    // Opens levels from the first one on in catalogue order, with these stars
    // (the first level is open already), before the menu comes up.
    void OpenLevels(const std::vector<int>& stars) {
        Orvik::Global::LevelsManager& levels = Progression();
        for (std::size_t i = 0; i < stars.size(); ++i) {
            if (i > 0) levels.OpenNewLevel(levels.GetLastOpenLevelCoords());
            levels.GetLevelData(levels.GetLastOpenLevelCoords())->SetStars(stars[i]);
        }
        levels.SetStarsCollected(levels.CalculateCollectedStars());
    }

    void StartMenu() {
        Orvik::Scenes::GameContent::LoadFirstScene();
        RunUntilScene(Orvik::Scenes::MainMenuScene::NAME);
    }

    Engine::Entity& Find(std::string_view path) {
        Engine::Entity* entity = runtime.Scenes().Active().Find(path);
        if (!entity) ADD_FAILURE() << "no entity \"" << path << "\" in the active scene";
        return entity ? *entity : runtime.Scenes().Active().Root(0);
    }
    template <typename T>
    T& Get(std::string_view path) {
        T* component = Find(path).Get<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    Orvik::Menus::MenuManager& Manager() { return Get<Orvik::Menus::MenuManager>("MenuManager"); }
    bool Active(std::string_view path) { return Find(path).ActiveInHierarchy(); }

    Engine::Vec2 CenterOf(std::string_view path) {
        auto bounds = Engine::Ui::ScreenBoundsOf(Find(path));
        EXPECT_TRUE(bounds.has_value()) << path;
        return bounds ? bounds->Center() : Engine::Vec2{};
    }
    // Taps the element through the screen and runs the two frames of the tap
    // (the click happens on the second).
    void TapOn(std::string_view path) {
        headless.Tap(CenterOf(path));
        headless.RunFrames(2);
    }
    void RunSeconds(float seconds) { headless.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // Runs until the stack is exactly `depth` menus deep and its top is open
    // (its entity active), for at most a second.
    void RunUntilOpen(std::string_view path, std::size_t depth) {
        EXPECT_TRUE(headless.RunUntil([&] { return Manager().MenusStack().size() == depth && Active(path); }, 60))
            << path << " did not open";
    }

    // Taps a button of the main menu and waits until its window is open and in place.
    void OpenWindow(const std::string& button, std::string_view menu) {
        TapOn(std::string(MAIN) + "/" + button);
        RunUntilOpen(menu, 2);
        RunSeconds(0.15f);
    }
};

}  // namespace TestSupport
