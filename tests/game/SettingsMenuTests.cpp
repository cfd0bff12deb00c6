/*
 * Drives the settings window of the main menu by taps and compares three places that may differ
 * for a while: what the window shows, what the running game uses and what the settings file holds.
 * A tap changes the first two at once, while the file follows only when the window is left by its
 * back button. So the usual course is to start the menu, open the window, tap, check the live
 * state, then go back and read the file. Tests that need stored settings or an old outbox write
 * them before the menu starts, since the start is what picks them up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/Analytics/EventIds.h"
#include "Global/Analytics/AppClient.h"
#include "Global/Analytics/StatsClient.h"
#include "Global/AudioManager.h"
#include "Global/DisplaySettings.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Global/SceneName.h"
#include "Localization/Languages.h"
#include "Localization/Localizator.h"
#include "Menus/AudioChecker.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/LevelScene.h"
#include "Scenes/SoundLibrary.h"
#include "engine/AudioPlayer.h"
#include "engine/Entity.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "support/MainMenuFixture.h"

namespace fs = std::filesystem;
using Orvik::Global::Main;
using Orvik::Localization::Languages;
using Orvik::Localization::Localizator;
using Orvik::Menus::AudioChecker;
using Orvik::Scenes::SoundLibrary;

namespace {

class SettingsMenuTest : public TestSupport::MainMenuFixture {
protected:
    // Stays first among the paths: members are initialised in the order of their declaration, and
    // the others are built from this one.
    const std::string window = std::string(SETTINGS) + "/Window/Content/";
    const std::string music = window + "MusicRow/Music";
    const std::string sound = window + "SoundRow/Sound";
    const std::string language = window + "LanguageRow/Language";
    const std::string analytics = window + "AnalyticsRow/Analytics";
    const std::string textSize = window + "TextSizeRow/TextSize";
    const std::string motion = window + "MotionRow/Motion";

    void OpenSettings() { OpenWindow("SettingsButton", SETTINGS); }
    // Reads the file afresh on each call, so a test can compare its content before and after a
    // step. No file gives nullopt, which is not the same as a file with default values; malformed
    // JSON throws and so fails the test.
    std::optional<nlohmann::json> SavedSettings() const {
        if (!fs::exists(SaveFile("SET"))) return std::nullopt;
        std::ifstream in(SaveFile("SET"));
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    // Returns a reference to the component's own string, not a copy, so compare it at once: a
    // later language switch shows through it.
    const std::string& TextOf(const std::string& path) { return Get<Engine::Text>(path).text; }
};

}  // namespace

TEST_F(SettingsMenuTest, BackSavesTheSwitchesAndTheLanguage) {
    StartMenu();
    OpenSettings();
    TapOn(music);
    TapOn(language);
    EXPECT_FALSE(Main::Instance().Data().Settings().Music()) << "changes apply at once";
    EXPECT_EQ(Get<AudioChecker>(music).icon->sprite, Orvik::Scenes::Sprites::ICON_MUSIC_OFF);
    EXPECT_TRUE(Main::Instance().Audio().musicSource->IsPaused());
    EXPECT_EQ(Main::Instance().Data().Settings().Language(), Languages::Rus);
    // There may be no file yet, as nothing was stored beforehand. If there is one, it must still
    // hold the old value of the switch.
    const std::optional<nlohmann::json> before = SavedSettings();
    EXPECT_TRUE(!before || (*before)["Music"] == true) << "but wait for the back button to be saved";

    TapOn(window + "Back");
    RunUntilOpen(MAIN, 1);
    const std::optional<nlohmann::json> saved = SavedSettings();
    ASSERT_TRUE(saved.has_value());
    // Compares the whole object, so a missing or an extra key fails as well as a wrong value. Only
    // music and language were tapped; the other four are the defaults of a new player, and a new
    // setting has to be added here too.
    EXPECT_EQ(*saved,
              nlohmann::json::parse(R"({"Sound": true, "Music": false, "Language": "Rus", "Analytics": true,
                                         "TextSize": "Normal", "ReducedMotion": false})"));
}

// The drawn size of a text this frame, in screen pixels.
float DrawnSize(const Engine::Entity& label) {
    // Reads what is really drawn, not the setting, so the test also covers the way from the
    // setting to the screen.
    for (const Engine::UiDrawItem& item : Engine::Ui::DrawList())
        if (item.entity == &label && item.kind == Engine::UiDrawItem::Kind::Text) return item.textSize;
    // Zero means the text was not drawn in this frame. The caller asserts a positive first size,
    // as otherwise 0 would match 0 times any scale.
    return 0;
}

TEST_F(SettingsMenuTest, TextSizeAndReducedMotionApplyAtOnceAndAreSavedWithTheSettings) {
    StartMenu();
    OpenSettings();
    const Engine::Entity& caption = Find(window + "MusicRow/Caption");
    const float normal = DrawnSize(caption);
    ASSERT_GT(normal, 0);
    EXPECT_EQ(TextOf(textSize + "/Label"), "Normal");
    // Drops the clicks made on the way here, so that the count below belongs to the one tap.
    ForgetSounds();
    TapOn(textSize);
    EXPECT_EQ(Heard(SoundLibrary::CLICK), 1u);
    EXPECT_EQ(Main::Instance().Data().Settings().GetTextSize(), Orvik::Global::TextSize::Large);
    EXPECT_EQ(TextOf(textSize + "/Label"), "Large");
    EXPECT_NEAR(DrawnSize(caption), normal * Orvik::Global::DisplaySettings::LARGE_TEXT_SCALE, 1e-3f)
        << "a short caption grows at once";

    EXPECT_FALSE(Engine::Time::ReducedMotion());
    TapOn(motion);
    EXPECT_TRUE(Get<AudioChecker>(motion).Value());
    EXPECT_TRUE(Main::Instance().Data().Settings().ReducedMotion());
    EXPECT_TRUE(Engine::Time::ReducedMotion()) << "decorative motion stops at once";

    TapOn(window + "Back");
    RunUntilOpen(MAIN, 1);
    const std::optional<nlohmann::json> saved = SavedSettings();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ((*saved)["TextSize"], "Large");
    EXPECT_EQ((*saved)["ReducedMotion"], true);

    // Back to normal: the caption returns to its size.
    OpenSettings();
    EXPECT_EQ(TextOf(textSize + "/Label"), "Large");
    // The button goes round two sizes: the first tap led from Normal to Large, this one leads
    // back.
    TapOn(textSize);
    EXPECT_NEAR(DrawnSize(caption), normal, 1e-3f);
}

TEST_F(SettingsMenuTest, StoredTextSizeAndReducedMotionHoldFromTheStart) {
    // Stored before the start and never tapped: the scale and the motion flag are checked before
    // the window is even opened.
    WriteSettingsFile(R"({"Sound": true, "Music": true, "Language": "Rus", "TextSize": "Large", "ReducedMotion": true})");
    StartMenu();
    EXPECT_EQ(Engine::Ui::TextScale(), Orvik::Global::DisplaySettings::LARGE_TEXT_SCALE);
    EXPECT_TRUE(Engine::Time::ReducedMotion());
    OpenSettings();
    EXPECT_TRUE(Get<AudioChecker>(motion).Value());
    // The Russian word shows that the label follows the stored size and the stored language
    // together.
    EXPECT_EQ(TextOf(textSize + "/Label"), "Крупный");
}

TEST_F(SettingsMenuTest, LeavingTheSceneWithoutBackLeavesTheFileAsItWas) {
    WriteSettingsFile(R"({"Sound": true, "Music": true, "Language": "En"})");
    StartMenu();
    OpenSettings();
    TapOn(music);
    TapOn(sound);
    TapOn(language);
    Main::Instance().Transfer().LoadScene(Orvik::Global::SceneName::Game);
    RunUntilScene(Orvik::Scenes::LevelScene::NAME);
    // The file has three keys and must come back with just these three: neither the tapped values
    // nor defaults for the absent settings may be written on the way out.
    EXPECT_EQ(SavedSettings(), nlohmann::json::parse(R"({"Sound": true, "Music": true, "Language": "En"})"));
}

TEST_F(SettingsMenuTest, TheLanguageButtonSwitchesShownAndHiddenTextsAlike) {
    StartMenu();
    const std::string title = std::string(SETTINGS) + "/Window/Title/Text";
    const std::string play = std::string(MAIN) + "/Play/Label";
    const std::string location = std::string(MAP) + "/Content/Location 1";
    EXPECT_EQ(TextOf(play), "Play");
    EXPECT_EQ(TextOf(location), "Quiet Fjord");
    OpenSettings();
    EXPECT_EQ(TextOf(title), "Settings");

    const struct {
        Languages language;
        const char* title;
        const char* button;
        const char* play;
        const char* location;
    } taps[] = {
        {Languages::Rus, "Настройки", "Русский", "Играть", "Тихий фьорд"},
        {Languages::En, "Settings", "English", "Play", "Quiet Fjord"},
        {Languages::Rus, "Настройки", "Русский", "Играть", "Тихий фьорд"},
    };
    // Three taps go there, back and there again, so the run ends in Russian, which the checks
    // after the loop rely on.
    for (const auto& tap : taps) {
        TapOn(language);
        EXPECT_EQ(Localizator::Instance().Language(), tap.language);
        EXPECT_EQ(Main::Instance().Data().Settings().Language(), tap.language);
        // Texts on screen follow at once.
        EXPECT_EQ(TextOf(title), tap.title);
        EXPECT_EQ(TextOf(language + "/Label"), tap.button);
    }
    // The main menu's texts were hidden during the switches and show the
    // language once they are shown again.
    TapOn(window + "Back");
    RunUntilOpen(MAIN, 1);
    EXPECT_EQ(TextOf(play), "Играть");
    EXPECT_EQ(TextOf(location), "Тихий фьорд");
    // A window never shown before speaks the new language from its first showing.
    OpenWindow("CreditsButton", CREDITS);
    EXPECT_EQ(TextOf(std::string(CREDITS) + "/Window/Title/Text"), "Авторы");
    EXPECT_EQ(TextOf(std::string(CREDITS) + "/Window/Content/Thanks"), "Спасибо, что играете!");
}

TEST_F(SettingsMenuTest, TheTogglesShowTheStoredSettingsEachTimeTheWindowOpens) {
    WriteSettingsFile(R"({"Sound": true, "Music": false, "Language": "En"})");
    StartMenu();
    TapOn(std::string(MAIN) + "/SettingsButton");
    RunUntilOpen(SETTINGS, 2);
    Engine::Entity& musicTick = Find(music + "/Tick");
    Engine::Entity& soundTick = Find(sound + "/Tick");
    // The value is right from the first moment while the tick still catches up: music is already
    // off here, yet its tick is still active below.
    EXPECT_FALSE(Get<AudioChecker>(music).Value());
    EXPECT_TRUE(Get<AudioChecker>(sound).Value());
    EXPECT_EQ(Get<AudioChecker>(music).icon->sprite, Orvik::Scenes::Sprites::ICON_MUSIC_OFF);
    EXPECT_EQ(Get<AudioChecker>(sound).icon->sprite, Orvik::Scenes::Sprites::ICON_SOUND);
    EXPECT_LT(soundTick.GetTransform().LocalScale().x, 0.5f) << "the sound tick pops in from nothing";
    EXPECT_TRUE(musicTick.ActiveSelf()) << "the music tick shrinks away first";
    // Longer than the shrink of 0.1 s, after which the tick is deactivated.
    RunSeconds(0.15f);
    EXPECT_FALSE(musicTick.ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_NEAR(soundTick.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(soundTick.ActiveSelf());
}

TEST_F(SettingsMenuTest, AToggleTurnedBackOnWhileItsTickShrinksKeepsTheTick) {
    StartMenu();
    OpenSettings();
    // Lets the tick finish its opening animation, so the first tap shrinks it from its full size.
    RunSeconds(0.5f);
    Engine::Entity& tick = Find(music + "/Tick");
    TapOn(music);  // off: the tick starts shrinking
    EXPECT_TRUE(tick.ActiveSelf());
    TapOn(music);  // on again within the shrink's 0.1 s
    // Outlasts both the shrink and the new growth. Should the end of the interrupted shrink still
    // take effect, the tick would be inactive by now.
    RunSeconds(0.7f);
    EXPECT_TRUE(Get<AudioChecker>(music).Value());
    EXPECT_TRUE(tick.ActiveSelf());
    EXPECT_NEAR(tick.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(Main::Instance().Data().Settings().Music());
}

TEST_F(SettingsMenuTest, TheSoundToggleIsHeardExactlyOnceEitherWay) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        Main::Instance().Data().Settings().SetSound(soundOn);
        // Only the first pass starts the menu; the second goes on in the same scene, which the
        // back button has returned to the main window.
        if (Engine::Scenes::ActiveName().empty()) StartMenu();
        OpenSettings();
        ForgetSounds();
        TapOn(sound);
        EXPECT_EQ(Main::Instance().Data().Settings().Sound(), !soundOn);
        EXPECT_EQ(Heard(SoundLibrary::CLICK), 1u);

        ForgetSounds();
        // The sound switch has been flipped by now. With soundOn true, sound is off and this tap
        // is silent (0 clicks); with soundOn false, sound is on and it clicks once.
        TapOn(music);
        EXPECT_EQ(Heard(SoundLibrary::CLICK), soundOn ? 0u : 1u) << "other clicks follow the switch";
        TapOn(window + "Back");
        RunUntilOpen(MAIN, 1);
    }
}

TEST_F(SettingsMenuTest, TheAnalyticsSwitchEmptiesTheOutboxAtOnceAndIsSavedWithTheSettings) {
    namespace A = Orvik::Global::Analytics;
    StartMenu();
    const fs::path stats = OutboxFile(A::StatsClient::OUTBOX_FILE);
    const fs::path install = DataFolder() / A::Outbox::FOLDER / A::EventIds::INSTALL_FILE;
    // Without this the later check that the file is gone would prove nothing.
    ASSERT_TRUE(fs::exists(stats)) << "on for a new player: the start is recorded";
    ASSERT_TRUE(fs::exists(install));
    OpenSettings();
    EXPECT_TRUE(Get<AudioChecker>(analytics).Value());
    ForgetSounds();
    TapOn(analytics);
    EXPECT_EQ(Heard(SoundLibrary::CLICK), 1u) << "clicks as the other switches do";
    EXPECT_EQ(Get<AudioChecker>(analytics).icon->sprite, Orvik::Scenes::Sprites::ICON_INFO_OFF);
    EXPECT_FALSE(Main::Instance().Data().Settings().Analytics());
    EXPECT_TRUE(Main::Instance().Analytic().IgnoreEvents());
    EXPECT_FALSE(fs::exists(stats));
    EXPECT_FALSE(fs::exists(OutboxFile(A::AppClient::OUTBOX_FILE)));
    EXPECT_FALSE(fs::exists(install)) << "the installation id goes with them";
    // Emptying the outbox once is not enough: an event logged afterwards must not create the file
    // again.
    Main::Instance().Analytic().LogEvent(A::AnalyticEvents::LevelEnter(1));
    EXPECT_FALSE(fs::exists(stats)) << "nothing is written while off";

    TapOn(window + "Back");
    RunUntilOpen(MAIN, 1);
    EXPECT_EQ((*SavedSettings())["Analytics"], false);

    // On again: recording resumes under a new installation id.
    OpenSettings();
    // The reopened window shows the switch as off, so the next tap turns it on.
    EXPECT_FALSE(Get<AudioChecker>(analytics).Value());
    TapOn(analytics);
    Main::Instance().Analytic().LogEvent(A::AnalyticEvents::LevelEnter(1));
    EXPECT_TRUE(fs::exists(stats));
    // The file was deleted above, so its presence means that it has been written anew.
    EXPECT_TRUE(fs::exists(install));
}

TEST_F(SettingsMenuTest, AStoredRefusalKeepsAnalyticsOffFromTheStartAndEmptiesAnOldOutbox) {
    namespace A = Orvik::Global::Analytics;
    const fs::path stats = OutboxFile(A::StatsClient::OUTBOX_FILE);
    // Stands for events left by an earlier run; it has to be there before the start, which must
    // then remove it.
    ASSERT_TRUE(Engine::Files::WriteAtomically(stats, "{\"call\":\"event\",\"name\":\"old\"}\n"));
    WriteSettingsFile(R"({"Sound": true, "Music": true, "Language": "En", "Analytics": false})");
    StartMenu();
    EXPECT_TRUE(Main::Instance().Analytic().IgnoreEvents());
    EXPECT_FALSE(fs::exists(stats));
    // A start with analytics refused must not create an installation id either.
    EXPECT_FALSE(fs::exists(DataFolder() / A::Outbox::FOLDER / A::EventIds::INSTALL_FILE));
}
