/*
 * Follows a tutorial page from its JSON config to the screen: the config is read, a template
 * registered under the asset's path is spawned, Init prepares the inactive copy, and Show and Hide
 * start and stop its animation. The tutorial window does the same for each path it is handed, then
 * steps through the copies one tap at a time and returns to the heads-up menu after the last. The
 * game's time scale is 0 while the pages are up, so page animations and the button's delayed entry
 * must run on unscaled time. Order matters: panels are handed over before the menu is opened, and
 * the request to delay the button is set before the opening that uses it up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/UI/BaseTutorPanel.h"
#include "Game/UI/IndicatorTutorPanel.h"
#include "Game/UI/SwipeTutorPanel.h"
#include "Game/UI/TutorGameMenu.h"
#include "Game/UI/TutorPanelConfig.h"
#include "Game/UI/WayChangeTutorPanel.h"
#include "Levels/JsonReader.h"
#include "Levels/LevelStorageConfig.h"
#include "Localization/LanguageNames.h"
#include "Localization/Languages.h"
#include "Localization/LocaleConfig.h"
#include "Localization/LocaleText.h"
#include "Localization/Localizator.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/TutorPanelTemplates.h"
#include "Scenes/TutorWindow.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/support/EngineFixture.h"
#include "support/LevelFixture.h"
#include "support/LevelWindowsFixture.h"

namespace UI = Orvik::Game::UI;
namespace Sprites = Orvik::Scenes::Sprites;
using Orvik::Localization::Languages;
using Orvik::Localization::Localizator;
using Orvik::Scenes::TutorPanelTemplates;

namespace {

// RunSeconds turns seconds into frames with this, so it must match the length of a headless frame;
// otherwise all the moments checked below shift.
constexpr int FPS = 60;

// The panel's turn on the screen, in degrees within [0, 360).
float Roll(const Engine::Transform& transform) {
    // Euler angles may come back negative or past a full circle, and fmod keeps the sign of its
    // input, hence the added 360 and the second fmod: -60 becomes 300, and 400 becomes 40.
    const float z = transform.LocalRotation().ToEuler().z;
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
}

// The shortest distance between two angles, in degrees.
float AngleBetween(float a, float b) {
    // Works across the seam at 0: 350 and 10 differ by 340, which gives 20. The inputs need not be
    // normalised, so tests can pass expected angles such as start - 60 or start - 420 directly.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Reads the x axis alone and lets it stand for the whole scale, which holds as long as all axes
// are scaled alike.
float Uniform(const Engine::Transform& transform) { return transform.LocalScale().x; }

// Every panel asset the game ships, as resource paths.
std::vector<std::string> ShippedPanels() {
    std::vector<std::string> panels;
    // Reads the folder instead of a fixed list, so a newly added panel is tested without a change
    // here. The stem drops the file extension, since resource paths are written without one.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Assets::Root() / "Tutorials"))
        panels.push_back("Tutorials/" + entry.path().stem().string());
    // A directory iterator gives its entries in no fixed order; sorting keeps the runs and their
    // failure messages the same everywhere.
    std::sort(panels.begin(), panels.end());
    return panels;
}

// For panels spawned alone, without a window around them. Sprites and templates are registered
// first, because SpawnPanel finds a panel by its template path.
class TutorPanelTest : public TestSupport::EngineFixture {
protected:
    TutorPanelTest() {
        Orvik::Scenes::Art::RegisterSprites();
        TutorPanelTemplates::Register();
        // The window is up, so the game is frozen: the pages must animate on
        // unscaled time.
        Engine::Time::SetScale(0.0f);
        headless.RunFrames(1);
    }

    // Gives back a panel that is initialised but not yet shown, so each test decides when the
    // cycle starts. Panel must be the class that matches the asset's kind.
    template <class Panel>
    Panel& SpawnPanel(const std::string& path) {
        Engine::Entity& root = Engine::Spawn(path);
        Panel* panel = root.Get<Panel>();
        EXPECT_NE(panel, nullptr) << path;
        panel->Init();
        return *panel;
    }

    // Rounds instead of truncating, so that a product a hair below a whole number does not lose a
    // frame: 0.25 s is 15 frames, 1.2 s is 72.
    void RunSeconds(float seconds) { headless.RunFrames(static_cast<int>(std::lround(seconds * FPS))); }
};

}  // namespace

TEST(TutorPanelConfigTest, ReadsEachKindAndNamesTheAssetWhenBroken) {
    struct Case {
        const char* json;
        UI::TutorPanelKind kind;
        std::optional<UI::TutorIcon> icon;
        const char* hint;
    };
    // What each kind asks for: an Indicator has an icon and a hint, a WayChange a hint only, a
    // Swipe neither. Absent parts read as an empty optional and an empty string.
    const Case good[] = {
        {R"({"kind": "Indicator", "icon": "tower", "hint": "tutor_tower"})", UI::TutorPanelKind::Indicator,
         UI::TutorIcon::Tower, "tutor_tower"},
        {R"({"kind": "Indicator", "icon": "play", "hint": "tutor_play"})", UI::TutorPanelKind::Indicator,
         UI::TutorIcon::Play, "tutor_play"},
        {R"({"kind": "Swipe"})", UI::TutorPanelKind::Swipe, std::nullopt, ""},
        {R"({"kind": "WayChange", "hint": "tutor_way_change"})", UI::TutorPanelKind::WayChange, std::nullopt,
         "tutor_way_change"},
    };
    for (const Case& k : good) {
        SCOPED_TRACE(k.json);
        const auto json = Orvik::Levels::Json::parse(k.json);
        const UI::TutorPanelConfig config = UI::TutorPanelConfig::Read(Orvik::Levels::JsonReader(json, "Tutorials/T"));
        EXPECT_EQ(config.kind, k.kind);
        EXPECT_EQ(config.icon, k.icon);
        EXPECT_EQ(config.hint, k.hint);
    }

    struct Broken {
        const char* json;
        bool missing;  // a missing key, else a wrong value
        const char* message;
    };
    // Only keys the kind needs count as missing: the Indicator without an icon fails, while the
    // Swipe above reads well without one. Kind names are matched by case, so "indicator" is an
    // unknown value.
    const Broken broken[] = {
        {R"({"icon": "tower", "hint": "tutor_tower"})", true, "Tutorials/T: missing key \"kind\""},
        {R"({"kind": "Arrow"})", false, "unknown tutorial panel kind name \"Arrow\""},
        {R"({"kind": "indicator", "icon": "tower", "hint": "x"})", false, "\"indicator\""},
        {R"({"kind": "Indicator", "hint": "tutor_tower"})", true, "missing key \"icon\""},
        {R"({"kind": "Indicator", "icon": "dragon", "hint": "x"})", false, "unknown tutorial icon name \"dragon\""},
        {R"({"kind": "Indicator", "icon": "tower"})", true, "missing key \"hint\""},
    };
    for (const Broken& k : broken) {
        SCOPED_TRACE(k.json);
        const auto json = Orvik::Levels::Json::parse(k.json);
        const Orvik::Levels::JsonReader reader(json, "Tutorials/T");
        // The exception type tells the two faults apart: out_of_range for a missing key,
        // invalid_argument for a value that is not known. The message is searched for a part of
        // its text, so the wording around that part may change freely.
        try {
            UI::TutorPanelConfig::Read(reader);
            ADD_FAILURE() << "read a broken panel";
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(k.missing);
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(k.missing);
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
    }
}

// Runs over the files in the folder, so it ties three things together for each one: a config that
// loads, a template under the same path, and a panel whose pictures and hint really exist.
TEST_F(TutorPanelTest, EveryShippedPanelBuildsInactiveAndShowsItsPictureAndHint) {
    const std::vector<std::string> panels = ShippedPanels();
    ASSERT_FALSE(panels.empty());
    for (const std::string& path : panels) {
        SCOPED_TRACE(path);
        const UI::TutorPanelConfig config = UI::TutorPanelConfig::Load(path);
        ASSERT_TRUE(Engine::Templates::Has(path));
        Engine::Entity& root = Engine::Spawn(path);
        EXPECT_FALSE(root.ActiveSelf()) << "stored inactive, so only the page shown is seen";
        auto* panel = root.Get<UI::BaseTutorPanel>();
        ASSERT_NE(panel, nullptr);
        // Init comes before Show, as in the window: it prepares the page, and Show switches it on
        // and starts it.
        panel->Init();
        panel->Show();
        headless.RunFrames(1);
        EXPECT_TRUE(root.ActiveSelf());

        // Every picture is one of the game's sprites.
        for (const Engine::Image* image : root.FindAllBelow<Engine::Image>())
            EXPECT_TRUE(Engine::Sprites::Has(image->sprite)) << image->GetEntity().Name() << ": " << image->sprite;
        // The hint reads in both languages.
        Orvik::Localization::LocaleText* hint = root.FindBelow<Orvik::Localization::LocaleText>();
        // A hint text must be there exactly when the config names a hint; a Swipe panel has
        // neither.
        ASSERT_EQ(hint != nullptr, !config.hint.empty());
        if (hint) {
            EXPECT_EQ(hint->TextLocale().LocaleId(), config.hint);
            for (Languages language : {Languages::Rus, Languages::En}) {
                // The language is switched while the page is up, so the hint has to follow the
                // change without being shown again.
                Localizator::Instance().SetLanguage(language);
                EXPECT_FALSE(hint->Get<Engine::Text>()->text.empty());
            }
        }
        panel->Hide();
        EXPECT_FALSE(root.ActiveSelf());
    }
}

// The other direction of the check above: a level may name only panels that have a file, spelled
// exactly as its resource path.
TEST_F(TutorPanelTest, EveryPanelTheCatalogueNamesIsShipped) {
    const auto catalogue = Orvik::Levels::LevelStorageConfig::LoadConfig();
    const std::vector<std::string> shipped = ShippedPanels();
    int named = 0;
    for (const auto& location : catalogue.Locations())
        for (const auto& level : location.Levels())
            for (const std::string& panel : level.TutorPanels()) {
                ++named;
                EXPECT_NE(std::find(shipped.begin(), shipped.end(), panel), shipped.end())
                    << level.LevelPath() << " names " << panel;
            }
    // Without this an empty catalogue, or one that names no panels, would pass without a single
    // comparison.
    EXPECT_GT(named, 0) << "the starter levels teach with tutorials";
}

TEST_F(TutorPanelTest, IndicatorShowsItsIconAndHint) {
    auto& panel = SpawnPanel<UI::IndicatorTutorPanel>("Tutorials/Towers");
    EXPECT_EQ(panel.iconImage->sprite, Sprites::BANNER_TOWER);
    EXPECT_EQ(panel.hintText->TextLocale().LocaleId(), "tutor_tower");
    // The text is compared word for word, so the language is fixed first and does not depend on a
    // default. The line break belongs to the English text.
    Localizator::Instance().SetLanguage(Languages::En);
    panel.Show();
    EXPECT_EQ(panel.hintText->Get<Engine::Text>()->text, "A tower takes one\npoint of power");
}

// One cycle lasts 1.2 s: half a second of rest, then the press and a turn of 60 degrees, then the
// release. The waits below add up to the moments they check: 0.4, 0.65, 1.05 and 1.2 s.
TEST_F(TutorPanelTest, SwipePressesAndTurnsOneStepFurtherEachCycleOnUnscaledTime) {
    auto& panel = SpawnPanel<UI::SwipeTutorPanel>("Tutorials/TapToTurn");
    const float start = Roll(*panel.hex);

    // Made paused: nothing moves before the page is shown.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), 1.0f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);

    // At 0.4 s the page is shown but still in its opening rest, so hand and tile must not have
    // moved at all.
    panel.Show();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), 1.0f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);
    RunSeconds(0.25f);  // 0.65 s: the hand has pressed in, the tile is bulging
    EXPECT_NEAR(Uniform(*panel.hand), UI::SwipeTutorPanel::HAND_PRESSED_SCALE, 1e-4f);
    EXPECT_GT(Uniform(*panel.hex), 1.0f);
    EXPECT_LT(AngleBetween(Roll(*panel.hex), start), 60.0f);
    RunSeconds(0.4f);  // 1.05 s: the turn is done, the hand lets go
    // The roll goes down as the tile turns, so one step is start - 60. The tile keeps its pressed
    // scale until the release brings both scales back to 1.
    EXPECT_NEAR(AngleBetween(Roll(*panel.hex), start - 60.0f), 0.0f, 0.01f);
    EXPECT_NEAR(Uniform(*panel.hex), UI::SwipeTutorPanel::HEX_PRESSED_SCALE, 1e-4f);
    RunSeconds(0.15f);  // 1.2 s: the cycle ends at rest
    EXPECT_NEAR(Uniform(*panel.hand), 1.0f, 1e-4f);
    EXPECT_NEAR(Uniform(*panel.hex), 1.0f, 1e-4f);

    // Each further cycle turns on from where the last one ended.
    for (int cycle = 2; cycle <= 7; ++cycle) {
        RunSeconds(1.2f);
        EXPECT_NEAR(AngleBetween(Roll(*panel.hex), start - 60.0f * static_cast<float>(cycle)), 0.0f, 0.01f)
            << "cycle " << cycle;
    }
}

TEST_F(TutorPanelTest, SwipeHiddenMidCycleStandsStillAndShowsAgainFromTheBeginning) {
    auto& panel = SpawnPanel<UI::SwipeTutorPanel>("Tutorials/TapToTurn");
    const float start = Roll(*panel.hex);
    panel.Show();
    // 3.15 s is two whole cycles and 0.75 s of the third: two steps are done and the third is
    // under way.
    RunSeconds(1.2f * 2 + 0.75f);  // third cycle, mid-turn and mid-press
    const float angle = Roll(*panel.hex);
    const float hand = Uniform(*panel.hand);
    ASSERT_GT(AngleBetween(angle, start), 1.0f);

    panel.Hide();
    // Press and turn are two separate sequences, and hiding has to stop both; one left running
    // would go on moving its part of the hidden page.
    EXPECT_FALSE(panel.AnimationSequance().IsPlaying());
    EXPECT_FALSE(panel.RotateSequance().IsPlaying());
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), angle);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), hand);

    // Checked without running a frame: Show itself puts back the angle and both scales, and drops
    // the steps made before. The 0.3 s and 0.9 s that follow make one full cycle, which ends a
    // single step from the start.
    panel.Show();
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), 1.0f);
    EXPECT_FLOAT_EQ(Uniform(*panel.hex), 1.0f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);
    RunSeconds(0.9f);  // one whole cycle after the new start
    EXPECT_NEAR(AngleBetween(Roll(*panel.hex), start - 60.0f), 0.0f, 0.01f);
}

TEST_F(TutorPanelTest, WayChangeSwitchesTheRouteToTheOtherNeighbourAndBack) {
    auto& panel = SpawnPanel<UI::WayChangeTutorPanel>("Tutorials/WayChange");
    // The angles after Init are the base for all the turns below, so the test does not depend on
    // how the template lays out its tiles.
    const float right = Roll(panel.hexRight->GetTransform());
    const float left = Roll(panel.hexLeft->GetTransform());
    const std::string plain = Sprites::TUTOR_HEX_STRAIGHT, routed = Sprites::TUTOR_HEX_STRAIGHT_ROUTED;
    const std::string towardsRight = Sprites::TUTOR_HEX_TRIPLE_UP, towardsLeft = Sprites::TUTOR_HEX_TRIPLE_DOWN;

    struct Moment {
        float at;  // seconds into the cycle
        std::string center, left, right;
        float leftTurn, rightTurn;  // degrees from the Init angles, where they stand still
    };
    // The cycle lasts 3 s and changes phase every half second; each row samples the middle of a
    // phase, well away from the switch. NAN marks a tile that is moving just then, whose angle is
    // not checked. Both neighbours turn by -60 and later back, so the last phase leads into the
    // first.
    const std::vector<Moment> cycle = {
        {0.25f, towardsRight, plain, routed, 0, 0},    // the route runs through hexRight
        {0.75f, towardsRight, plain, plain, 0, NAN},   // hexRight turning away
        {1.25f, towardsRight, plain, plain, NAN, -60}, // hexLeft turning in
        {1.75f, towardsLeft, routed, plain, -60, -60}, // the route runs through hexLeft
        {2.25f, towardsLeft, plain, plain, NAN, -60},  // hexLeft turning back
        {2.75f, towardsLeft, plain, plain, 0, NAN},    // hexRight turning back
    };
    // Pictures are compared at every moment, angles only where the row gives a number.
    auto expectAt = [&](const Moment& m) {
        SCOPED_TRACE(m.at);
        EXPECT_EQ(panel.hexCenter->sprite, m.center);
        EXPECT_EQ(panel.hexLeft->sprite, m.left);
        EXPECT_EQ(panel.hexRight->sprite, m.right);
        if (!std::isnan(m.leftTurn)) {
            EXPECT_NEAR(AngleBetween(Roll(panel.hexLeft->GetTransform()), left + m.leftTurn), 0.0f, 0.01f);
        }
        if (!std::isnan(m.rightTurn)) {
            EXPECT_NEAR(AngleBetween(Roll(panel.hexRight->GetTransform()), right + m.rightTurn), 0.0f, 0.01f);
        }
    };

    // The template starts in the picture Show puts up; scramble it to see
    // that Show does.
    panel.UnrouteRightTile();
    // Leaves the tiles in pictures other than those of the first moment, so a Show that relied on
    // the template's state would fail the first check.
    panel.UnrouteLeftAndCenter();
    panel.Show();
    // A second round shows that pictures and angles really come back; an error left over by the
    // first would appear here.
    for (int loop = 0; loop < 2; ++loop) {
        SCOPED_TRACE(loop);
        float now = 0;
        for (const Moment& m : cycle) {
            RunSeconds(m.at - now);
            now = m.at;
            expectAt(m);
        }
        // The last row is at 2.75 s, so this fills the remaining 0.25 s and the next round begins
        // exactly at a cycle's start.
        RunSeconds(3.0f - now);
    }
    expectAt(cycle.front());  // the cycle ended by routing through hexRight again

    // Hidden mid-cycle it stands still; shown again it starts over.
    RunSeconds(1.25f);
    panel.Hide();
    // At 1.25 s into the cycle hexLeft is in the middle of its turn, so this angle lies between
    // its two resting places and any further movement would show.
    const float frozen = Roll(panel.hexLeft->GetTransform());
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Roll(panel.hexLeft->GetTransform()), frozen);
    panel.Show();
    RunSeconds(0.25f);
    // Both turns are expected at 0 again, although the page was hidden with hexRight turned away
    // and hexLeft on its way.
    expectAt(cycle.front());
}

// ---------------------------------------------------------------------------
// The tutorial window over the frozen game.

namespace {

using Orvik::Game::UI::GameMenuName;
using Orvik::Scenes::TutorWindow;

// Drives the window through the menu manager, as the game does, with the heads-up menu as the
// place it returns to.
class TutorWindowTest : public TestSupport::LevelWindowsFixture {
protected:
    // The windows' scene with these panels handed to the tutorial window.
    void StartWith(const std::vector<std::string>& panels) {
        // The scene has to be up first, since the panels are handed to the tutorial window that
        // lives in it.
        Start();
        tutor->SetTutorPanels(panels);
    }
    // Opens the window as the level's start does for a level never won.
    void OpenAutomatically() {
        // Must be set before the opening: the window reads it while it opens and clears it again,
        // so it delays the button for one opening only.
        tutor->SetIsHideContinueButton(true);
        manager->OpenMenu(GameMenuName::Tutor);
    }
    Engine::Entity& ContinueButton() { return Control(TutorWindow::NAME, TutorWindow::CONTINUE); }
    float ContinueScale() { return ContinueButton().GetTransform().LocalScale().x; }
    // Which panel copies are switched on.
    std::vector<bool> Shown() {
        // One entry for each panel, in the order the paths were handed in, so a test can compare
        // the whole row and notice two pages shown at once.
        std::vector<bool> shown;
        for (const UI::BaseTutorPanel* panel : tutor->TutorPanels()) shown.push_back(panel->GetEntity().ActiveSelf());
        return shown;
    }
    std::string ButtonPicture() { return tutor->continueButtonImage->sprite; }
    std::string ButtonCaption() { return tutor->continueButtonText->Get<Engine::Text>()->text; }
};

}  // namespace

TEST_F(TutorWindowTest, MakesItsOwnInitialisedCopiesOfThePanels) {
    // Towers is named twice on purpose: equal paths must still give two separate copies, each with
    // a state of its own.
    StartWith({"Tutorials/Towers", "Tutorials/Towers", "Tutorials/TapToTurn"});
    ASSERT_EQ(tutor->TutorPanels().size(), 3u);
    EXPECT_NE(tutor->TutorPanels()[0], tutor->TutorPanels()[1]) << "one copy per entry";
    for (const UI::BaseTutorPanel* panel : tutor->TutorPanels()) {
        EXPECT_EQ(panel->GetEntity().Parent(), tutor->contentContainer);
        EXPECT_FALSE(panel->GetEntity().ActiveSelf());
    }
    // The cast is sound because entry 0 was made from Towers, an Indicator panel. Its icon is put
    // in place by Init, so the right sprite shows that the window called it.
    EXPECT_EQ(static_cast<const UI::IndicatorTutorPanel*>(tutor->TutorPanels()[0])->iconImage->sprite,
              Sprites::BANNER_TOWER)
        << "initialised";
}

TEST_F(TutorWindowTest, OnePanelShowsTheLastPictureAtOnceAndOneTapReturns) {
    StartWith({"Tutorials/Towers"});
    // A scale other than 1 shows that closing brings back the speed the game had before, and does
    // not just set it to 1.
    Engine::Time::SetScale(2.0f);
    headless.RunFrames(1);
    manager->OpenMenu(GameMenuName::Tutor);
    // Frozen by the opening itself, before a frame is run.
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    RunSeconds(0.15f);
    EXPECT_TRUE(tutor->GetEntity().ActiveSelf());
    EXPECT_EQ(tutor->windowWrapper->GetTransform().LocalPosition(), Engine::Vec3::Zero());
    EXPECT_EQ(Shown(), (std::vector<bool>{true}));
    // A single page is also the last one, so picture and caption are the closing ones from the
    // start.
    EXPECT_EQ(ButtonPicture(), tutor->lastPanelImage);
    EXPECT_EQ(ButtonCaption(), "Got it!");
    EXPECT_FLOAT_EQ(ContinueScale(), 1.0f) << "opened on request, the button shows at once";

    TapOn(ContinueButton());
    EXPECT_EQ(Heard("click"), 1u);
    // The return comes before the window is gone: after 0.1 s the page is off, the heads-up menu
    // is current and time runs again, while the window itself is checked to be off only after a
    // further 0.15 s.
    RunSeconds(0.1f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false}));
    EXPECT_EQ(manager->CurrentMenu(), hud);
    EXPECT_TRUE(hud->GetEntity().ActiveSelf());
    EXPECT_EQ(Engine::Time::Scale(), 2.0f);
    RunSeconds(0.15f);
    EXPECT_FALSE(tutor->GetEntity().ActiveSelf());
}

TEST_F(TutorWindowTest, ThreePanelsStepOneTapAtATime) {
    StartWith({"Tutorials/TapToTurn", "Tutorials/Towers", "Tutorials/WayChange"});
    manager->OpenMenu(GameMenuName::Tutor);
    RunSeconds(0.15f);
    struct Step {
        std::vector<bool> shown;
        bool last;
    };
    const std::vector<Step> steps = {
        {{true, false, false}, false},
        {{false, true, false}, false},
        {{false, false, true}, true},
    };
    // Each round checks the page that is up and then taps to leave it, so the third tap closes the
    // window.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tutor->TutorPanelIndex(), static_cast<int>(i));
        EXPECT_EQ(Shown(), steps[i].shown);
        EXPECT_EQ(ButtonPicture(), steps[i].last ? tutor->lastPanelImage : tutor->nextPanelImage);
        EXPECT_EQ(ButtonCaption(), steps[i].last ? "Got it!" : "Next");
        EXPECT_EQ(manager->CurrentMenu(), tutor);
        TapOn(ContinueButton());
        // Called directly while the press is still running. If it counted, a page would be skipped
        // and the next round would find the wrong index.
        tutor->ContinueClick();  // a second tap during the press is the same press
        RunSeconds(0.15f);
    }
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(manager->CurrentMenu(), hud);
    // The last round also clicked twice, so a second return to the heads-up menu would be counted
    // here.
    EXPECT_EQ(hud->opened, 1) << "the window returned once";
    RunSeconds(0.15f);
    EXPECT_FALSE(tutor->GetEntity().ActiveSelf());
}

// The button stays at scale 0 for two seconds, then bounces up to 1, all on unscaled time. A
// second panel is there so that a tap that wrongly got through would show as a page change.
TEST_F(TutorWindowTest, OpenedAutomaticallyTheButtonPopsInAfterTwoSecondsOfTheFrozenGame) {
    StartWith({"Tutorials/Towers", "Tutorials/Shipyards"});
    OpenAutomatically();
    EXPECT_FALSE(tutor->IsHideContinueButton()) << "the opening consumed it";
    EXPECT_FLOAT_EQ(ContinueScale(), 0.0f);
    RunSeconds(0.5f);
    TapOn(ContinueButton());  // where the button will be: nothing there yet
    RunSeconds(0.2f);
    // The tap landed on a button of scale 0 and must have done nothing.
    EXPECT_EQ(tutor->TutorPanelIndex(), 0);
    RunSeconds(1.15f);  // 1.9 s
    EXPECT_FLOAT_EQ(ContinueScale(), 0.0f);
    RunSeconds(0.25f);  // bouncing in
    EXPECT_GT(ContinueScale(), 0.0f);
    RunSeconds(0.4f);  // 2.55 s
    EXPECT_FLOAT_EQ(ContinueScale(), 1.0f);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f) << "all of it while the game is frozen";
    EXPECT_TRUE(tutor->ContinueButtonTween().IsAlive()) << "kept for the next delayed opening";

    // Stepped through and opened again through the info button: no delay.
    TapOn(ContinueButton());
    RunSeconds(0.15f);
    TapOn(ContinueButton());
    RunSeconds(0.3f);
    // Makes sure the window really closed after its two pages; otherwise the opening below would
    // not be a new one.
    ASSERT_EQ(manager->CurrentMenu(), hud);
    manager->OpenMenu(GameMenuName::Tutor);
    // Far shorter than the two-second delay, so a full-sized button here can only mean that the
    // flag did not carry over.
    RunSeconds(0.05f);
    EXPECT_FLOAT_EQ(ContinueScale(), 1.0f);
}

TEST_F(TutorWindowTest, ATapDuringThePopInLeavesTheButtonAtFullSize) {
    StartWith({"Tutorials/Towers", "Tutorials/Shipyards"});
    OpenAutomatically();
    RunSeconds(2.4f);  // the bounce is nearly done; the press will outlast it
    // These two preconditions prove that the tap falls within the pop-in: the button is large
    // enough to hit and its tween is still running. Without them a change of timing would leave
    // the test passing on a plain tap.
    ASSERT_GT(ContinueScale(), 0.3f);
    ASSERT_TRUE(tutor->ContinueButtonTween().IsPlaying());
    TapOn(ContinueButton());
    RunSeconds(1.0f);
    EXPECT_EQ(tutor->TutorPanelIndex(), 1);
    // The press and the pop-in both act on the button's scale. Whichever ends last, it must settle
    // at 1 and not at a size caught halfway.
    EXPECT_FLOAT_EQ(ContinueScale(), 1.0f);
}

TEST_F(TutorWindowTest, ReopeningShowsTheFirstPanelWithItsAnimationFromTheStart) {
    StartWith({"Tutorials/TapToTurn", "Tutorials/Towers"});
    // The cast holds because entry 0 is TapToTurn, a Swipe panel. Its angle is taken before the
    // first opening, as the value a reopening must return to.
    auto* swipe = static_cast<UI::SwipeTutorPanel*>(tutor->TutorPanels()[0]);
    const float start = Roll(*swipe->hex);
    manager->OpenMenu(GameMenuName::Tutor);
    // The turn begins after half a second, so 0.85 s lies inside it and the tile is off its
    // starting angle when the page is left.
    RunSeconds(0.85f);  // mid-turn on unscaled time
    EXPECT_GT(AngleBetween(Roll(*swipe->hex), start), 1.0f);

    TapOn(ContinueButton());
    RunSeconds(0.15f);
    EXPECT_FALSE(swipe->RotateSequance().IsPlaying()) << "a hidden page stands still";
    TapOn(ContinueButton());
    RunSeconds(0.3f);
    ASSERT_EQ(manager->CurrentMenu(), hud);

    manager->OpenMenu(GameMenuName::Tutor);
    EXPECT_EQ(tutor->TutorPanelIndex(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    // No frame has run since the opening, so the old angle must be put back by Show and not by the
    // animation.
    EXPECT_FLOAT_EQ(Roll(*swipe->hex), start);
    EXPECT_TRUE(swipe->RotateSequance().IsPlaying());
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Roll(*swipe->hex), start) << "the turn waits its half second again";
}

TEST_F(TutorWindowTest, EveryLocalizedTextFitsInEveryLanguage) {
    // Every panel the game ships, shown in turn in each language.
    StartWith(ShippedPanels());
    manager->OpenMenu(GameMenuName::Tutor);
    RunSeconds(0.15f);
    const Orvik::Localization::LocaleConfig& table = Localizator::Instance().Config();
    std::vector<const Orvik::Localization::LocaleText*> texts;
    // Takes the texts of the whole canvas, the window's own as well as those of the panel copies,
    // whether or not their page is the one shown.
    for (const auto* text : Find("Canvas").FindAllBelow<Orvik::Localization::LocaleText>()) texts.push_back(text);
    // Guards against a search that finds next to nothing, which would let the loop pass without
    // measuring much.
    ASSERT_GT(texts.size(), 8u);
    for (const auto* text : texts) {
        const Engine::Entity& entity = text->GetEntity();
        const auto bounds = Engine::Ui::ScreenBoundsOf(entity);
        const auto* label = entity.Get<Engine::Text>();
        ASSERT_TRUE(bounds && label) << entity.Name();
        for (const auto language : Orvik::Localization::AllLanguages()) {
            // The words come straight from the table and are only measured; the active language is
            // never switched.
            const std::string* words = table.FindText(text->TextLocale().LocaleId(), language);
            ASSERT_NE(words, nullptr) << text->TextLocale().LocaleId();
            // The headless measure gives half the size a character; the
            // game's font takes up to about 0.62 of it.
            const Engine::Vec2 size = Engine::ApproximateTextSize(label->size, *words);
            // The estimate of 0.5 a character times 1.25 gives 0.625, just above the 0.62 the real
            // font can take. In height a tenth more than the box is accepted.
            EXPECT_LE(size.x * 1.25f, bounds->Width()) << entity.Name() << ": " << *words;
            EXPECT_LE(size.y, bounds->Height() * 1.1f) << entity.Name() << ": " << *words;
        }
    }
}

// ---------------------------------------------------------------------------
// The tutorial at the start of a level in the real level scene.

namespace {

// Plays a level in the real scene, where the level's own start, and not the test, opens the
// window.
class LevelTutorialTest : public TestSupport::LevelFixture {};

}  // namespace

TEST_F(LevelTutorialTest, ALevelNeverWonOpensItsTutorialAndStaysFrozenUntilTheLastPanel) {
    TestSupport::LevelLayout level = TestSupport::StraightRoute(1);
    level.tutorPanels = {"Tutorials/TapToTurn", "Tutorials/Towers"};
    Play({level});
    UI::TutorGameMenu& tutor = TutorMenu();
    Engine::Entity& button = *tutor.continueButton->GetEntity().Parent()->FindChild(TutorWindow::CONTINUE);
    // Taps the button's middle and runs 12 frames, 0.2 s, which is enough for the press to end and
    // the page to change.
    auto tap = [&] {
        const auto bounds = Engine::Ui::ScreenBoundsOf(button);
        ASSERT_TRUE(bounds.has_value());
        headless.Tap(bounds->Center());
        headless.RunFrames(12);
    };
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    // Open from the level's first frame, in its place, the heads-up bars already off.
    EXPECT_TRUE(tutor.GetEntity().ActiveSelf());
    EXPECT_FALSE(Driver()->MenuManager().menus.at(GameMenuName::Main)->GetEntity().ActiveSelf());
    EXPECT_EQ(tutor.windowWrapper->GetTransform().LocalPosition(), Engine::Vec3::Zero());
    EXPECT_TRUE(tutor.TutorPanels()[0]->GetEntity().ActiveSelf());
    // The level has not been won, so the button is held back as in the automatic opening above.
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.0f);
    // Elapsed counts scaled time, so it must stand still while the 150 frames below let the button
    // appear on unscaled time.
    const float gameTime = Engine::Time::Elapsed();
    headless.RunFrames(150);  // 2.5 s and more of unscaled time
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Engine::Time::Elapsed(), gameTime) << "the game has not moved";

    tap();
    EXPECT_TRUE(tutor.TutorPanels()[1]->GetEntity().ActiveSelf());
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    tap();
    // The second tap leaves the last page: the game runs again and the heads-up menu is current at
    // once, while the window gets up to 30 more frames to disappear.
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), Driver()->MenuManager().menus.at(GameMenuName::Main));
    EXPECT_TRUE(headless.RunUntil([&] { return !tutor.GetEntity().ActiveSelf(); }, 30));
}
