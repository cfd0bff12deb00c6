/*
 * Opens the main menu's level map on the headless platform with a chosen set of stars, then taps,
 * drags, scrolls and leaves it as a player would. OpenLevels comes before StartMenu, since the map
 * picks and focuses its level from the progression as the menu starts. Touches, keys and wheel
 * turns take effect as frames run, so the checks follow calls that run frames or seconds. The
 * state most tests share is the x of the map's content: focus, drags, glides and keys all move it
 * between the MinPoint and MaxPoint markers. Selection is checked on the map, on its buttons and
 * in the progression, which have to agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Game/GameBehaviour.h"
#include "Global/LevelsManager.h"
#include "Menus/LevelsMap.h"
#include "Menus/MapLevel.h"
#include "Menus/MapScrolling.h"
#include "Scenes/LevelScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/ScriptRunner.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/SoundLibrary.h"
#include "engine/Entity.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "support/MainMenuFixture.h"
#include "support/ScriptHost.h"

using Orvik::Global::LevelCoordination;
using Orvik::Menus::LevelsMap;
using Orvik::Menus::MapLevel;
using Orvik::Menus::MapScrolling;
using Orvik::Scenes::SoundLibrary;

namespace {

// Finds everything by entity path at the moment of the call, so a helper reads the present state
// of the menu, also after the scene has been left and opened again.
class LevelMapTest : public TestSupport::MainMenuFixture {
protected:
    // Takes the one-based numbers of the entity names, while LevelCoordination counts from zero:
    // Button(1, 4) ends in "Level 1-4" and belongs to the coordinates {0, 3}.
    static std::string Button(int location, int level) {
        return std::string(MAP) + "/Content/Level " + std::to_string(location) + "-" + std::to_string(level);
    }
    LevelsMap& Map() { return Get<LevelsMap>(MAP); }
    MapScrolling& Scrolling() { return Get<MapScrolling>(MAP); }
    MapLevel& Level(int location, int level) { return Get<MapLevel>(Button(location, level)); }
    float ContentX() { return Get<Engine::UiRect>(std::string(MAP) + "/Content").anchoredPosition.x; }
    float MinX() { return Get<Engine::UiRect>(std::string(MAP) + "/MinPoint").anchoredPosition.x; }
    float MaxX() { return Get<Engine::UiRect>(std::string(MAP) + "/MaxPoint").anchoredPosition.x; }
    // Where the map content stands when `button` is focused.
    float FocusOf(int location, int level) {
        // The content moves against the button's own offset: a button at x 600 asks for the
        // content at -600, and with MinX at -500 the clamp leaves it at -500. MinX must not exceed
        // MaxX, or std::clamp is undefined.
        return std::clamp(-Get<Engine::UiRect>(Button(location, level)).anchoredPosition.x, MinX(), MaxX());
    }
    // A point of the map that is not over any UI element: the strip above
    // the buttons, where only the location titles (texts) lie.
    Engine::Vec2 FreePoint() {
        // Screen y grows upward here, so max.y - 30 lies 30 pixels below the map's top edge.
        const auto bounds = Engine::Ui::ScreenBoundsOf(Find(MAP));
        EXPECT_TRUE(bounds.has_value());
        const Engine::Vec2 point{bounds->Center().x, bounds->max.y - 30};
        // The drag tests rely on this point: a button moved into the strip would turn their free
        // drags into drags that begin on a button, so the check names that cause here.
        EXPECT_EQ(Engine::Ui::ElementAt(point), nullptr);
        return point;
    }
    // Players of these tests: levels 1-4 of the first location open with
    // 3, 2, 1 and 1 stars (7 in all).
    void StartWithFourLevels() {
        // Level 5 stays locked although level 4 is won, because it needs 10 stars and 3 + 2 + 1 +
        // 1 gives 7. That makes 1-4 the last open level, the one the map selects by itself.
        OpenLevels({3, 2, 1, 1});
        StartMenu();
    }
};

}  // namespace

TEST_F(LevelMapTest, SelectsTheLastOpenLevelAndFocusesIt) {
    StartWithFourLevels();
    ASSERT_EQ(Map().SelectedLevel(), &Level(1, 4));
    EXPECT_TRUE(Level(1, 4).IsSelected());
    EXPECT_EQ(Get<Engine::Image>(Button(1, 4)).sprite, Level(1, 4).selectedBackground);
    EXPECT_EQ(Progression().SelectedLevel().locate, (LevelCoordination{0, 3}));
    EXPECT_NE(Progression().SelectedLevel().levelData, nullptr);
    // Checked before more time runs: the content has to stand at its focus as soon as the menu is
    // open, whereas the button's size below is given 0.6 s to settle.
    EXPECT_FLOAT_EQ(ContentX(), FocusOf(1, 4));
    RunSeconds(0.6f);
    EXPECT_NEAR(Find(Button(1, 4)).GetTransform().LocalScale().x, MapLevel::SELECTED_SCALE, 1e-4f);
    EXPECT_NEAR(Find(Button(1, 3)).GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(LevelMapTest, TheProgressionsSelectionWinsWhenTheMenuComesBack) {
    OpenLevels({3, 2, 1, 1});
    // As after playing level 2 and going home.
    Progression().SetSelectedLevel(Progression().GetLevel({0, 1}));
    // The selection has to be in the progression before the menu starts, because the map reads it
    // then. Without it the map would fall back to the last open level, 1-4.
    StartMenu();
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 2));
    EXPECT_FALSE(Level(1, 4).IsSelected());
    // 1-4 is still the last open level, so its default sprite shows that the map did not select it
    // first and then leave it marked.
    EXPECT_EQ(Get<Engine::Image>(Button(1, 4)).sprite, Level(1, 4).defaultBackground);
    EXPECT_EQ(Progression().SelectedLevel().locate, (LevelCoordination{0, 1}));
    EXPECT_FLOAT_EQ(ContentX(), FocusOf(1, 2));
}

TEST_F(LevelMapTest, ButtonsShowNumbersStarsLocksAndStarHints) {
    StartWithFourLevels();
    const struct {
        int location, level;
        bool open;
        // Left empty for locked levels: their stars container is expected to be off, and the
        // single images are compared for open levels alone.
        std::array<bool, 3> stars;
        const char* hint;  // nullptr: no hint shown
    } cases[] = {
        {1, 1, true, {true, true, true}, nullptr},
        {1, 2, true, {true, true, false}, nullptr},
        {1, 3, true, {true, false, false}, nullptr},
        {1, 5, false, {}, "7/10"},   // needs 10 stars, the player has 7
        {1, 6, false, {}, nullptr},  // locked, opens without stars
        {2, 1, false, {}, nullptr},
        {2, 2, false, {}, "7/20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Button(c.location, c.level));
        MapLevel& button = Level(c.location, c.level);
        EXPECT_EQ(button.IsOpen(), c.open);
        EXPECT_EQ(button.Coordination(), (LevelCoordination{c.location - 1, c.level - 1}));
        EXPECT_EQ(button.levelNumberText->IsEnabled(), c.open);
        EXPECT_EQ(button.starsContainer->ActiveSelf(), c.open);
        if (c.open) {
            EXPECT_EQ(button.levelNumberText->text, std::to_string(c.level));
            // The container being on says nothing about the single stars, so the three images are
            // compared one by one: two stars means on, on, off.
            for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(button.starsImages[k]->IsEnabled(), c.stars[k]) << k;
        } else {
            EXPECT_EQ(button.backgroundImage->sprite, button.closedBackground);
        }
        // Checked in both directions, so a level that opens without stars, such as 1-6, fails the
        // test if it shows an empty or leftover hint.
        EXPECT_EQ(button.openInfoContainer->ActiveSelf(), c.hint != nullptr);
        // An open level won shows its best; the players here won each with no turns.
        EXPECT_EQ(button.bestText->GetEntity().ActiveSelf(), c.open);
        if (c.open) {
            EXPECT_EQ(button.bestText->text, "Best: 0");
        }
        if (c.hint) {
            EXPECT_EQ(button.openInfoText->text, c.hint);
        }
    }
}

TEST_F(LevelMapTest, TheMapShowsTheStarsCollectedOfAll) {
    StartWithFourLevels();
    ASSERT_NE(Map().starsTotalText, nullptr);
    // The total is counted from the map's own locations at three stars a level, so the test holds
    // when the catalogue grows: nine levels would give "7/27".
    std::size_t levels = 0;
    for (const auto& location : Map().locations) levels += location.levels.size();
    EXPECT_EQ(Map().starsTotalText->text, "7/" + std::to_string(levels * 3));
}

TEST_F(LevelMapTest, ALockedLevelShakesKnocksAndSaysWhatOpensIt) {
    StartWithFourLevels();
    // With reduced motion the knock and the line say it all, without the shake.
    const struct {
        int location, level;
        const char* line;
        bool reducedMotion;
    } cases[] = {
        {1, 5, "10 stars open this level: you have 7", false},
        {1, 6, "Win the level before it first", false},
        {1, 5, "10 stars open this level: you have 7", true},
    };
    EXPECT_FALSE(Map().lockedMessage->GetEntity().ActiveInHierarchy()) << "nothing to say before a tap";
    // Heard counts from the start of the test, so the expected number runs on through the cases:
    // 1, 2, 3. A tap that knocks twice or not at all fails in its own case.
    std::size_t knocks = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(Button(c.location, c.level) + (c.reducedMotion ? " with reduced motion" : ""));
        // Set before the tap, so that the refusal begins under the setting of its case. The third
        // case repeats the first level with the setting changed, which leaves reduced motion as
        // the one difference.
        runtime.Time().SetReducedMotion(c.reducedMotion);
        TapOn(Button(c.location, c.level));
        EXPECT_EQ(Heard(SoundLibrary::LOCKED), ++knocks);
        EXPECT_TRUE(Map().lockedMessage->GetEntity().ActiveInHierarchy());
        EXPECT_EQ(Map().lockedMessage->text, c.line);
        headless.RunFrames(3);
        // Compares two truths: the button is off its place exactly when motion is not reduced.
        // Three frames after the tap the shake is under way and not yet over.
        EXPECT_EQ(Find(Button(c.location, c.level)).GetTransform().LocalPosition().x != 0.0f, !c.reducedMotion)
            << "it shakes";
        RunSeconds(MapLevel::REFUSE_TIME);
        EXPECT_NEAR(Find(Button(c.location, c.level)).GetTransform().LocalPosition().x, 0.0f, 1e-3f)
            << "and comes to rest where it stood";
    }
    EXPECT_EQ(Heard(SoundLibrary::TAP), 0u) << "no selection sound";
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 4));
    // The wait starts after the last tap and its REFUSE_TIME, so it is longer than the message's
    // time and the line must be gone whichever case showed it last.
    RunSeconds(LevelsMap::LOCKED_MESSAGE_TIME);
    EXPECT_FALSE(Map().lockedMessage->GetEntity().ActiveInHierarchy()) << "the line goes after a while";
}

TEST_F(LevelMapTest, TapsSelectOpenLevelsAndIgnoreLockedAndSelectedOnes) {
    StartWithFourLevels();
    // Neither tap may change the selection or play the selection sound. They are checked together,
    // before the first tap that does both, so the count of 1 below belongs to that tap alone.
    TapOn(Button(1, 5));  // locked
    TapOn(Button(1, 4));  // selected already
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 4));
    EXPECT_EQ(Heard(SoundLibrary::TAP), 0u);

    TapOn(Button(1, 2));
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 2));
    EXPECT_TRUE(Level(1, 2).IsSelected());
    EXPECT_FALSE(Level(1, 4).IsSelected());
    EXPECT_EQ(Get<Engine::Image>(Button(1, 4)).sprite, Level(1, 4).defaultBackground);
    EXPECT_EQ(Progression().SelectedLevel().locate, (LevelCoordination{0, 1}));
    EXPECT_EQ(Heard(SoundLibrary::TAP), 1u);
    // Time for both size changes, the old button back to 1 and the new one up to SELECTED_SCALE.
    RunSeconds(0.6f);
    EXPECT_NEAR(Find(Button(1, 4)).GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Find(Button(1, 2)).GetTransform().LocalScale().x, MapLevel::SELECTED_SCALE, 1e-4f);

    // Showing the map again (back from a window) keeps the one selection.
    OpenWindow("SettingsButton", SETTINGS);
    TapOn(std::string(SETTINGS) + "/Window/Content/Back");
    RunUntilOpen(MAIN, 1);
    // A tap handler added again by the second showing would play the sound twice here and make the
    // count 3 instead of 2.
    TapOn(Button(1, 3));
    EXPECT_EQ(Heard(SoundLibrary::TAP), 2u) << "one tap, one sound, however often the map was shown";
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 3));
}

TEST_F(LevelMapTest, ADragMovesTheMapAndItGlidesOnBetweenTheMarkers) {
    // Set before the menu starts, so the layout is made for this width. With a width of 1000 and a
    // speed of 500, a pixel of finger movement is half a unit of content: 100 pixels give 50
    // units.
    headless.SetScreenSize({1000, 1920});
    StartWithFourLevels();
    Scrolling().scrollSpeed = 500;
    const float factor = Scrolling().inertialFactor;
    // The glide loses force * factor * dt a frame, so with a factor of zero it would not slow down
    // and the loop below would run to its limit of 600 frames.
    ASSERT_GT(factor, 0.0f);
    const float start = ContentX();
    const Engine::Vec2 from = FreePoint();

    headless.Drag({from, from + Engine::Vec2{100, 0}});
    headless.RunFrames(2);  // down, then 100 pixels to the right
    EXPECT_TRUE(Scrolling().IsScrolling());
    EXPECT_NEAR(ContentX(), start + 50, 1e-3f) << "100 of 1000 pixels at speed 500";

    // The release glides on from 50 units a frame, slowing down, and stops at the marker.
    float expected = ContentX();
    float force = 50;
    const float dt = 1.0f / 60.0f;
    int frames = 0;
    // Repeats the glide step by step beside the real one. The order matters: the content moves by
    // the present force first and the force shrinks afterwards, so the first frame moves the full
    // 50 units. The clamp applies to the position and not to the force, which goes on fading at
    // the marker.
    while (std::fabs(force) > MapScrolling::MIN_INERTIA && frames < 600) {
        headless.RunFrames(1);
        expected = std::clamp(expected + force, MinX(), MaxX());
        force -= force * factor * dt;
        ++frames;
        ASSERT_NEAR(ContentX(), expected, 1e-2f) << "frame " << frames;
        ASSERT_LE(ContentX(), MaxX());
        ASSERT_NEAR(Scrolling().InertialForce(), force, 1e-3f);
    }
    EXPECT_FALSE(Scrolling().IsScrolling());
    // Unclamped, the steps would add up to nearly 50 / (factor * dt), or 3000 / factor units,
    // which has to be more than the way to MaxX for the glide to end there.
    EXPECT_FLOAT_EQ(ContentX(), MaxX()) << "a long glide ends at the marker";
}

TEST_F(LevelMapTest, ATouchWithoutMovementAddsNoGlide) {
    StartWithFourLevels();
    const Engine::Vec2 from = FreePoint();
    headless.Drag({from, from + Engine::Vec2{-30, 0}});
    headless.RunFrames(3);
    // The first drag's glide must have died down, or its last movement would be taken for one
    // caused by the tap that follows.
    ASSERT_TRUE(headless.RunUntil([&] { return std::fabs(Scrolling().InertialForce()) <= MapScrolling::MIN_INERTIA; },
                                  600));
    headless.RunFrames(1);
    const float rest = ContentX();
    // At the marker the clamp would hide a leftward glide, so the content has to rest short of it
    // for the last check to mean anything.
    ASSERT_GT(rest, MinX()) << "the glide stopped short of the marker";

    headless.Tap(from);
    headless.RunFrames(30);
    EXPECT_FLOAT_EQ(ContentX(), rest);
    // The previous drag moved by 30 pixels. If that movement were still remembered when the tap is
    // released, it would start another glide.
    EXPECT_EQ(Scrolling().LastDelta(), 0.0f);
}

TEST_F(LevelMapTest, ADragThatBeginsOnALevelButtonScrollsWithoutTappingIt) {
    StartWithFourLevels();
    const float start = ContentX();
    const float width = static_cast<float>(headless.ScreenSize().x);
    // Units of content for a pixel of finger movement, the factor by which the drags below are
    // turned into expected positions.
    const float scale = Scrolling().scrollSpeed / width;
    Engine::Vec2 onButton = CenterOf(Button(1, 3));
    headless.Drag({onButton, onButton + Engine::Vec2{-150, 0}, onButton + Engine::Vec2{-300, 0}});
    headless.RunFrames(3);
    // The full 300 pixels count, including the stretch travelled before the drag was told from a
    // tap.
    EXPECT_NEAR(ContentX(), start - 300 * scale, 1e-2f) << "the map follows the finger from where it began";
    headless.RunFrames(60);
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 4)) << "the release is no tap";
    EXPECT_EQ(Heard(SoundLibrary::TAP), 0u);

    // A finger that wobbles less than the threshold still taps the level.
    ASSERT_TRUE(headless.RunUntil([&] { return std::fabs(Scrolling().InertialForce()) <= MapScrolling::MIN_INERTIA; },
                                  600));
    const float rest = ContentX();
    // Looked up again, because the button has moved along with the map since the first drag.
    onButton = CenterOf(Button(1, 2));
    // DRAG_THRESHOLD is a share of the screen's width, and half of it stays clearly on the side of
    // a tap.
    const float wobble = MapScrolling::DRAG_THRESHOLD * width * 0.5f;
    headless.Drag({onButton, onButton + Engine::Vec2{wobble, 0}});
    headless.RunFrames(3);
    // This also shows that a tap selects a level without moving the map to its focus.
    EXPECT_FLOAT_EQ(ContentX(), rest);
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 2));

    // A drag that begins on a button outside the map leaves the map alone.
    const Engine::Vec2 onPlay = CenterOf(std::string(MAIN) + "/Play");
    headless.Drag({onPlay, onPlay + Engine::Vec2{-200, 0}, onPlay + Engine::Vec2{-400, 0}});  // released off it
    headless.RunFrames(5);
    EXPECT_FLOAT_EQ(ContentX(), rest);

    // A drag the system takes away ends without gliding.
    const Engine::Vec2 from = FreePoint();
    headless.Press(from);
    headless.MoveTouch(from + Engine::Vec2{-108, 0});
    headless.CancelTouch();
    headless.RunFrames(3);
    // The movement made before the cancel is kept, and the clamp allows for a resting place less
    // than 108 pixels' worth from the marker. Had it ended as a release, the map would have gone
    // on gliding.
    EXPECT_NEAR(ContentX(), std::clamp(rest - 108 * scale, MinX(), MaxX()), 1e-3f);
    EXPECT_FALSE(Scrolling().IsScrolling());
}

TEST_F(LevelMapTest, TheMapFocusesTheSelectedLevelAgainWhereverItWasLeft) {
    StartWithFourLevels();
    const float focus = ContentX();
    const Engine::Vec2 from = FreePoint();
    headless.Drag({from, from + Engine::Vec2{-200, 0}, from + Engine::Vec2{-400, 0}});
    headless.RunFrames(4);
    // Makes sure the map is well away from its focus, since otherwise the equality after the
    // window closes would hold without any focusing.
    ASSERT_LT(ContentX(), focus - 100);

    OpenWindow("CreditsButton", CREDITS);
    TapOn(std::string(CREDITS) + "/Window/Content/Back");
    RunUntilOpen(MAIN, 1);
    EXPECT_FLOAT_EQ(ContentX(), focus);
    // A glide force that outlived the window would move the content within these frames.
    headless.RunFrames(10);
    EXPECT_FLOAT_EQ(ContentX(), focus) << "no glide left over from before";
}

TEST_F(LevelMapTest, PlayStartsTheLevelTheMapSelected) {
    StartWithFourLevels();
    TapOn(Button(1, 2));
    TapOn(std::string(MAIN) + "/Play");
    RunUntilScene(Orvik::Scenes::LevelScene::NAME);
    headless.RunFrames(1);
    const auto* driver = runtime.Services().Find<Orvik::Game::GameBehaviour>();
    ASSERT_NE(driver, nullptr);
    // {0, 1} is level 1-2, the one tapped. Starting the map's first choice instead would give {0,
    // 3}.
    EXPECT_EQ(driver->LevelData().locate, (LevelCoordination{0, 1}));
}

TEST_F(LevelMapTest, BackHomeFromALevelTheMapSelectsThatLevelAgain) {
    StartWithFourLevels();
    TestSupport::ScriptHost host{headless};
    Orvik::Scenes::ScriptRunner runner{host};
    // The steps are separated by semicolons and press buttons by name. Home leads out of the
    // level, so the scene change is awaited after the run.
    runner.Run(Orvik::Scenes::ScriptRunner::Parse("press Level 1-2; press Play; press Pause; press Home"));
    RunUntilScene(Orvik::Scenes::MainMenuScene::NAME);
    headless.RunFrames(1);
    EXPECT_EQ(Map().SelectedLevel(), &Level(1, 2)) << "not the last open level";
    EXPECT_TRUE(Level(1, 2).IsSelected());
    EXPECT_FALSE(Level(1, 4).IsSelected());
    EXPECT_EQ(Progression().SelectedLevel().locate, (LevelCoordination{0, 1}));
    EXPECT_FLOAT_EQ(ContentX(), FocusOf(1, 2));
}

namespace {

// The desktop's ways to scroll: the wheel and the arrow keys, a step each,
// within the same clamp as a drag.
TEST_F(LevelMapTest, TheWheelAndTheArrowKeysScrollTheMapWithinItsEnds) {
    StartWithFourLevels();
    const float step = Scrolling().keyScrollStep;
    const float start = std::clamp(0.0f, MinX(), MaxX());
    // Scroll is given the difference, an amount to move by, which brings the content to 0 or the
    // marker nearest to it.
    Scrolling().Scroll(start - ContentX());
    const struct {
        const char* name;
        std::function<void(Engine::Headless::HeadlessPlatform&)> input;
        // In steps of keyScrollStep. Minus moves the content left and so brings later levels into
        // view.
        float moved;
    } cases[] = {
        {"wheel down: on toward later levels", [](auto& h) { h.TurnWheel({0, -1}); }, -1},
        {"right arrow", [](auto& h) { h.PressKey(Engine::Key::Right); }, -1},
        {"down arrow", [](auto& h) { h.PressKey(Engine::Key::Down); }, -1},
        {"wheel up: back", [](auto& h) { h.TurnWheel({0, 1}); }, 1},
        {"left arrow", [](auto& h) { h.PressKey(Engine::Key::Left); }, 1},
        {"sideways wheel to the right", [](auto& h) { h.TurnWheel({1, 0}); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each case, as the moves add up. From the start the six inputs lead to -1,
        // -2, -3, -2, -1 and -2 steps, as long as no marker is met.
        const float before = ContentX();
        c.input(headless);
        headless.RunFrames(1);
        EXPECT_FLOAT_EQ(ContentX(), std::clamp(before + c.moved * step, MinX(), MaxX()));
    }
    // As many frames follow as there are presses, so the content has time to reach the end even if
    // a frame takes in a single press.
    for (int i = 0; i < 100; ++i) headless.PressKey(Engine::Key::Right);
    headless.RunFrames(100);
    EXPECT_FLOAT_EQ(ContentX(), MinX()) << "held at the last level";
}

}  // namespace

namespace {

// Each location's stretch of the backdrop (its own sky, sea and scenery)
// stands behind that location's buttons, wherever the map is scrolled.
TEST_F(LevelMapTest, EachLocationsSceneryStandsBehindItsOwnButtons) {
    OpenLevels({3, 3, 3, 3, 3, 3, 1});
    StartMenu();
    headless.RunFrames(2);
    const struct {
        int location;
        // The number of the last button checked. With the first and the last inside the panel,
        // those in between are taken to be inside too.
        int levels;
    } locations[] = {{1, 6}, {2, 2}, {3, 1}};
    for (float scroll : {0.0f, -900.0f, -1800.0f}) {
        Scrolling().Scroll(scroll);
        headless.RunFrames(1);
        for (const auto& l : locations) {
            const std::string panel = "MenuCanvas/Background/Scenery/Location " + std::to_string(l.location);
            // Measured after the scroll, like the button, because both are compared in screen
            // pixels.
            const auto area = Engine::Ui::ScreenBoundsOf(Find(panel));
            ASSERT_TRUE(area);
            for (int level : {1, l.levels}) {
                SCOPED_TRACE(Button(l.location, level) + " at scroll " + std::to_string(scroll));
                const Engine::Vec2 at = CenterOf(Button(l.location, level));
                EXPECT_GE(at.x, area->min.x);
                EXPECT_LE(at.x, area->max.x);
            }
        }
    }
}

}  // namespace

namespace {

// Where two locations meet, the second one's sky and sea fade in over the
// first one's across the midpoint (no hard edge, no gap where the plain
// backdrop shows), and the first one's scenery ends before that fade, so no
// picture is cut or half washed out by it.
TEST_F(LevelMapTest, NeighbouringLocationsFadeIntoEachOtherAndKeepTheirSceneryWhole) {
    OpenLevels({3});
    StartMenu();
    headless.RunFrames(2);
    const std::string scenery = "MenuCanvas/Background/Scenery/Location ";
    int pieces = 0;  // the small catalogue's second location is too short for any
    // Records a missing element and hands back an empty box, so the test goes on to report its
    // other findings. An ASSERT cannot stand here, since it returns without a value.
    auto bounds = [&](const std::string& path) {
        const auto area = Engine::Ui::ScreenBoundsOf(Find(path));
        EXPECT_TRUE(area) << path;
        return area.value_or(Engine::Box2{});
    };
    for (int location : {2, 3}) {
        SCOPED_TRACE("location " + std::to_string(location));
        const std::string before = scenery + std::to_string(location - 1), after = scenery + std::to_string(location);
        // The left end of the second location's panel, where the two locations meet. With the edge
        // at 1000 and a fade from 900 to 1100, the first sky must reach 1100, the second must
        // begin by 1100, and the first one's pictures must end by 900.
        const float edge = bounds(after).min.x;
        for (const char* layer : {"Sky", "Sea"}) {
            SCOPED_TRACE(layer);
            const Engine::Box2 fade = bounds(after + "/" + layer + "Fade");
            EXPECT_LT(fade.min.x, edge);
            EXPECT_GT(fade.max.x, edge);
            EXPECT_GE(bounds(before + "/" + layer).max.x, fade.max.x) << "the backdrop shows under the fade";
            EXPECT_LE(bounds(after + "/" + layer).min.x, fade.max.x) << "a gap after the fade";
        }
        const Engine::Box2 fade = bounds(after + "/SkyFade");
        const Engine::Transform& panel = Find(before).GetTransform();
        for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
            const Engine::Entity& piece = panel.Child(i).GetEntity();
            const auto* image = piece.Get<Engine::Image>();
            // Sky and sea have to run on under the fade, so the rule is applied to pictures:
            // children without an image, without a sprite, or with the fade's own sprite are
            // passed over.
            if (!image || image->sprite.empty() || image->sprite == Orvik::Scenes::Sprites::SCENERY_FADE) continue;
            ++pieces;
            EXPECT_LE(Engine::Ui::ScreenBoundsOf(piece)->max.x, fade.min.x) << piece.Name() << " runs under the fade";
        }
    }
    // Counted over both pairs. Without it the test would pass with nothing checked if no child
    // were taken for a picture.
    EXPECT_GT(pieces, 0);
}

}  // namespace
