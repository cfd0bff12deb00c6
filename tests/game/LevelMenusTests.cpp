// The level scene's menus on the headless backend, driven through the real
// input path: buttons are tapped where they are drawn.
#include <gtest/gtest.h>

#include <string>

#include "Game/UI/MainGameMenu.h"
#include "Game/UI/PauseGameMenu.h"
#include "engine/Ui.h"
#include "engine/UiRect.h"
#include "support/LevelFixture.h"

using Engine::Vec2i;
using Orvik::Game::UI::GameMenuName;
using TestSupport::LevelSpec;
using TestSupport::StraightRoute;

namespace {

class LevelMenus : public TestSupport::LevelFixture {
protected:
    static Engine::Entity* Named(const std::string& path) { return Engine::Scenes::Active().Find(path); }
    static Orvik::Game::UI::BaseGameMenu& Menu(GameMenuName name) {
        return *Driver()->MenuManager().menus.at(name);
    }
    // Taps the button at `path` where it is on the screen, and runs until its
    // press animation (0.1 s, on game or unscaled time) has played.
    void Tap(const std::string& path, int frames = 12) {
        Engine::Entity* button = Named(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->ActiveInHierarchy()) << path;
        const auto bounds = Engine::Ui::ScreenBoundsOf(*button);
        ASSERT_TRUE(bounds) << path;
        headless.Tap((bounds->min + bounds->max) * 0.5f);
        headless.RunFrames(frames);
    }
    // Runs until the menu is the one shown and its entity is on.
    bool RunUntilShown(GameMenuName name, int maxFrames = 60) {
        return headless.RunUntil(
            [name] {
                return Driver()->MenuManager().CurrentMenu() == &Menu(name) && Menu(name).GetEntity().ActiveSelf();
            },
            maxFrames);
    }
};

TEST_F(LevelMenus, PausingDuringARewindFreezesAndContinueGivesTheRewindSpeedBack) {
    Play({StraightRoute(3)});
    Tap("Menus/Main/Safe/Bottom/Rewind");  // group B: play
    ASSERT_TRUE(Voyage().IsMove());
    Tap("Menus/Main/Safe/Bottom/Rewind");  // now fast-forward
    ASSERT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_FALSE(Named("Menus/Main/Safe/Bottom/Rewind")->ActiveSelf()) << "hidden while rewinding";

    Tap("Menus/Main/Safe/Top/Pause", 2);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    EXPECT_TRUE(Menu(GameMenuName::Main).GetEntity().ActiveSelf()) << "the bars slide out first";
    ASSERT_TRUE(RunUntilShown(GameMenuName::Pause));
    EXPECT_FALSE(Menu(GameMenuName::Main).GetEntity().ActiveSelf());
    headless.RunFrames(10);  // the window has slid in

    Tap("Menus/Pause/Window/Content/Continue");
    EXPECT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), &Menu(GameMenuName::Main));
    EXPECT_TRUE(Menu(GameMenuName::Main).GetEntity().ActiveSelf());
    EXPECT_TRUE(headless.RunUntil([] { return !Menu(GameMenuName::Pause).GetEntity().ActiveSelf(); }, 30));
    // The bars are back in their places.
    headless.RunFrames(15);
    auto& main = static_cast<Orvik::Game::UI::MainGameMenu&>(Menu(GameMenuName::Main));
    EXPECT_EQ(main.topMenu->LocalPosition(), main.TopMenuOrigin());
    EXPECT_EQ(main.downMenu->LocalPosition(), main.DownMenuOrigin());
}

TEST_F(LevelMenus, TheHeadsUpRestartResetsTheLevelWithoutChangingMenus) {
    LevelSpec level = StraightRoute(2);
    level.tiles.push_back({{0, 1}, "straight", 0});
    Play({level});
    StartTurn({0, 1});
    headless.RunFrames(20);
    ASSERT_EQ(Driver()->TurnsCounter().Value(), 1);
    Tap("Menus/Main/Safe/Bottom/Rewind");
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_EQ(Engine::Time::Scale(), 10.0f);
    Tap("Menus/Main/Safe/Top/Restart", 2);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f) << "the restart ends the rewind";
    EXPECT_EQ(Driver()->TurnsCounter().Value(), 0);
    EXPECT_FALSE(Voyage().IsMove());
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), &Menu(GameMenuName::Main));
    EXPECT_EQ(EventCount("level_restart_game"), 1);
    EXPECT_TRUE(Named("Menus/Main/Safe/Bottom/Rewind")->ActiveSelf()) << "the play button is back";
}

TEST_F(LevelMenus, GroupAShowsTheRewindButtonOnlyForACompleteRouteAndNotDuringTheRewind) {
    LevelSpec level;
    level.tiles = {{{0, 0}, "start", 0, "Drakkar", 0}, {{1, 0}, "straight", 1}, {{2, 0}, "castle", 0, "Castle", 1}};
    Play({level}, Group::A);
    Engine::Entity& rewind = *Named("Menus/Main/Safe/Bottom/Rewind");
    EXPECT_FALSE(rewind.ActiveSelf()) << "no complete route yet";
    StartTurn({1, 0}, 2);
    headless.RunFrames(20);
    ASSERT_TRUE(Driver()->Rewind().CanRewind());
    EXPECT_TRUE(rewind.ActiveSelf());
    EXPECT_EQ(rewind.FindChild("Icon")->Get<Engine::Image>()->sprite, "Ui/IconFastForward");
    Tap("Menus/Main/Safe/Bottom/Rewind");
    EXPECT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_FALSE(rewind.ActiveSelf());
}

TEST_F(LevelMenus, HomeFromThePauseWindowLeavesTheLevel) {
    Play({StraightRoute(1)});
    Tap("Menus/Main/Safe/Top/Pause", 2);
    ASSERT_TRUE(RunUntilShown(GameMenuName::Pause));
    headless.RunFrames(10);
    Tap("Menus/Pause/Window/Content/Home", 7);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(EventCount("level_exit"), 1);
    ASSERT_EQ(StatsCalls("progression_end").size(), 1u);
    EXPECT_TRUE(headless.RunUntil([] { return Engine::Scenes::ActiveName() == "MainMenu"; }, 60));
}

}  // namespace
