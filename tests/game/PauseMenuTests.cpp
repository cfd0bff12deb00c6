/*
 * Drives the pause window with taps and simulated time, and checks what follows in the clock, the
 * sounds, the icons, the settings file and the current menu. Most tests begin with StartPaused,
 * which stores the switches before the level starts, so the game loads them. After a tap they step
 * time in small amounts, because a button's press plays first and its action comes afterwards. The
 * menu manager, the pause window and the time scale are shared state, so the checks depend on how
 * much time has run before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/UI/PauseGameMenu.h"
#include "Global/Analytics/AppClient.h"
#include "Global/AudioManager.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Menus/AudioChecker.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/PauseWindow.h"
#include "engine/AudioPlayer.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "support/LevelWindowsFixture.h"

using Orvik::Game::UI::GameMenuName;
using Orvik::Global::Main;
using Orvik::Scenes::PauseWindow;

namespace {

class PauseMenuTest : public TestSupport::LevelWindowsFixture {
protected:
    // The root with these switches stored, the windows' scene, and the pause
    // window opened and in place.
    void StartPaused(bool music, bool sound, float timeScale = 1.0f) {
        // Must come before Start, which loads what is stored here. With music off and sound on the
        // text is {"Sound": true, "Music": false, "Language": "En"}.
        WriteSettingsFile(std::string(R"({"Sound": )") + (sound ? "true" : "false") + R"(, "Music": )" +
                          (music ? "true" : "false") + R"(, "Language": "En"})");
        Start(timeScale);
        manager->OpenMenu(GameMenuName::Pause);
        RunSeconds(0.6f);  // the slide and the ticks' animations
        // Counts from Heard start from zero here, so a test sees just the sounds of its own taps.
        ForgetSounds();
    }
    // A switch sits in a row named after it: a name X is looked up as XRow/X.
    Engine::Entity& Toggle(const char* name) { return Control(PauseWindow::NAME, std::string(name) + "Row/" + name); }
    Engine::Entity& Button(const char* name) { return Control(PauseWindow::NAME, name); }
    Orvik::Global::AudioManager& Audio() { return Main::Instance().Audio(); }
    const Orvik::Global::SettingsData& Settings() { return Main::Instance().Data().Settings(); }
    // Reads the disk on each call, not the settings in memory, so a test can tell a changed switch
    // from a saved one.
    nlohmann::json SettingsFile() { return nlohmann::json::parse(*Engine::Files::ReadAll(SaveFile("SET"))); }
};

}  // namespace

TEST_F(PauseMenuTest, OpensOverTheFrozenGameShowingTheStoredSwitches) {
    WriteSettingsFile(R"({"Sound": true, "Music": false, "Language": "En"})");
    Start();
    manager->OpenMenu(GameMenuName::Pause);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    ASSERT_TRUE(pause->GetEntity().ActiveSelf());
    const Engine::Transform& window = pause->windowWrapper->GetTransform();
    // No time has run since OpenMenu, so the window still stands at its starting offset.
    EXPECT_EQ(window.LocalPosition(), pause->windowWrapperOffset);

    RunSeconds(0.15f);  // slides in on unscaled time
    EXPECT_EQ(window.LocalPosition(), Engine::Vec3::Zero());
    RunSeconds(0.5f);
    EXPECT_TRUE(pause->soundChecker->Value());
    EXPECT_TRUE(pause->soundChecker->tick->ActiveSelf());
    EXPECT_FLOAT_EQ(pause->soundChecker->tick->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(pause->musicChecker->Value());
    EXPECT_FALSE(pause->musicChecker->tick->ActiveSelf());
    // The row's picture says the same: music crossed out, sound not.
    EXPECT_EQ(pause->musicChecker->icon->sprite, Orvik::Scenes::Sprites::ICON_MUSIC_OFF);
    EXPECT_EQ(pause->soundChecker->icon->sprite, Orvik::Scenes::Sprites::ICON_SOUND);
}

// Sound off: the click before muting is heard. Sound on: the one after
// unmuting is. Music either way: one click, and the music follows at once.
struct ToggleCase {
    const char* toggle;
    // The state before the tap; the test expects the opposite afterwards.
    bool from;
};

class PauseToggleTest : public PauseMenuTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(PauseToggleTest, EachTapIsHeardAsExactlyOneClick) {
    const ToggleCase k = GetParam();
    // One side is a std::string so that the text is compared; two plain character pointers would
    // compare addresses.
    const bool sound = k.toggle == std::string(PauseWindow::SOUND);
    // The switch under test starts at k.from and the other one is on. For music this keeps sound
    // on, without which the click could not be heard.
    StartPaused(sound ? true : k.from, sound ? k.from : true);
    TapOn(Toggle(k.toggle));
    EXPECT_EQ(Heard("click"), 1u);
    namespace Sprites = Orvik::Scenes::Sprites;
    const Orvik::Menus::AudioChecker& checker = *(sound ? pause->soundChecker : pause->musicChecker);
    const char* on = sound ? Sprites::ICON_SOUND : Sprites::ICON_MUSIC;
    const char* off = sound ? Sprites::ICON_SOUND_OFF : Sprites::ICON_MUSIC_OFF;
    EXPECT_EQ(checker.icon->sprite, k.from ? off : on) << "the icon shows the new state at once";
    if (sound) {
        EXPECT_EQ(Audio().SoundUnmuted(), !k.from);
        EXPECT_EQ(Settings().Sound(), !k.from);
    } else {
        EXPECT_EQ(Audio().MusicUnmuted(), !k.from);
        EXPECT_EQ(Settings().Music(), !k.from);
        // The source itself has to start or stop, not just the stored flag.
        EXPECT_EQ(Audio().musicSource->IsPlaying(), !k.from);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, PauseToggleTest,
                         ::testing::Values(ToggleCase{PauseWindow::SOUND, true}, ToggleCase{PauseWindow::SOUND, false},
                                           ToggleCase{PauseWindow::MUSIC, true},
                                           ToggleCase{PauseWindow::MUSIC, false}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) {
                             // Named after the result of the tap: from = true gives the suffix
                             // "Off". GoogleTest needs these names unique and made of letters,
                             // digits and underscores.
                             return std::string(info.param.toggle) + (info.param.from ? "Off" : "On");
                         });

TEST_F(PauseMenuTest, ContinueSavesTheSettingsAndReturnsAtThePreviousSpeed) {
    StartPaused(true, true, 3.0f);  // paused during a rewind
    TapOn(Toggle(PauseWindow::MUSIC));
    EXPECT_FALSE(Audio().musicSource->IsPlaying()) << "the music pauses at once";
    EXPECT_TRUE(SettingsFile()["Music"].get<bool>()) << "nothing written before continue";

    ForgetSounds();
    TapOn(Button(PauseWindow::CONTINUE));
    EXPECT_EQ(Heard("click"), 1u);
    // The settings are written after the press animation, so right after the tap the file still
    // holds the old value.
    EXPECT_TRUE(SettingsFile()["Music"].get<bool>()) << "the press plays first";
    RunSeconds(0.1f);
    EXPECT_FALSE(SettingsFile()["Music"].get<bool>());
    EXPECT_EQ(Engine::Time::Scale(), 3.0f);
    EXPECT_EQ(manager->CurrentMenu(), hud);
    EXPECT_TRUE(hud->GetEntity().ActiveSelf());
    RunSeconds(0.15f);
    EXPECT_FALSE(pause->GetEntity().ActiveSelf()) << "slid out and switched off";
    // Back at the offset, the window is ready to slide in from there the next time it opens.
    EXPECT_EQ(pause->windowWrapper->GetTransform().LocalPosition(), pause->windowWrapperOffset);
}

TEST_F(PauseMenuTest, TapsWhileTheWindowIsOnItsWayOutSendItOffOnce) {
    StartPaused(true, true);
    TapOn(Button(PauseWindow::CONTINUE));
    // Calls the handler directly, so ignoring the repeat is up to the window itself and not to tap
    // handling.
    pause->ContinueClick();  // during the press
    // Long enough for the press to end and the slide out to begin, but not for the slide to
    // finish.
    RunSeconds(0.12f);
    ASSERT_EQ(hud->opened, 1);
    pause->ContinueClick();  // during the slide out
    pause->HomeClick();
    RunSeconds(0.5f);
    EXPECT_EQ(hud->opened, 1);
    EXPECT_EQ(hud->closed, 1);
    EXPECT_TRUE(hud->GetEntity().ActiveSelf());
    EXPECT_FALSE(pause->GetEntity().ActiveSelf());
    // The late HomeClick must not have changed the scene.
    EXPECT_EQ(Engine::Scenes::ActiveName(), SCENE);

    // Opened again, it answers again.
    manager->OpenMenu(GameMenuName::Pause);
    RunSeconds(0.2f);
    TapOn(Button(PauseWindow::CONTINUE));
    RunSeconds(0.2f);
    EXPECT_EQ(hud->opened, 2);
}

TEST_F(PauseMenuTest, HomeSavesTheSettingsAndLeavesForTheMainMenu) {
    StartPaused(true, true);
    TapOn(Toggle(PauseWindow::MUSIC));

    TapOn(Button(PauseWindow::HOME));
    RunUntilScene(Orvik::Scenes::MainMenuScene::NAME);
    // The time scale outlives the scene; left at the pause's 0 it would freeze the main menu.
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(SettingsFile()["Music"], false);
    EXPECT_FALSE(Audio().musicSource->IsPlaying());

    const auto lines = TestSupport::ReadLines(OutboxFile(Orvik::Global::Analytics::AppClient::OUTBOX_FILE));
    // The quotes belong to the search, so a longer event name containing level_exit is not
    // counted.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("\"level_exit\"") != std::string::npos; }),
              1);
}

namespace {

TEST_F(PauseMenuTest, GoingToTheBackgroundPausesOnlyALevelInPlay) {
    Start(1.0f);
    ASSERT_EQ(manager->CurrentMenu(), manager->menus[GameMenuName::Main]);
    headless.SendToBackground();
    EXPECT_EQ(manager->CurrentMenu(), manager->menus[GameMenuName::Pause]);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    RunSeconds(0.3f);
    ASSERT_TRUE(Control(PauseWindow::NAME, PauseWindow::CONTINUE).ActiveInHierarchy());

    // Away again while paused: the pause stays as it is, with the speed to go back to.
    headless.BringToForeground();
    headless.SendToBackground();
    EXPECT_EQ(manager->CurrentMenu(), manager->menus[GameMenuName::Pause]);
    // A second pause that stored the current scale would record 0, and continuing would leave the
    // level frozen.
    EXPECT_EQ(manager->PrevTimeScale(), 1.0f);
}

}  // namespace
