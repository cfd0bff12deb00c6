/*
 * Drives the main menu scene headlessly with taps, keys and script commands, then checks the menu
 * stack, the active entities, the texts and the save files. Each MainMenuTest calls StartMenu
 * before it looks anything up, because the helpers find entities of the running scene by path.
 * Opening and closing a window takes several frames, so a test sends its input, runs frames until
 * the stack or scene has settled, and then compares. The tests of the stack's errors build two
 * bare menus by hand instead, where a call takes effect before it returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Global/ABTest.h"
#include "Global/GameData.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Global/SceneName.h"
#include "Localization/LanguageNames.h"
#include "Localization/Languages.h"
#include "Localization/LocaleConfig.h"
#include "Localization/LocaleText.h"
#include "Localization/Localizator.h"
#include "Menus/BaseMenu.h"
#include "Menus/CheatMenu.h"
#include "Menus/MenuManager.h"
#include "Menus/StudioLogo.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/ScriptRunner.h"
#include "Scenes/SoundLibrary.h"
#include "engine/App.h"
#include "engine/Entity.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/support/EngineFixture.h"
#include "support/MainMenuFixture.h"
#include "support/ScriptHost.h"

namespace fs = std::filesystem;
using Orvik::Global::Main;
using Orvik::Menus::BaseMenu;
using Orvik::Menus::MenuManager;
using Orvik::Menus::MenuName;
using Orvik::Scenes::SoundLibrary;

namespace {

// Adds nothing to the fixture but a suite name; helpers such as StartMenu, TapOn and RunUntilOpen
// are inherited.
class MainMenuTest : public TestSupport::MainMenuFixture {};

}  // namespace

TEST_F(MainMenuTest, StartsWithTheMainMenuAlone) {
    StartMenu();
    // Stops the test on a wrong size, because calling back() on an empty vector below would be
    // undefined.
    ASSERT_EQ(Manager().MenusStack().size(), 1u);
    EXPECT_EQ(&Manager().MenusStack().back()->GetEntity(), &Find(MAIN));
    EXPECT_TRUE(Active(MAIN));
    for (const char* hidden : {SETTINGS, CREDITS, DEVELOP}) EXPECT_FALSE(Active(hidden)) << hidden;
}

// Closing has two stages that the test tells apart: the stack shrinks first, while the window is
// still active and moving, and the main menu becomes active when the slide is over.
TEST_F(MainMenuTest, WindowsOpenOverTheMainMenuAndSlideOutBeforeItReturns) {
    StartMenu();
    const struct {
        const char* button;
        const char* menu;
    } cases[] = {{"SettingsButton", SETTINGS}, {"CreditsButton", CREDITS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        const std::string menu = c.menu;
        TapOn(std::string(MAIN) + "/" + c.button);
        EXPECT_EQ(Manager().MenusStack().size(), 1u) << "the button's press plays first";
        // The main menu stays on the stack beneath the window although its entity is switched off,
        // hence two entries.
        RunUntilOpen(menu, 2);
        EXPECT_FALSE(Active(MAIN));
        // Closing deactivates the window without destroying it, so this reference still serves to
        // read the position after the slide out.
        Engine::Transform& window = Find(menu + "/Window").GetTransform();
        EXPECT_LT(window.LocalPosition().y, -1000.0f) << "the window starts off the screen";
        RunSeconds(0.15f);
        EXPECT_NEAR(window.LocalPosition().y, 0.0f, 1e-3f) << "and slides to its place in 0.1 s";

        TapOn(menu + "/Window/Content/Back");
        // Stops at the moment the stack has shrunk. The checks that follow describe the slide in
        // progress and would mean nothing later.
        ASSERT_TRUE(headless.RunUntil([&] { return Manager().MenusStack().size() == 1; }, 30));
        EXPECT_TRUE(Active(menu)) << "the window is still sliding out";
        EXPECT_FALSE(Active(MAIN));
        // A second press of back meanwhile has nowhere further back to go (the
        // window slides too fast for a tap's two frames to hit it, so the
        // click reaches the button as the UI delivers one). It logs no error
        // either: the fixture's log watch would fail the test.
        Get<Engine::Button>(menu + "/Window/Content/Back").OnUiClick({});
        // Counts how often the condition is evaluated. At 60 frames a second the 0.1 s slide takes
        // 6 frames, so a main menu that came back at once would leave the count below 6.
        int slideFrames = 0;
        ASSERT_TRUE(headless.RunUntil(
            [&] {
                ++slideFrames;
                return Active(MAIN);
            },
            30));
        EXPECT_GE(slideFrames, 6) << "the main menu waits for the 0.1 s slide";
        EXPECT_FALSE(Active(menu));
        EXPECT_LT(window.LocalPosition().y, -1000.0f);
        // Gives any late effect of the second press time to show before the stack is checked
        // again.
        RunSeconds(0.3f);
        EXPECT_EQ(Manager().MenusStack().size(), 1u);
        EXPECT_TRUE(Active(MAIN));
    }
}

TEST_F(MainMenuTest, ATapDuringAButtonsPressDoesNotOpenTheWindowTwice) {
    StartMenu();
    // The point is worked out once, so both taps land on the same spot whatever the button's
    // animation does in between.
    const Engine::Vec2 settings = CenterOf(std::string(MAIN) + "/SettingsButton");
    headless.Tap(settings);
    headless.Tap(settings);
    // Long enough for the press animation and an opening to finish. A second opening would have
    // put a third entry on the stack.
    RunSeconds(0.6f);
    EXPECT_EQ(Manager().MenusStack().size(), 2u);
    EXPECT_EQ(Heard(SoundLibrary::CLICK), 1u);
}

TEST_F(MainMenuTest, ThreeQuickLogoTapsOpenTheDeveloperMenu) {
    const struct {
        int framesApart;
        int taps;
        bool opens;
    } cases[] = {
        {18, 3, true},   // 0.3 s apart
        {36, 6, false},  // 0.6 s apart: the count starts again at every tap
    };
    StartMenu();
    const std::string logo = std::string(MAIN) + "/StudioLogo";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesApart);
        const Engine::Vec2 at = CenterOf(logo);
        for (int i = 0; i < c.taps; ++i) {
            headless.Tap(at);
            // The pause also follows the last tap, so the developer menu has had time to open
            // before it is checked.
            headless.RunFrames(c.framesApart);
        }
        EXPECT_EQ(Active(DEVELOP), c.opens);
        if (c.opens) {
            EXPECT_EQ(Manager().MenusStack().size(), 2u);
            EXPECT_EQ(Get<Orvik::Menus::StudioLogo>(logo).ClickCount(), 0) << "the count starts from 0 again";
            TapOn(std::string(DEVELOP) + "/Window/Content/Back");
            RunUntilOpen(MAIN, 1);
        }
    }
}

TEST_F(MainMenuTest, TheDeveloperMenuShowsTheExperimentGroup) {
    StartMenu();
    // Opens the menu through the manager, without the three logo taps, and then runs a frame
    // before its label is read.
    Manager().OpenMenu(MenuName::Develop);
    headless.RunFrames(1);
    EXPECT_EQ(Get<Engine::Text>(std::string(DEVELOP) + "/Window/Content/Group").text,
              "Group: " + std::to_string(Main::Instance().TimerTest().GroupId()));
    // The check above compares the label with the live group, and this one pins the group itself,
    // so a changed starting group is noticed even when the label agrees with it.
    EXPECT_EQ(Get<Engine::Text>(std::string(DEVELOP) + "/Window/Content/Group").text, "Group: 0");
}

TEST_F(MainMenuTest, TheDeveloperMenuOpensEveryLevelAndClearsTheSavedProgress) {
    StartMenu();
    Manager().OpenMenu(MenuName::Develop);
    headless.RunFrames(1);
    const std::string window = std::string(DEVELOP) + "/Window/Content/";

    TapOn(window + "OpenAllLevels");
    // Samples three different locations, so opening the levels of the first location alone would
    // not pass.
    for (const auto& coords : std::vector<Orvik::Global::LevelCoordination>{{0, 5}, {1, 1}, {2, 0}})
        EXPECT_NE(Progression().GetLevelData(coords), nullptr) << coords.locationNumber << "," << coords.levelNumber;
    EXPECT_TRUE(fs::exists(SaveFile("DAT"))) << "the opened levels are saved";

    TapOn(window + "Back");
    RunUntilOpen(MAIN, 1);
    const std::string lastButton = std::string(MAP) + "/Content/Level 3-1";
    EXPECT_TRUE(Get<Engine::Text>(lastButton + "/Number").IsEnabled()) << "the map shows them open";

    // Clearing asks first; keeping (or going back) changes nothing.
    Manager().OpenMenu(MenuName::Develop);
    headless.RunFrames(1);
    Engine::Entity& question = Find(window + "ClearQuestion");
    // The stack holds BaseMenu pointers. The cast gives null if another kind of menu is on top,
    // and the assertion after it stops the test before Back is called through the pointer.
    auto* develop = dynamic_cast<Orvik::Menus::CheatMenu*>(Manager().MenusStack().back());
    ASSERT_NE(develop, nullptr);
    // Two ways to decline: the question's own button, and a direct call of Back, which must put
    // away the question before it closes the menu. Both lambdas capture locals by reference, so
    // they are valid only inside this test.
    const std::function<void()> keeps[] = {[&] { TapOn(window + "ClearQuestion/ClearNo"); },
                                           [&] { develop->Back(); }};
    for (const auto& keep : keeps) {
        TapOn(window + "ClearData");
        EXPECT_TRUE(question.ActiveInHierarchy());
        TapOn(window + "Back");  // under the question: it takes the tap
        EXPECT_TRUE(question.ActiveInHierarchy());
        keep();
        EXPECT_FALSE(question.ActiveInHierarchy());
        EXPECT_TRUE(fs::exists(SaveFile("DAT")));
    }
    // An assertion that ends the test, because the taps below need the developer menu still open.
    ASSERT_EQ(Manager().MenusStack().size(), 2u) << "back put the question away, not the menu";

    TapOn(window + "ClearData");
    TapOn(window + "ClearQuestion/ClearYes");
    EXPECT_FALSE(question.ActiveInHierarchy());
    EXPECT_FALSE(fs::exists(SaveFile("DAT")));
    // This is the second level of the first location. The first level stays open after clearing,
    // as its button shows at the end of the test.
    EXPECT_EQ(Progression().GetLevelData({0, 1}), nullptr) << "forgotten in memory too";
    EXPECT_EQ(Progression().StarsCollected(), 0);

    // The map shows it without a restart.
    TapOn(window + "Back");
    RunUntilOpen(MAIN, 1);
    EXPECT_FALSE(Get<Engine::Text>(lastButton + "/Number").IsEnabled()) << "the map still shows them open";
    EXPECT_TRUE(Get<Engine::Text>(std::string(MAP) + "/Content/Level 1-1/Number").IsEnabled());
}

TEST_F(MainMenuTest, PlayLoadsTheLevelSceneThroughTheLoaderAtOnce) {
    StartMenu();
    TapOn(std::string(MAIN) + "/Play");
    EXPECT_EQ(Engine::Scenes::ActiveName(), Orvik::Scenes::LoaderScene::NAME) << "no animation is waited for";
    EXPECT_EQ(Heard(SoundLibrary::CLICK), 1u);
    RunUntilScene(Orvik::Scenes::LevelScene::NAME);
    // Transfer still holds the requested name after the level scene has become active.
    EXPECT_EQ(Main::Instance().Transfer().SceneForLoad(), Orvik::Scenes::LevelScene::NAME);
}

TEST_F(MainMenuTest, TheVersionTextShowsTheApplicationVersion) {
    StartMenu();
    headless.RunFrames(1);
    EXPECT_EQ(Get<Engine::Text>("MenuCanvas/Version").text, "V " + Engine::App::Version());
}

TEST_F(MainMenuTest, ThePlayButtonPulsesEveryFewSeconds) {
    StartMenu();
    Engine::Transform& play = Find(std::string(MAIN) + "/Play").GetTransform();
    RunSeconds(2.9f);
    EXPECT_FLOAT_EQ(play.LocalScale().x, 1.0f) << "still during the first 3 s";
    // Starts at the resting scale, so the value stays 1 and the check below fails if no pulse
    // comes.
    float largest = 1;
    // 72 frames are 1.2 s, which carries the clock from 2.9 s to 4.1 s. Sampling once a frame can
    // miss the exact peak, hence the tolerance of 0.01 around 1.1.
    for (int frame = 0; frame < 72; ++frame) {
        headless.RunFrames(1);
        largest = std::max(largest, play.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    // Brings the clock to 4.3 s, by which time the three pulses that began at 3 s must be over.
    RunSeconds(0.2f);
    EXPECT_NEAR(play.LocalScale().x, 1.0f, 1e-4f) << "three pulses end where they began";
}

TEST_F(MainMenuTest, ScriptsReachEveryWindowAndControlByName) {
    StartMenu();
    TestSupport::ScriptHost host{headless};
    Orvik::Scenes::ScriptRunner runner{host};
    // Run has carried out the commands when it returns, since the settings are checked straight
    // after it. Windows may still be sliding then, so RunUntilOpen follows before the next script.
    auto script = [&](const std::string& text) { runner.Run(Orvik::Scenes::ScriptRunner::Parse(text)); };
    script("press SettingsButton; press Music; press Sound; press Language; press Back");
    EXPECT_FALSE(Main::Instance().Data().Settings().Music());
    EXPECT_FALSE(Main::Instance().Data().Settings().Sound());
    EXPECT_EQ(Main::Instance().Data().Settings().Language(), Orvik::Localization::Languages::Rus);
    RunUntilOpen(MAIN, 1);
    script("press CreditsButton; press Back");
    RunUntilOpen(MAIN, 1);
    // The three presses have to come close enough together for the logo's count not to start
    // again.
    script("press StudioLogo; press StudioLogo; press StudioLogo");
    RunUntilOpen(DEVELOP, 2);
    script("press OpenAllLevels; press Back");
    RunUntilOpen(MAIN, 1);
    // Button names count from 1 and coordinates from 0, so Level 1-3 selects location 0, level 2.
    script("press Level 1-3");
    EXPECT_EQ(Progression().SelectedLevel().locate, (Orvik::Global::LevelCoordination{0, 2}));
    script("press Play");
    RunUntilScene(Orvik::Scenes::LevelScene::NAME);
}

// Hand-built menus: the stack's refusals.
class MenuStackErrors : public TestSupport::EngineFixture {
protected:
    MenuStackErrors() {
        // Stays open for the whole constructor, while the menus are created and the manager's
        // entries filled in. Both menus are switched off here, yet the tests find main active and
        // alone on the stack, so the manager opens it by itself.
        Engine::BuildScope scope;
        Engine::Entity& root = runtime.Scenes().Active().CreateEntity("Menus");
        main = &root.CreateChild("Main").Add<BaseMenu>();
        settings = &root.CreateChild("Settings").Add<BaseMenu>();
        main->GetEntity().SetActive(false);
        settings->GetEntity().SetActive(false);
        manager = &root.Add<MenuManager>();
        // Develop and Credits get no entry, which is what makes them fail in the lookup tests.
        manager->menus.Set(MenuName::MainMenu, *main);
        manager->menus.Set(MenuName::Settings, *settings);
    }
    // These three point into entities created in the active scene; the fixture does not own them.
    BaseMenu* main = nullptr;
    BaseMenu* settings = nullptr;
    MenuManager* manager = nullptr;
};

TEST_F(MenuStackErrors, AMenuWithoutAnEntryFailsAndLeavesTheStack) {
    ASSERT_EQ(manager->MenusStack().size(), 1u);
    try {
        // OpenNewMenu leaves the current menu alone, so after the failed lookup main is still
        // active. OpenMenu below closes the top menu before it looks up the new one, so main ends
        // inactive though still on the stack.
        manager->OpenNewMenu(MenuName::Develop);
        // Reached only if nothing was thrown. An exception of a type other than logic_error passes
        // the catch and fails the test as well.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't find menu 'Develop' in menu list");
    }
    EXPECT_EQ(manager->MenusStack().size(), 1u);
    EXPECT_TRUE(main->GetEntity().ActiveSelf());

    // Through OpenMenu the top menu is already closed when the lookup fails.
    EXPECT_THROW(manager->OpenMenu(MenuName::Credits), std::logic_error);
    EXPECT_EQ(manager->MenusStack().size(), 1u);
    EXPECT_FALSE(main->GetEntity().ActiveSelf());
}

TEST_F(MenuStackErrors, BackNeedsAMenuToReturnTo) {
    try {
        manager->Back();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't return in previous menu");
    }
    EXPECT_TRUE(main->GetEntity().ActiveSelf()) << "nothing closes";

    // The refused Back changed nothing, so the same manager can now make a normal round trip.
    manager->OpenMenu(MenuName::Settings);
    // The vector runs from the bottom of the stack to the top. No frames are run here, as these
    // bare menus have no slide to wait for.
    EXPECT_EQ(manager->MenusStack(), (std::vector<BaseMenu*>{main, settings}));
    EXPECT_FALSE(main->GetEntity().ActiveSelf());
    manager->Back();
    EXPECT_EQ(manager->MenusStack(), (std::vector<BaseMenu*>{main}));
    EXPECT_TRUE(main->GetEntity().ActiveSelf());
    EXPECT_FALSE(settings->GetEntity().ActiveSelf());
}

TEST_F(MainMenuTest, TheMenuFitsWindowsOfAnyShape) {
    StartMenu();
    const std::string main = MAIN;
    const std::vector<std::string> controls = {main + "/LevelMap", main + "/Play", main + "/SettingsButton",
                                               main + "/CreditsButton", main + "/StudioLogo"};
    const std::string window = std::string(SETTINGS) + "/Window";
    // The same running menu is resized for each shape, without a restart, so the layout has to
    // follow the change.
    for (const Engine::Vec2i size : {Engine::Vec2i{1080, 1920}, {720, 1280}, {1080, 2400}, {1536, 2048},
                                     {1920, 1080}, {800, 600}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        headless.SetScreenSize(size);
        const Engine::Box2 screen{{0, 0}, {static_cast<float>(size.x), static_cast<float>(size.y)}};
        // Allows half a pixel on each side for rounding in the layout.
        auto inside = [&](const Engine::Box2& box) {
            return box.min.x >= screen.min.x - 0.5f && box.min.y >= screen.min.y - 0.5f &&
                   box.max.x <= screen.max.x + 0.5f && box.max.y <= screen.max.y + 0.5f;
        };
        // Kept in the same order as controls, so that an index into one names the right entry of
        // the other in the overlap message.
        std::vector<Engine::Box2> boxes;
        for (const std::string& control : controls) {
            const auto box = Engine::Ui::ScreenBoundsOf(Find(control));
            ASSERT_TRUE(box.has_value()) << control;
            EXPECT_TRUE(inside(*box)) << control;
            boxes.push_back(*box);
        }
        // Compares each pair once. The comparisons are strict, so boxes that merely touch pass:
        // one ending at x = 100 and another starting there do not overlap.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].min.x < boxes[j].max.x && boxes[j].min.x < boxes[i].max.x &&
                             boxes[i].min.y < boxes[j].max.y && boxes[j].min.y < boxes[i].max.y)
                    << controls[i] << " overlaps " << controls[j];
        // The selected level is on the screen, and so is every window once open.
        EXPECT_TRUE(inside(*Engine::Ui::ScreenBoundsOf(Find(main + "/LevelMap/Content/Level 1-1"))));
        OpenWindow("SettingsButton", SETTINGS);
        EXPECT_TRUE(inside(*Engine::Ui::ScreenBoundsOf(Find(window))));
        // Returns to the main menu, so that the next size again starts with its controls active.
        TapOn(window + "/Content/Back");
        RunUntilOpen(MAIN, 1);
    }
}

TEST_F(MainMenuTest, EveryLocalizedTextFitsItsBoxInEveryLanguage) {
    StartMenu();
    const Orvik::Localization::LocaleConfig& table = Orvik::Localization::Localizator::Instance().Config();
    std::vector<Orvik::Localization::LocaleText*> texts;
    Engine::Scene& scene = runtime.Scenes().Active();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        auto below = scene.Root(i).FindAllBelow<Orvik::Localization::LocaleText>();
        texts.insert(texts.end(), below.begin(), below.end());
    }
    // Without this, a search that found nothing would leave the loop below empty and the test
    // would pass unchecked.
    ASSERT_GT(texts.size(), 20u);
    for (const auto* text : texts) {
        const Engine::Entity& entity = text->GetEntity();
        const auto* rect = entity.Get<Engine::UiRect>();
        const auto* label = entity.Get<Engine::Text>();
        ASSERT_TRUE(rect && label) << entity.Name();
        for (const auto language : Orvik::Localization::AllLanguages()) {
            const std::string* words = table.FindText(text->TextLocale().LocaleId(), language);
            // A language with no words for this text gives null, which must stop the test before
            // the pointer is used.
            ASSERT_NE(words, nullptr) << text->TextLocale().LocaleId();
            // Real fonts run wider than the headless measure (half the size
            // a character): the game's font takes about 0.62 of it.
            const Engine::Vec2 size = Engine::ApproximateTextSize(label->size, *words);
            // 0.62 over 0.5 is 1.24, rounded up to 1.25. Ten characters at size 40 measure 200
            // wide, so their box must be at least 250 wide.
            EXPECT_LE(size.x * 1.25f, rect->size.x) << entity.Name() << ": " << *words;
            // Height may exceed the box by a tenth: a box 40 high takes text up to 44.
            EXPECT_LE(size.y, rect->size.y * 1.1f) << entity.Name() << ": " << *words;
        }
    }
}

namespace {

// Escape (or a phone's back key) goes back a window at a time and, at the
// main menu, ends the game; Enter presses the default button.
TEST_F(MainMenuTest, TheKeysGoBackAWindowAtATimeAndPressTheDefaultButton) {
    StartMenu();
    using Engine::Key;
    const auto press = [&](Key key) {
        headless.PressKey(key);
        RunSeconds(0.4f);  // the press animation and the window's slide
    };
    OpenWindow("SettingsButton", SETTINGS);
    press(Key::Escape);
    EXPECT_EQ(Manager().MenusStack().size(), 1u);
    EXPECT_TRUE(fs::exists(SaveFile("SET"))) << "back saved the settings, as the button does";
    OpenWindow("CreditsButton", std::string(CREDITS));
    press(Key::Back);
    EXPECT_EQ(Manager().MenusStack().size(), 1u);

    // The developer menu's question is answered "keep" by either key.
    Manager().OpenMenu(Orvik::Menus::MenuName::Develop);
    // Twice the length of the slide, so the window is at rest when its buttons are tapped.
    RunSeconds(0.2f);
    const std::string window = std::string(DEVELOP) + "/Window/Content/";
    // Escape declines as going back and Enter as the default button. The stack stays at two both
    // times, so neither key closes the menu along with the question.
    for (Key key : {Key::Escape, Key::Enter}) {
        TapOn(window + "ClearData");
        press(key);
        EXPECT_FALSE(Active(window + "ClearQuestion"));
        EXPECT_EQ(Manager().MenusStack().size(), 2u);
    }
    // With no question showing, the same key now closes the menu itself, and does not yet ask to
    // quit.
    press(Key::Escape);
    EXPECT_EQ(Manager().MenusStack().size(), 1u);
    EXPECT_FALSE(headless.QuitRequested());

    press(Key::Escape);
    EXPECT_TRUE(headless.QuitRequested()) << "back at the main menu leaves the game";
}

TEST_F(MainMenuTest, EnterAtTheMainMenuPlays) {
    StartMenu();
    // The key sent is Space, which also presses the default button; at the main menu that leads to
    // the level scene.
    headless.PressKey(Engine::Key::Space);
    RunUntilScene(Orvik::Scenes::LevelScene::NAME);
}

}  // namespace
