// The heads-up counters in the real level scene on the headless backend: the
// turn bars and star panels, the countdown, the frame-rate readout, and the
// ship's power banner and plume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/DrakkarPower.h"
#include "Game/DrakkarPowerUI.h"
#include "Game/RotatedBanner.h"
#include "Game/UI/FPSCounterUI.h"
#include "Game/UI/MoveCounterUI.h"
#include "Game/UI/TurnsCounterUI.h"
#include "Game/WaterPlume.h"
#include "Localization/Localizator.h"
#include "Scenes/Art/SpriteNames.h"
#include "engine/MeshView.h"
#include "engine/Ui.h"
#include "support/LevelFixture.h"

using Orvik::Game::TurnsCounterUI;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

namespace Sprites = Orvik::Scenes::Sprites;

// Enough frames for both bars (2 x 0.1 s) and a panel's bounce (0.25 s).
constexpr int SETTLE_FRAMES = 20;

// Up to the first count the first panel is lit, from there up to the second count the middle one,
// and above it the last. With 5 and 10, a count of 3 lights panel 0, 6 and 10 light panel 1, and
// 11 lights panel 2.
LevelLayout Thresholds(int high, int normal) {
    LevelLayout level = StraightRoute(1);
    level.highTurnCount = high;
    level.normalTurnCount = normal;
    return level;
}

// Tests either feed a count straight to the turns display or play the level, then read what the
// widgets show. Play has to come first, since the helpers look the widgets up in the active scene
// on each call.
class Counters : public TestSupport::LevelFixture {
protected:
    static Engine::Entity& Named(const std::string& path) {
        Engine::Entity* entity = Engine::Scenes::Active().Find(path);
        EXPECT_NE(entity, nullptr) << path;
        return *entity;
    }
    static TurnsCounterUI& TurnsUI() { return *Named("Menus/Main/Safe/Top").Get<TurnsCounterUI>(); }
    static Engine::Text& Countdown() { return *Named("Counters/Safe/Countdown").Get<Engine::Text>(); }
    static Orvik::Game::RotatedBanner& PowerBanner() {
        return *Ship().GetEntity().FindChild("PowerBanner")->Get<Orvik::Game::RotatedBanner>();
    }

    // What the bars and panels show once they have settled.
    struct Shown {
        float highFill;
        float midFill;
        int panel;
    };
    // Reads the widgets after the animations have had time to finish; 20 frames are a third of a
    // second. Reading right after a new count would catch the bars on their way.
    Shown Settle() {
        headless.RunFrames(SETTLE_FRAMES);
        TurnsCounterUI& ui = TurnsUI();
        return {ui.highBar->FillAmount(), ui.midBar->FillAmount(), ui.StarPanelIndex()};
    }
    // Exactly one panel wears the highlight and stands scaled up: `panel`.
    static void ExpectHighlighted(int panel) {
        TurnsCounterUI& ui = TurnsUI();
        for (int i = 0; i < TurnsCounterUI::PANEL_COUNT; ++i) {
            SCOPED_TRACE(i);
            // The sprite and the scale are both checked on every panel, so a panel that lost its
            // highlight but stayed enlarged, or the reverse, fails too.
            const bool lit = i == panel;
            EXPECT_EQ(ui.starPanelsImage[i]->sprite, lit ? Sprites::STAR_PANEL_HIGHLIGHT : Sprites::STAR_PANEL);
            EXPECT_NEAR(ui.starPanels[i]->GetTransform().LocalScale().x, lit ? TurnsCounterUI::HIGHLIGHT_SCALE : 1.0f,
                        1e-4f);
        }
    }
};

}  // namespace

TEST_F(Counters, TheBarsAndPanelsFollowTheTurnsAcrossBothThresholds) {
    Play({Thresholds(5, 10)});
    struct Case {
        int turns;
        // Expected share of turns left before the first threshold is passed, (high + 1 - turns) /
        // (high + 1). With 5, a count of 3 gives 3 / 6 = 0.5, and 6 gives 0.
        float highFill;
        // Expected share left of the middle range, (normal + 1 - turns) / (normal - high), held
        // between 0 and 1. With 5 and 10, a count of 8 gives 3 / 5 = 0.6, 10 gives 1 / 5 = 0.2,
        // and 3 would give 8 / 5 and stays at 1.
        float midFill;
        int panel;
    };
    // In this order, so every step animates from the one before; the last two
    // go past the thresholds and back to a restart's 0.
    const Case cases[] = {{0, 1, 1, 0},  {3, 0.5f, 1, 0}, {6, 0, 1, 1},  {8, 0, 0.6f, 1},
                          {11, 0, 0, 2}, {15, 0, 0, 2},   {10, 0, 0.2f, 1}, {0, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        // The count goes straight to the display, without turning a tile. The number changes
        // within the call, so it is checked before any frame runs, while the bars and panels need
        // the settling time.
        TurnsUI().TurnsValueChanged(c.turns);
        EXPECT_EQ(TurnsUI().turnsText->text, std::to_string(c.turns));
        const Shown shown = Settle();
        EXPECT_NEAR(shown.highFill, c.highFill, 1e-4f);
        EXPECT_NEAR(shown.midFill, c.midFill, 1e-4f);
        EXPECT_EQ(shown.panel, c.panel);
        ExpectHighlighted(c.panel);
    }
}

// The name comes with the first frame and follows a change of language.
TEST_F(Counters, TheTopBarNamesTheLevelsLocation) {
    Play({StraightRoute(1)});  // the fixture's catalogue has one location, the fjord
    headless.RunFrames(1);
    const Engine::Text& name = *Named("Menus/Main/Safe/Top/Location").Get<Engine::Text>();
    EXPECT_TRUE(name.GetEntity().ActiveInHierarchy());
    EXPECT_EQ(name.text, "Quiet Fjord");
    Orvik::Localization::Localizator::Instance().SetLanguage(Orvik::Localization::Languages::Rus);
    // The label may take the new language on the next frame, so the text is not checked before one
    // has run.
    headless.RunFrames(1);
    EXPECT_EQ(name.text, "Тихий фьорд");
}

TEST_F(Counters, TheHighBarDrainsFirstAndTheMiddleBarRefillsFirst) {
    Play({Thresholds(5, 10)});
    headless.RunFrames(SETTLE_FRAMES);
    TurnsCounterUI& ui = TurnsUI();
    // From 0 to 11 both bars have to empty, one after the other. Five frames are about 0.083 s,
    // still within the first bar's 0.1 s, so the middle bar must be exactly full.
    ui.TurnsValueChanged(11);
    headless.RunFrames(5);  // inside the first half of the sequence
    EXPECT_LT(ui.highBar->FillAmount(), 0.9f);
    EXPECT_EQ(ui.midBar->FillAmount(), 1.0f);
    headless.RunFrames(SETTLE_FRAMES);

    // On the way back the order is reversed: the middle bar fills while the upper one is still
    // exactly 0. The two bars thus move like one long gauge.
    ui.TurnsValueChanged(0);
    headless.RunFrames(5);
    EXPECT_GT(ui.midBar->FillAmount(), 0.1f);
    EXPECT_EQ(ui.highBar->FillAmount(), 0.0f);

    // A count that comes while the bars still move takes over: the bars end
    // at its values, not at the older sequence's.
    ui.TurnsValueChanged(11);
    headless.RunFrames(2);
    ui.TurnsValueChanged(0);
    // If the interrupted drain kept running beside the refill, it would go on writing its own
    // values and could leave a bar short of 1. The exact comparison catches that.
    const Shown shown = Settle();
    EXPECT_EQ(shown.highFill, 1.0f);
    EXPECT_EQ(shown.midFill, 1.0f);
}

TEST_F(Counters, TheFirstFrameAlreadyShowsTheStartingCount) {
    Play({Thresholds(2, 4)});
    // A single frame leaves no time for an animation, so the starting values have to be set
    // directly. The highlight check below also requires the first panel at its full scale already,
    // without a bounce.
    headless.RunFrames(1);
    TurnsCounterUI& ui = TurnsUI();
    EXPECT_EQ(ui.StarPanelIndex(), 0);
    EXPECT_EQ(ui.turnsText->text, "0");
    EXPECT_FALSE(ui.levelText->text.empty());
    EXPECT_NEAR(ui.highBar->FillAmount(), TurnsCounterUI::HighFill(0, ui.GeneralData()), 1e-4f);
    EXPECT_NEAR(ui.midBar->FillAmount(), 1.0f, 1e-4f);
    ExpectHighlighted(0);
}

TEST_F(Counters, WithoutATwoStarRangeTheMiddleBarIsFullUpToTheCountAndEmptyAbove) {
    // Equal thresholds make the middle range normal - high = 0, which cannot be divided by. The
    // upper bar still follows its usual rule: a count of 3 gives 1 / 4 = 0.25.
    Play({Thresholds(3, 3)});
    struct Case {
        int turns;
        float highFill;
        float midFill;
        int panel;
    };
    // From 3 to 4 the highlight jumps from panel 0 to panel 2, because no count falls in the
    // middle range. The final 2 checks that the way back works as well.
    const Case cases[] = {{0, 1, 1, 0}, {3, 0.25f, 1, 0}, {4, 0, 0, 2}, {9, 0, 0, 2}, {2, 0.5f, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        TurnsUI().TurnsValueChanged(c.turns);
        const Shown shown = Settle();
        EXPECT_NEAR(shown.highFill, c.highFill, 1e-4f);
        // A NaN is unequal to every number, so it would fail here whatever the expected fill.
        EXPECT_EQ(shown.midFill, c.midFill) << "a number, not the remains of a division by zero";
        EXPECT_EQ(shown.panel, c.panel);
    }
}

TEST_F(Counters, TheCounterShowsTheLevelsNumberAndFollowsItsTurnCounter) {
    LevelLayout second = StraightRoute(1);
    // A tile beside the route gives the test something to turn without disturbing the straight row
    // the ship sails along.
    second.tiles.push_back({{0, 1}, "straight", 0});
    // With a first threshold of 0 a single turn is enough to leave panel 0, and the second
    // threshold of 1 keeps that turn on panel 1.
    second.highTurnCount = 0;
    second.normalTurnCount = 1;
    Play({StraightRoute(1), second}, Group::B, 1);
    headless.RunFrames(1);
    TurnsCounterUI& ui = TurnsUI();
    // The level is played by its index, 1, and shown counting from one, hence 2.
    EXPECT_EQ(ui.levelText->text, "2");
    StartTurn({0, 1});
    EXPECT_EQ(ui.turnsText->text, "1");
    EXPECT_EQ(ui.StarPanelIndex(), 1);
    Driver()->ResetLevel();
    EXPECT_EQ(ui.turnsText->text, "0");
    EXPECT_EQ(ui.StarPanelIndex(), 0);
}

// With no catalogue entry to read, the thresholds shown must be those of the level the driver is
// playing, and the level number falls back to 1.
TEST_F(Counters, ALevelWithoutACatalogueEntryCountsByTheLevelItPlays) {
    Play({StraightRoute(1)}, Group::B, NO_ENTRY);
    headless.RunFrames(1);
    const Orvik::Levels::GeneralLevelData& shown = TurnsUI().GeneralData();
    const Orvik::Levels::GeneralLevelData played = Driver()->CurrentLevel().data.general;
    EXPECT_EQ(shown.highTurnCount, played.highTurnCount);
    EXPECT_EQ(shown.normalTurnCount, played.normalTurnCount);
    EXPECT_EQ(TurnsUI().levelText->text, "1");
}

TEST_F(Counters, TheCountdownPulsesEachSecondAndHidesWhenTheShipSetsOff) {
    // The extra tile lies off the route, so turning it starts the countdown while the ship's way
    // stays open and the voyage can begin at 0.
    LevelLayout level = StraightRoute(1);
    level.tiles.push_back({{0, 1}, "straight", 0});
    Play({level}, Group::A);
    Engine::Text& text = Countdown();
    Engine::Transform& object = text.GetTransform();
    EXPECT_FALSE(text.IsSwitchedOn()) << "hidden before the first turn";

    StartTurn({0, 1});
    EXPECT_TRUE(text.IsSwitchedOn());
    EXPECT_EQ(text.text, "3");
    // Six frames reach the top of the pulse. The eight that follow bring the total to 14, about
    // 0.23 s, by which time the scale is back at 1 and well before the next number.
    headless.RunFrames(6);  // 0.1 s out
    EXPECT_GT(object.LocalScale().x, 1.08f);
    headless.RunFrames(8);  // and back
    EXPECT_NEAR(object.LocalScale().x, 1.0f, 1e-4f);

    // The wait ends on the frame the number changes. One more frame is run before the scale is
    // checked, since a pulse that has just begun may still stand at 1.
    ASSERT_TRUE(headless.RunUntil([&] { return text.text == "2"; }, 90));
    headless.RunFrames(1);
    EXPECT_GT(object.LocalScale().x, 1.0f) << "every number pulses";

    // 150 frames are 2.5 s, enough for the two seconds left on the 2 and the 1.
    ASSERT_TRUE(headless.RunUntil([] { return Voyage().IsMove(); }, 150));
    EXPECT_FALSE(text.IsSwitchedOn()) << "0 hides the number";
    // A pulse is at its largest after about six frames, so eight frames checked one by one would
    // show it if hiding the number had started one.
    for (int i = 0; i < 8; ++i) {
        headless.RunFrames(1);
        EXPECT_EQ(object.LocalScale().x, 1.0f) << "and does not pulse";
    }
}

TEST_F(Counters, ARestartDuringTheCountdownHidesIt) {
    LevelLayout level = StraightRoute(1);
    level.tiles.push_back({{0, 1}, "straight", 0});
    Play({level}, Group::A);
    StartTurn({0, 1});
    // Half a second in, the 3 is still showing, so the restart comes in the middle of a running
    // countdown.
    headless.RunFrames(30);
    ASSERT_TRUE(Countdown().IsSwitchedOn());
    Driver()->ResetLevel();
    EXPECT_FALSE(Countdown().IsSwitchedOn());
    // Two seconds are long enough for a countdown that was still running to reach its next number
    // and switch the text on again.
    headless.RunFrames(120);
    EXPECT_FALSE(Countdown().IsSwitchedOn()) << "no countdown runs after the restart";
}

TEST_F(Counters, TheFrameRateReadoutChangesEveryTenFramesAndStopsAt99) {
    Play({StraightRoute(1)});
    // Frame i runs at 20 + i frames a second, so every ten frames in a row
    // have a different mean (n + 4.5) and the readout must change each time.
    int frame = 0;
    // The counter is captured by reference, so each call uses the current frame's number. The loop
    // below has to reuse this variable; one of its own would leave the rate stuck at 20.
    const auto rate = [&frame] { return 20.0f + static_cast<float>(frame); };
    headless.SetFrameTime(1.0f / rate());
    headless.RunFrames(1);
    Engine::Entity& readout = Engine::Scenes::Active().CreateEntity("Readout");
    Engine::Text& text = readout.Add<Engine::Text>();
    auto& counter = readout.Add<Orvik::Game::FPSCounterUI>();
    EXPECT_EQ(text.text, "0") << "the first frame shows 0";

    std::vector<int> changedAt;
    std::vector<std::string> shown;
    std::string last = text.text;
    for (frame = 1; frame <= 40; ++frame) {
        headless.SetFrameTime(1.0f / rate());
        headless.RunFrames(1);
        if (text.text != last) {
            changedAt.push_back(frame);
            shown.push_back(text.text);
            last = text.text;
        }
    }
    // Two gaps are needed for the comparison to mean something, and 40 frames with a change every
    // ten give at least three changes.
    ASSERT_GE(changedAt.size(), 3u);
    for (std::size_t i = 1; i < changedAt.size(); ++i) {
        // The gaps are compared rather than the frame numbers, so the test does not depend on
        // which frame the first group of ten begins with.
        EXPECT_EQ(changedAt[i] - changedAt[i - 1], 10);
        // Ten frames on, each of the ten rates is 10 higher.
        EXPECT_EQ(std::stoi(shown[i]) - std::stoi(shown[i - 1]), 10);
    }

    headless.SetFrameTime(1.0f / 240.0f);
    // Twenty frames contain a whole group of ten at the new rate wherever the current group
    // stands, so the last reading is not mixed with slower frames. Its mean of 240 is shown as 99.
    headless.RunFrames(20);
    EXPECT_EQ(text.text, "99");

    // Switching the entity off stops the count, and switching it on starts a new one from 0 at
    // once, before any frame has run.
    readout.SetActive(false);
    EXPECT_FALSE(counter.IsCounting());
    readout.SetActive(true);
    EXPECT_TRUE(counter.IsCounting());
    EXPECT_EQ(text.text, "0") << "switched on again, it starts over";
}

// The entity is given no Text on purpose: the counter has nowhere to write, so it must not count,
// and the frames must pass without touching a missing text.
TEST_F(Counters, TheFrameRateReadoutWithoutATextDoesNothing) {
    Play({StraightRoute(1)});
    Engine::Entity& readout = Engine::Scenes::Active().CreateEntity("Readout");
    auto& counter = readout.Add<Orvik::Game::FPSCounterUI>();
    headless.RunFrames(2);
    EXPECT_FALSE(counter.IsCounting());
}

TEST_F(Counters, ThePowerBannerFollowsThePowerAndHidesWhereNoContentActsOnIt) {
    LevelLayout noContent = StraightRoute(2);
    LevelLayout shipyard = StraightRoute(2);
    shipyard.tiles[1].content = "Shipyard";
    shipyard.tiles[1].power = 1;
    struct Case {
        int level;
        bool shown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.level);
        Play({noContent, shipyard}, Group::B, c.level);
        // The second round starts from a restart instead of a fresh level, so it shows that the
        // reset neither reveals the banner where it should be hidden nor leaves the power at 2.
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            PressRewind();
            headless.RunFrames(2);
            Orvik::Game::RotatedBanner& banner = PowerBanner();
            EXPECT_EQ(banner.GetEntity().ActiveInHierarchy(), c.shown);
            EXPECT_EQ(banner.Icon(), "Banner/Power");
            // The text is kept up to date even while the banner is hidden. The start value is 1 in
            // both levels, also after the restart.
            EXPECT_EQ(banner.ValueText(), "1");
            if (c.shown) {
                // The ship has to sail to the shipyard, which raises the power from 1 to 2. The
                // banner is read on that same frame, so it must follow the change without delay.
                ASSERT_TRUE(headless.RunUntil([] { return Driver()->DrakkarPower().Value() == 2; }, 600));
                EXPECT_EQ(banner.ValueText(), "2");
            } else {
                // Without content on the route the power gives the banner no reason to appear, so
                // after two seconds of sailing it must still be switched off itself, not just
                // through a parent.
                headless.RunFrames(120);
                EXPECT_FALSE(banner.GetEntity().ActiveSelf());
            }
            Driver()->ResetLevel();  // the second attempt starts from the restart
        }
    }
}

TEST_F(Counters, ThePlumeKnowsWhereTheShipIs) {
    Play({StraightRoute(2)});
    PressRewind();
    // Lets the ship get under way, so that a position stored once at the start would no longer
    // match.
    headless.RunFrames(40);
    Engine::Entity& ship = Ship().GetEntity();
    Engine::MeshView* plume = ship.FindChild("Plume")->Get<Engine::MeshView>();
    ASSERT_NE(plume, nullptr);
    // The comparison is exact, so the plume has to receive the position after the ship's move in
    // the same frame; a value one frame old would differ while the ship sails.
    EXPECT_EQ(plume->GetVectorProperty(Orvik::Game::WaterPlume::START_POSITION),
              Engine::Vec4(ship.GetTransform().WorldPosition(), 0.0f));
}

// Thresholds and powers at the ends of int (a level the game trusts without
// the structural rules) keep the bars and the power defined.
TEST(CountersAtTheEnds, ThresholdsAndPowerDoNotOverflow) {
    constexpr int MAX = 2147483647;
    constexpr int MIN = -MAX - 1;
    Orvik::Levels::GeneralLevelData general;
    // The width of this range, MAX - MIN, is 4294967295 and does not fit in an int, nor does MAX +
    // 1. The fill must still come out between 0 and 1 at both ends and in between.
    general.highTurnCount = MIN;
    general.normalTurnCount = MAX;
    for (int value : {MIN, 0, MAX}) {
        const float fill = Orvik::Game::TurnsCounterUI::MidFill(value, general);
        EXPECT_GE(fill, 0.0f);
        EXPECT_LE(fill, 1.0f);
    }
    // Both thresholds are now MAX, so the middle range is empty. A count equal to them is not
    // above them, and the bar stays full, as with equal small thresholds.
    general.highTurnCount = MAX;
    EXPECT_FLOAT_EQ(Orvik::Game::TurnsCounterUI::MidFill(MAX, general), 1.0f);

    // The power stops at the ends of int instead of wrapping: one more than MAX stays MAX, and one
    // less than MIN stays MIN.
    Orvik::Game::DrakkarPower high(MAX);
    high.Increment();
    EXPECT_EQ(high.Value(), MAX);
    Orvik::Game::DrakkarPower low(MIN);
    low.Decrement();
    EXPECT_EQ(low.Value(), MIN);
}
