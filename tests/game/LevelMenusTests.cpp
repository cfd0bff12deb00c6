// The level scene's menus on the headless backend, driven through the real
// input path: buttons are tapped where they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Game/UI/GameEndBanner.h"
#include "Game/UI/GameEndMenu.h"
#include "Game/UI/HintMarker.h"
#include "Game/UI/MainGameMenu.h"
#include "Game/UI/PauseGameMenu.h"
#include "Localization/Localizator.h"
#include "Localization/LocaleText.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "engine/UiRect.h"
#include "support/LevelFixture.h"

using Engine::Vec2i;
using Orvik::Game::UI::GameMenuName;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

// Named looks a path up in the scene that is active at the call, so tests can use the same paths
// after a level has been loaded again.
class LevelMenus : public TestSupport::LevelFixture {
protected:
    static Engine::Entity* Named(const std::string& path) { return Engine::Scenes::Active().Find(path); }
    static Orvik::Game::UI::BaseGameMenu& Menu(GameMenuName name) {
        return *Driver()->MenuManager().menus.at(name);
    }
    // Taps the button at `path` where it is on the screen, and runs until its
    // press animation (0.1 s, on game or unscaled time) has played.
    void Tap(const std::string& path, int frames = 12) {
        // A failed ASSERT leaves this helper but not the test that called it, so the path is
        // printed to tell which tap went wrong.
        Engine::Entity* button = Named(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->ActiveInHierarchy()) << path;
        const auto bounds = Engine::Ui::ScreenBoundsOf(*button);
        ASSERT_TRUE(bounds) << path;
        headless.Tap((bounds->min + bounds->max) * 0.5f);
        // At 60 frames a second the 0.1 s press takes 6 frames, and the default 12 leaves room for
        // what the button starts. Tests that look at the moment just after a tap pass 2 instead.
        headless.RunFrames(frames);
    }
    // Runs until the menu is the one shown and its entity is on.
    bool RunUntilShown(GameMenuName name, int maxFrames = 60) {
        // Asks for both the manager's current menu and the entity, because a change of menus is
        // spread over frames: the bars slide out before the next window is on. It gives false when
        // the frames run out, so callers assert it.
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
    // In group B one button has two roles: the first tap sets sail and the second, during the
    // voyage, speeds time up to 10.
    Tap("Menus/Main/Safe/Bottom/Rewind");  // now fast-forward
    ASSERT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_FALSE(Named("Menus/Main/Safe/Bottom/Rewind")->ActiveSelf()) << "hidden while rewinding";

    // Two frames are enough for time to stop and too few for the bars to finish sliding out, which
    // is the state checked next.
    Tap("Menus/Main/Safe/Top/Pause", 2);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    EXPECT_TRUE(Menu(GameMenuName::Main).GetEntity().ActiveSelf()) << "the bars slide out first";
    ASSERT_TRUE(RunUntilShown(GameMenuName::Pause));
    EXPECT_FALSE(Menu(GameMenuName::Main).GetEntity().ActiveSelf());
    // Game time stands at 0 here, so the slide runs on unscaled time. Continue is tapped where it
    // is drawn, so the window should be at rest first.
    headless.RunFrames(10);  // the window has slid in

    Tap("Menus/Pause/Window/Content/Continue");
    // The pause has to remember the scale it replaced. Setting 1 on continue would quietly end the
    // rewind.
    EXPECT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), &Menu(GameMenuName::Main));
    EXPECT_TRUE(Menu(GameMenuName::Main).GetEntity().ActiveSelf());
    EXPECT_TRUE(headless.RunUntil([] { return !Menu(GameMenuName::Pause).GetEntity().ActiveSelf(); }, 30));
    // The bars are back in their places.
    headless.RunFrames(15);
    // The bars slid out for the pause, and comparing with their recorded origins catches a slide
    // that stops short or adds up over several pauses.
    auto& main = static_cast<Orvik::Game::UI::MainGameMenu&>(Menu(GameMenuName::Main));
    EXPECT_EQ(main.topMenu->LocalPosition(), main.TopMenuOrigin());
    EXPECT_EQ(main.downMenu->LocalPosition(), main.DownMenuOrigin());
}

TEST_F(LevelMenus, TheHeadsUpRestartResetsTheLevelWithoutChangingMenus) {
    LevelLayout level = StraightRoute(2);
    // Off the ship's way, so turning it spends a turn without breaking the route, and the ship can
    // still sail.
    level.tiles.push_back({{0, 1}, "straight", 0});
    Play({level});
    StartTurn({0, 1});
    headless.RunFrames(20);
    ASSERT_EQ(Driver()->TurnsCounter().Value(), 1);
    Tap("Menus/Main/Safe/Bottom/Rewind");
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_EQ(Engine::Time::Scale(), 10.0f);
    // The restart is given from the busiest state: one turn counted, the ship under way and time
    // at 10. All three must be undone, with the main menu staying current throughout.
    Tap("Menus/Main/Safe/Top/Restart", 2);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f) << "the restart ends the rewind";
    EXPECT_EQ(Driver()->TurnsCounter().Value(), 0);
    EXPECT_FALSE(Voyage().IsMove());
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), &Menu(GameMenuName::Main));
    EXPECT_EQ(EventCount("level_restart_game"), 1);
    EXPECT_TRUE(Named("Menus/Main/Safe/Bottom/Rewind")->ActiveSelf()) << "the play button is back";
}

TEST_F(LevelMenus, GroupAShowsTheRewindButtonOnlyForACompleteRouteAndNotDuringTheRewind) {
    LevelLayout level;
    // The straight starts at rotation 1, across the way. It looks the same every three rotations,
    // so two turns bring it to 3, which is open like 0.
    level.tiles = {{{0, 0}, "start", 0, "Drakkar", 0}, {{1, 0}, "straight", 1}, {{2, 0}, "castle", 0, "Castle", 1}};
    Play({level}, Group::A);
    Engine::Entity& rewind = *Named("Menus/Main/Safe/Bottom/Rewind");
    EXPECT_FALSE(rewind.ActiveSelf()) << "no complete route yet";
    StartTurn({1, 0}, 2);
    headless.RunFrames(20);
    ASSERT_TRUE(Driver()->Rewind().CanRewind());
    EXPECT_TRUE(rewind.ActiveSelf());
    EXPECT_EQ(rewind.FindChild("Icon")->Get<Engine::Image>()->sprite, "Ui/IconFastForward");
    // One tap is enough for speed 10 in group A, where group B needs one tap to sail and another
    // to speed up.
    Tap("Menus/Main/Safe/Bottom/Rewind");
    EXPECT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_FALSE(rewind.ActiveSelf());
}

TEST_F(LevelMenus, HomeFromThePauseWindowLeavesTheLevel) {
    Play({StraightRoute(1)});
    Tap("Menus/Main/Safe/Top/Pause", 2);
    ASSERT_TRUE(RunUntilShown(GameMenuName::Pause));
    headless.RunFrames(10);
    // Seven frames just cover the 0.1 s press, six frames long, and the frame after it. The change
    // of scene is awaited separately below.
    Tap("Menus/Pause/Window/Content/Home", 7);
    // The pause had set the scale to 0, and time has to run again before the main menu takes over.
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(EventCount("level_exit"), 1);
    ASSERT_EQ(StatsCalls("progression_end").size(), 1u);
    EXPECT_TRUE(headless.RunUntil([] { return Engine::Scenes::ActiveName() == "MainMenu"; }, 60));
}

TEST_F(LevelMenus, TheInfoButtonShowsAndPulsesOnlyOnALevelWithATutorial) {
    LevelLayout taught = StraightRoute(1);
    taught.tutorPanels = {"Tutorials/TapToTurn"};
    // Starts on the level with index 1, the second, which has no tutorial. The first one is loaded
    // later, after its stars are set.
    Play({taught, StraightRoute(1)}, Group::B, 1);
    EXPECT_FALSE(Named("Menus/Main/Safe/Top/Info")->ActiveSelf()) << "a level without a tutorial";

    // The first level, won before: its tutorial is only offered.
    Orvik::Global::LevelsManager& levels = Orvik::Global::Main::Instance().LevelsManager();
    // The stars must be set before the scene loads, since the level decides at its start whether
    // the tutorial opens by itself.
    levels.GetLevelData({0, 0})->SetStars(1);
    levels.SetSelectedLevel(levels.GetLevel({0, 0}));
    LoadLevelScene();
    ASSERT_EQ(Engine::Time::Scale(), 1.0f);
    const Engine::Transform& info = Named("Menus/Main/Safe/Top/Info")->GetTransform();
    EXPECT_TRUE(info.GetEntity().ActiveSelf());
    // Three seconds at rest, then pulses up to 1.1.
    headless.RunFrames(170);
    EXPECT_EQ(info.LocalScale().x, 1.0f);
    float peak = 1.0f;
    // The pulse rises and falls, so its highest value is gathered frame by frame over the next 1.5
    // s. The top may lie between two frames, hence the tolerance.
    for (int i = 0; i < 90; ++i) {
        headless.RunFrames(1);
        peak = std::max(peak, info.LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

// ---- undo and hint ----

class PlayerAids : public LevelMenus {
protected:
    static Orvik::Game::UI::MainGameMenu& HeadsUp() {
        return static_cast<Orvik::Game::UI::MainGameMenu&>(Menu(GameMenuName::Main));
    }
    static Orvik::Game::UI::HintMarker& Mark() { return *HeadsUp().hintMarker; }
    // Reads the board's state, not the angle at which the tile is drawn, so a turn still being
    // animated does not blur the result.
    static int RotationAt(Vec2i p) { return Board().State().At(p).rotation; }
    void Undo() { Tap("Menus/Main/Safe/Bottom/Undo"); }
    void Hint() { Tap("Menus/Main/Safe/Bottom/Hint"); }
    // Each turn taken back, in order.
    std::vector<Vec2i> undone;
    // Declared after the list it fills, and therefore destroyed before it, so the callback cannot
    // write to a list that is gone.
    Engine::Subscription undoneSubscription;
    void ListenForUndo() {
        undoneSubscription = HeadsUp().OnTurnUndone.SubscribeScoped([this](Vec2i p) { undone.push_back(p); });
    }
};

TEST_F(PlayerAids, UndoTakesBackTheLastTurnsInTurnAndTheCountFollows) {
    LevelLayout level = StraightRoute(1);
    level.tiles.push_back({{0, 1}, "curve_sharp", 0});
    Play({level});
    ListenForUndo();
    // Three turns on two tiles, the straight last. Taken back newest first, they give {1, 0}, then
    // {0, 1} from 2 to 1, then {0, 1} from 1 to 0, with the count going 2, 1, 0.
    StartTurn({0, 1}, 2);
    StartTurn({1, 0});
    headless.RunFrames(20);
    ASSERT_EQ(Driver()->TurnsCounter().Value(), 3);

    Undo();
    EXPECT_EQ(RotationAt({1, 0}), 0);
    EXPECT_EQ(Driver()->TurnsCounter().Value(), 2);
    Undo();
    EXPECT_EQ(RotationAt({0, 1}), 1);
    EXPECT_EQ(Driver()->TurnsCounter().Value(), 1);
    Undo();
    EXPECT_EQ(RotationAt({0, 1}), 0);
    EXPECT_EQ(Driver()->TurnsCounter().Value(), 0);
    EXPECT_EQ(HeadsUp().Notice(), "");
    EXPECT_EQ(undone, (std::vector<Vec2i>{{1, 0}, {0, 1}, {0, 1}}));
    EXPECT_EQ(EventCount("level_undo"), 3);

    // With nothing left to take back, the notice is the one effect: no event is sent and no
    // listener is called, so both counts stay at 3.
    Undo();
    EXPECT_EQ(HeadsUp().Notice(), "No turn to take back");
    EXPECT_EQ(undone.size(), 3u);
    EXPECT_EQ(EventCount("level_undo"), 3);
    // A notice goes by itself.
    headless.RunFrames(static_cast<int>(Orvik::Game::UI::MainGameMenu::NOTICE_TIME * 60) + 2);
    EXPECT_EQ(HeadsUp().Notice(), "");
}

TEST_F(PlayerAids, UndoWhileSailingTakesBackTurnsAheadButNotOfATileTheShipHasReached) {
    // Straights look the same after three turns: the way stays open.
    Play({StraightRoute(3)});
    ListenForUndo();
    // Three turns bring a straight back to the look of rotation 0, so both tiles have turns to
    // take back and the way is still open.
    StartTurn({1, 0}, 3);
    StartTurn({3, 0}, 3);
    headless.RunFrames(20);
    Tap("Menus/Main/Safe/Bottom/Rewind");  // group B: play
    ASSERT_TRUE(headless.RunUntil([] { return Board().State().At({1, 0}).frozen; }, 600));

    // The history ends with the three turns of {3, 0}, which lies ahead of the ship. They are
    // taken back one by one, 3 to 2 to 1 to 0, after which that tile is open again.
    Undo();
    EXPECT_EQ(RotationAt({3, 0}), 2) << "the ship has not reached it yet";
    Undo();
    Undo();
    EXPECT_EQ(RotationAt({3, 0}), 0);
    // Next in the history is a turn of {1, 0}, which the ship holds. It is refused with a notice,
    // and the tile stays at 3.
    Undo();
    EXPECT_EQ(RotationAt({1, 0}), 3) << "the ship holds it";
    EXPECT_EQ(HeadsUp().Notice(), "The ship has reached that tile:\nits turn stays");
    // Past it, the tile is free again, but its turn still stays.
    ASSERT_TRUE(headless.RunUntil([] { return !Board().State().At({1, 0}).frozen; }, 600));
    Undo();
    EXPECT_EQ(RotationAt({1, 0}), 3) << "the ship has sailed through it";
    EXPECT_EQ(undone.size(), 3u);
    EXPECT_EQ(EventCount("level_undo"), 3);
}

TEST_F(PlayerAids, CtrlZAndBackspaceTakeBackATurn) {
    const struct {
        Engine::Key key;
        // Modifiers are a set of bits. Ctrl with Shift must not count as Ctrl alone, which the
        // last case checks.
        unsigned mods;
        bool undoes;
    } cases[] = {
        {Engine::Key::Z, Engine::KEY_MOD_CTRL, true},
        {Engine::Key::Backspace, Engine::KEY_MOD_NONE, true},
        {Engine::Key::Z, Engine::KEY_MOD_NONE, false},
        {Engine::Key::Z, Engine::KEY_MOD_CTRL | Engine::KEY_MOD_SHIFT, false},
    };
    LevelLayout level = StraightRoute(1);
    level.tiles.push_back({{0, 1}, "curve_sharp", 0});
    Play({level});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + " with " + std::to_string(c.mods));
        StartTurn({0, 1});
        headless.RunFrames(20);
        // Read after the turn of each case, since cases that undo nothing leave theirs behind. The
        // tile stands at 1, 1, 1 and 2 before the four key presses.
        const int before = RotationAt({0, 1});
        headless.PressKey(c.key, c.mods);
        headless.RunFrames(12);
        EXPECT_EQ(RotationAt({0, 1}), c.undoes ? before - 1 : before);
    }
}

TEST_F(PlayerAids, AHintMarksTheTileWithItsTapsWhichFollowThePlayersTurns) {
    LevelLayout level;
    // The route takes two taps, from rotation 1 to 3, and yet the win below keeps its three stars
    // with a limit of 1. Taps on a tile and turns counted for the stars are therefore different
    // numbers.
    level.highTurnCount = 1;
    level.tiles = {{{0, 0}, "start", 0, "Drakkar", 0}, {{1, 0}, "straight", 1}, {{2, 0}, "castle", 0, "Castle", 1}};
    Play({level});
    std::vector<std::pair<Vec2i, int>> shown;
    // Declared after the list it fills, so the subscription ends first when the test does.
    const Engine::Subscription listen =
        HeadsUp().OnHintShown.SubscribeScoped([&](Vec2i p, int taps) { shown.emplace_back(p, taps); });
    Hint();
    ASSERT_TRUE(Mark().Shown());
    EXPECT_EQ(Mark().Tile(), Vec2i(1, 0));
    EXPECT_EQ(Mark().Taps(), 2);
    // The two bytes are the multiplication sign in UTF-8. The literal is split before the 2
    // because a hex escape takes in as many hex digits as follow, and the digit would become part
    // of it.
    EXPECT_EQ(Mark().countText->text, "\xC3\x97" "2");
    EXPECT_EQ(HeadsUp().Notice(), "Tap the marked tile \xC3\x97" "2");
    EXPECT_EQ((shown), (std::vector<std::pair<Vec2i, int>>{{{1, 0}, 2}}));
    EXPECT_EQ(EventCount("level_hint"), 1);
    // The mark stands over the tile on the screen.
    const auto bounds = Engine::Ui::ScreenBoundsOf(Mark().GetEntity());
    ASSERT_TRUE(bounds);
    // The mark belongs to the screen and the tile to the world, so the tile's position is
    // projected by the camera before the two are compared.
    const Engine::Vec3 tile =
        Engine::Camera::Main()->WorldToScreen(TileAt({1, 0}).GetTransform().WorldPosition());
    EXPECT_NEAR(bounds->Center().x, tile.x, 1.0f);
    EXPECT_NEAR(bounds->Center().y, tile.y, 1.0f);

    // One frame is enough: the mark follows the board's state and does not wait until the tile's
    // turn has been animated. The taps left go 2, 1, and at 0 the mark is hidden.
    StartTurn({1, 0});
    headless.RunFrames(1);
    EXPECT_EQ(Mark().Taps(), 1);
    EXPECT_EQ(Mark().countText->text, "\xC3\x97" "1");
    StartTurn({1, 0});
    headless.RunFrames(1);
    EXPECT_FALSE(Mark().Shown()) << "the tile stands as the hint said";
    headless.RunFrames(20);

    // Hints cost nothing: the win keeps its three stars.
    Hint();
    EXPECT_EQ(HeadsUp().Notice(), "The route is ready: set sail!");
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilEnd());
    EXPECT_EQ(EndMenu().CurrentData().starsCount, 3);
}

// The turn count runs from the level's start, so the hint's aim holds
// whatever else is turned, taken back or restarted.
TEST_F(PlayerAids, TheMarkFollowsItsTileThroughOtherTurnsUndoAndRestart) {
    LevelLayout level;
    level.tiles = {{{0, 0}, "start", 0, "Drakkar", 0}, {{1, 0}, "straight", 1},
                   {{2, 0}, "castle", 0, "Castle", 1}, {{0, 1}, "straight", 0}};
    Play({level});
    Hint();
    ASSERT_TRUE(Mark().Shown());
    ASSERT_EQ(Mark().Taps(), 2);
    // The order counts: the other tile is turned first and the marked one second, so the undo
    // below takes back the marked tile's turn and its taps go from 1 to 2.
    StartTurn({0, 1});
    StartTurn({1, 0});
    headless.RunFrames(20);
    EXPECT_EQ(Mark().Taps(), 1);
    Undo();
    EXPECT_EQ(Mark().Taps(), 2);
    StartTurn({1, 0});
    headless.RunFrames(20);
    // The mark outlives the restart. The tile is back at rotation 1, so it needs two taps again,
    // although one was left just before.
    Tap("Menus/Main/Safe/Top/Restart");
    ASSERT_TRUE(Mark().Shown());
    EXPECT_EQ(Mark().Taps(), 2);
}

TEST_F(PlayerAids, AHintSaysWhenThreeStarsOrAnyWinAreOutOfReachInBothLanguages) {
    LevelLayout needsOne;  // thresholds below the fewest turns: three stars cannot be had
    needsOne.highTurnCount = 0;
    needsOne.normalTurnCount = 2;
    needsOne.tiles = {{{0, 0}, "start", 0, "Drakkar", 0}, {{1, 0}, "straight", 1}, {{2, 0}, "castle", 0, "Castle", 1}};
    // The ship has power 1 and the castle 3, so turning tiles cannot bring a win, even though the
    // route itself is complete.
    LevelLayout tooStrong = StraightRoute(1, 1, 3);  // a castle stronger than the ship
    const struct {
        int level;  // 0: needsOne, 1: tooStrong
        Orvik::Localization::Languages language;
        const char* notice;
        bool marked;
    } cases[] = {
        {0, Orvik::Localization::Languages::En, "Three stars are out of reach now.\nTap the marked tile \xC3\x97" "2", true},
        {0, Orvik::Localization::Languages::Rus, "Трёх звёзд уже не получить.\nНажмите на отмеченную плитку \xC3\x97" "2", true},
        {1, Orvik::Localization::Languages::En, "No win from here:\nrestart the level", false},
        {1, Orvik::Localization::Languages::Rus, "Отсюда не победить:\nначните уровень заново", false},
    };
    Play({needsOne, tooStrong});
    Orvik::Global::LevelsManager& levels = Orvik::Global::Main::Instance().LevelsManager();
    // Opens the second level without winning the first, so that the cases can select either.
    levels.OpenNewLevel({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        // The case's number is used as the level's index, so it has to match the order in which
        // the levels were given to Play.
        levels.SetSelectedLevel(levels.GetLevel({0, c.level}));
        LoadLevelScene();
        // The language is changed after the level has loaded and stays for what follows, which is
        // why each case sets its own, English included.
        Orvik::Localization::Localizator::Instance().SetLanguage(c.language);
        headless.RunFrames(15);
        Hint();
        EXPECT_EQ(HeadsUp().Notice(), c.notice);
        EXPECT_EQ(Mark().Shown(), c.marked);
    }
}

// The aids stand on the bottom bar beside the rewind button and clear of it,
// on a portrait phone and a landscape window alike.
TEST_F(PlayerAids, TheButtonsStandOnTheBottomBarApart) {
    Play({StraightRoute(1)});
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        // The layout needs frames to follow the new size before the boxes are measured.
        headless.SetScreenSize(screen);
        headless.RunFrames(15);
        const auto box = [](const char* name) {
            return *Engine::Ui::ScreenBoundsOf(*Named(std::string("Menus/Main/Safe/Bottom/") + name));
        };
        const Engine::Box2 bar = box("");
        const Engine::Box2 buttons[] = {box("Undo"), box("Hint"), box("Rewind")};
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            EXPECT_GE(buttons[i].min.y, 0.0f);
            EXPECT_LE(buttons[i].max.y, bar.max.y);
            EXPECT_GE(buttons[i].min.x, 0.0f);
            EXPECT_LE(buttons[i].max.x, static_cast<float>(screen.x));
            // Starting at i + 1 compares the three pairs once each and no button with itself.
            // Boxes whose edges just touch count as apart.
            for (std::size_t j = i + 1; j < std::size(buttons); ++j)
                EXPECT_TRUE(buttons[i].max.x <= buttons[j].min.x || buttons[j].max.x <= buttons[i].min.x)
                    << i << " and " << j << " overlap";
        }
    }
}

// The expected results belong to the limits set in Small, 0 turns for three stars and 1 for two: 0
// turns give 3 stars, 1 gives 2, and 2 give 1.
struct WinCase {
    int turns;  // off-route tiles turned once each
    int stars;
    const char* sound;
};

class EndScreen : public LevelMenus {
protected:
    // start -> castle, with two straight tiles off the route to spend turns on.
    static LevelLayout Small() {
        // No straights lie between start and castle, so the ship wins without a turn and the tests
        // choose the number of turns through the two tiles off the route.
        LevelLayout level = StraightRoute(0);
        level.highTurnCount = 0;
        level.normalTurnCount = 1;
        level.tiles.push_back({{0, 1}, "straight", 0});
        level.tiles.push_back({{0, 2}, "straight", 0});
        return level;
    }
    static Orvik::Game::UI::GameEndBanner& Banner() {
        return *Named("Menus/GameEnd/Window/Banner")->Get<Orvik::Game::UI::GameEndBanner>();
    }
    // Adds up the stars that are switched on, each counting as 0 or 1, so it tells how many show
    // but not which.
    static int StarsShown() {
        int n = 0;
        for (Engine::Entity* star : Banner().stars) n += star->ActiveSelf();
        return n;
    }
    // How far, in screen pixels, the middle of the buttons shown stands from
    // the middle of their row.
    float ShownButtonsOffCentre() const {
        const auto centre = [&](const Engine::Entity& entity) {
            const auto frame = Engine::UiLayout::FrameOf(entity, headless.ScreenSize());
            return frame ? frame->toOutput.Apply(frame->rect.Center()).x : 0.0f;
        };
        // Averages the buttons that are switched on. Around a row centre of 200, two buttons at
        // 150 and 250 give 0, while two still standing in the places for three, at 100 and 200,
        // give -50.
        float sum = 0;
        int shown = 0;
        for (const char* name : {"EndRestart", "EndHome", "EndNext"}) {
            const Engine::Entity* button = Named(std::string("Menus/GameEnd/Window/Content/Buttons/") + name);
            if (!button->ActiveSelf()) continue;
            sum += centre(*button);
            ++shown;
        }
        return sum / static_cast<float>(shown) - centre(*EndMenu().buttonsContainer);
    }
    // Runs until the screen is open, its stars have been shown and its
    // buttons have grown in.
    bool RunUntilSettled() {
        if (!RunUntilEnd()) return false;
        // RunUntilEnd alone is too early for tapping or counting stars. The buttons grow to a
        // scale of exactly 1, and time stands at 0 on this screen, so the wait counts frames, 300
        // being 5 s.
        return headless.RunUntil(
            [] {
                return EndMenu().GetEntity().ActiveSelf() && !Banner().Animation() &&
                       EndMenu().buttonsContainer->GetTransform().LocalScale().x == 1.0f;
            },
            300);
    }
};

class LevelEnd : public EndScreen, public ::testing::WithParamInterface<WinCase> {};

TEST_P(LevelEnd, AWinShowsItsStarsSoundAndSavesTheResult) {
    const WinCase& c = GetParam();
    Play({Small(), StraightRoute(0)});
    // Turns {0, 1} and then {0, 2}, a different tile each time. Small has two such tiles, so a
    // case can ask for 2 turns at most.
    for (int i = 0; i < c.turns; ++i) StartTurn({0, 1 + i});
    headless.RunFrames(20);
    ASSERT_EQ(Driver()->TurnsCounter().Value(), c.turns);
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilSettled());
    // Compares the whole record at once. Ship and castle both have power 1, which shows that equal
    // power wins, and the first win makes its own turn count the best.
    EXPECT_EQ(EndMenu().CurrentData(), (Orvik::Game::UI::GameEndData{.starsCount = c.stars, .turnsCount = c.turns, .bestCount = c.turns, .canPlayNext = true, .shipPower = 1, .castlePower = 1, .hasBest = true}));
    EXPECT_EQ(Heard(c.sound), 1);
    EXPECT_EQ(StarsShown(), c.stars);
    EXPECT_EQ(EndMenu().turnsCountText->text, "Turns: " + std::to_string(c.turns));
    EXPECT_EQ(EndMenu().bestCountText->text, "Best: " + std::to_string(c.turns));
    EXPECT_TRUE(Named("Menus/GameEnd/Window/Content/Buttons/EndNext")->ActiveSelf());
    EXPECT_FALSE(Named("Menus/GameEnd/Window/LastLevel")->ActiveSelf()) << "a level follows";
    EXPECT_NEAR(ShownButtonsOffCentre(), 0.0f, 0.5f);
    auto* saved = Orvik::Global::Main::Instance().LevelsManager().GetLevelData({0, 0});
    EXPECT_EQ(saved->Stars(), c.stars);
    EXPECT_EQ(saved->Best(), c.turns);
    // The window must have come to rest at its own place and size, with nothing left over from its
    // opening.
    EXPECT_EQ(EndMenu().windowWrapper->GetTransform().LocalPosition(), Engine::Vec3(0, 0, 0));
    EXPECT_EQ(EndMenu().windowWrapper->GetTransform().LocalScale(), Engine::Vec3(1, 1, 1));
}

// The gold sound belongs to three stars; two stars and one share the default.
INSTANTIATE_TEST_SUITE_P(Stars, LevelEnd,
                         ::testing::Values(WinCase{0, 3, "gold_victory"}, WinCase{1, 2, "default_victory"},
                                           WinCase{2, 1, "default_victory"}));

// Keeps the full expected record and the line built from its numbers together, so a wrong reason
// and a wrong text are told apart.
struct DefeatCase {
    const char* name;
    LevelLayout level;
    Orvik::Game::UI::GameEndData data;
    const char* reasonLine;
};

class Defeat : public EndScreen, public ::testing::WithParamInterface<DefeatCase> {};

LevelLayout TowerTakesTheLastPoint() {
    LevelLayout level = StraightRoute(1);
    // tiles[1] is the one straight, after the start. The tower on it takes the ship's single
    // point, which leaves 0 and ends the voyage before the castle.
    level.tiles[1].content = "Tower";
    return level;
}
LevelLayout StopsShort() {
    LevelLayout level = StraightRoute(1);
    // One rotation turns the straight across the way, so the ship keeps its power of 1 and stops
    // in front of it.
    level.tiles[1].rotation = 1;
    return level;
}

TEST_P(Defeat, OpensTheEndScreenWithNoStars) {
    // A second level follows on purpose: the next button is then hidden because of the defeat, and
    // not because there is nothing to play next.
    Play({GetParam().level, StraightRoute(0)});
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(EndMenu().CurrentData(), GetParam().data);
    EXPECT_EQ(Heard("defeat"), 1);
    EXPECT_EQ(StarsShown(), 0);
    // No bunting for a defeat; its reason with its numbers instead.
    EXPECT_FALSE(Named("Menus/GameEnd/Window/Banner/Flags")->ActiveSelf());
    EXPECT_TRUE(Named("Menus/GameEnd/Window/Banner/Reason")->ActiveSelf());
    EXPECT_EQ(EndMenu().reasonText->text, GetParam().reasonLine);
    EXPECT_EQ(EndMenu().bestCountText->text, "Best: \u2013") << "never won: no best";
    EXPECT_FALSE(Named("Menus/GameEnd/Window/Content/Buttons/EndNext")->ActiveSelf());
    // Restart and home alone stand in the middle, not where three would.
    EXPECT_NEAR(ShownButtonsOffCentre(), 0.0f, 0.5f);

    // A restart from the end screen: back to play at normal speed.
    const int clicks = Heard("click");
    // Counted from the value just before, as earlier taps may have clicked too. The restart must
    // also switch the end screen off and let time run again.
    Tap("Menus/GameEnd/Window/Content/Buttons/EndRestart");
    EXPECT_EQ(Heard("click"), clicks + 1);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), &Menu(GameMenuName::Main));
    EXPECT_FALSE(EndMenu().GetEntity().ActiveSelf());
    EXPECT_EQ(EventCount("level_restart_endgame"), 1);
    EXPECT_FALSE(Voyage().IsMove());
}

// Fields left out keep their defaults, as the ship's power does in the first case. The last
// argument names the tests after the cases, and gtest wants such names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, Defeat,
                         ::testing::Values(DefeatCase{"power", TowerTakesTheLastPoint(),
                                                      {.reason = Orvik::Game::UI::DefeatReason::Power},
                                                      "Out of power!\nA tower left the ship 0"},
                                           DefeatCase{"short", StopsShort(),
                                                      {.reason = Orvik::Game::UI::DefeatReason::Stranded, .shipPower = 1},
                                                      "Stranded!\nThe route stops short of the castle"},
                                           DefeatCase{"castle", StraightRoute(0, 1, 2),
                                                      {.reason = Orvik::Game::UI::DefeatReason::Castle,
                                                       .shipPower = 1,
                                                       .castlePower = 2},
                                                      "The castle is too strong!\nCastle 2, ship 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndScreen, AWinOfTheLastLevelSaysTheGameIsDone) {
    // A single level, so the one won is also the last. The next button stays off even after a win,
    // and the closing message takes its part.
    Play({StraightRoute(0)});
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_TRUE(EndMenu().CurrentData().lastLevel);
    EXPECT_TRUE(Named("Menus/GameEnd/Window/LastLevel")->ActiveSelf());
    EXPECT_EQ(EndMenu().lastLevelText->text, "Every castle is taken!\nYou have sailed the last level");
    EXPECT_FALSE(Named("Menus/GameEnd/Window/Content/Buttons/EndNext")->ActiveSelf());
}

TEST_F(EndScreen, ADefeatOnALevelWonBeforeShowsItsBestAndAWinShowsTheBunting) {
    LevelLayout level = StraightRoute(1);
    Play({level, StraightRoute(0)});
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_TRUE(Named("Menus/GameEnd/Window/Banner/Flags")->ActiveSelf());
    EXPECT_FALSE(Named("Menus/GameEnd/Window/Banner/Reason")->ActiveSelf());
    Tap("Menus/GameEnd/Window/Content/Buttons/EndRestart");
    // The end screen has to be gone before the tile is turned, so that the turn belongs to the new
    // attempt.
    ASSERT_TRUE(headless.RunUntil([] { return !EndMenu().GetEntity().ActiveSelf(); }, 30));
    StartTurn({1, 0});  // the straight turned across: the ship is stranded
    headless.RunFrames(20);
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(EndMenu().CurrentData().reason, Orvik::Game::UI::DefeatReason::Stranded);
    EXPECT_TRUE(EndMenu().CurrentData().hasBest);
    // The defeat came after one turn. A best taken from it would read 1, so 0 shows that a lost
    // attempt does not replace the record.
    EXPECT_EQ(EndMenu().bestCountText->text, "Best: 0") << "the win's own best, no turns";
    EXPECT_FALSE(Named("Menus/GameEnd/Window/Banner/Flags")->ActiveSelf());
}

TEST_F(EndScreen, ButtonsAreIgnoredWhileTheStarsAnimate) {
    Play({Small()});
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_TRUE(headless.RunUntil([] { return Banner().Animation(); }, 60));
    const int clicks = Heard("click");
    // Called directly while the stars are still appearing. It has to be dropped entirely: no
    // click, no event, and time still at 0, where a working restart would set it to 1.
    EndMenu().RestartClick();  // as a tap would, though the buttons are not grown in yet
    headless.RunFrames(10);
    EXPECT_EQ(Heard("click"), clicks) << "ignored without a sound";
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    EXPECT_EQ(EventCount("level_restart_endgame"), 0);
}

TEST_F(EndScreen, OnlyTheFirstTapOfAShowingActs) {
    // The first of three levels won opens the second, not the third: a quick
    // second tap on next must not move on again, nor a tap on home leave.
    Play({Small(), StraightRoute(0), StraightRoute(0)});
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilSettled());
    const int clicks = Heard("click");
    // The three taps take two frames apiece, so all of them fall within the 0.1 s press of the
    // first, while the end screen is still up.
    Tap("Menus/GameEnd/Window/Content/Buttons/EndNext", 2);
    Tap("Menus/GameEnd/Window/Content/Buttons/EndNext", 2);
    Tap("Menus/GameEnd/Window/Content/Buttons/EndHome", 2);
    // Driver is checked before it is used, since there may be none while one level gives way to
    // the next. Level number 1 is the second level, counted from zero.
    ASSERT_TRUE(headless.RunUntil([] { return Driver() && Driver()->LevelData().locate.levelNumber == 1; }, 60));
    EXPECT_EQ(Heard("click"), clicks + 1);
    EXPECT_EQ(Orvik::Global::Main::Instance().LevelsManager().SelectedLevel().locate.levelNumber, 1);
    EXPECT_EQ(EventCount("level_exit"), 0);
    // Time for a late effect of the second or third tap to appear. Two level_enter events stand
    // for the first level and the second; a third would mean the game moved on twice.
    headless.RunFrames(30);
    EXPECT_EQ(Engine::Scenes::ActiveName(), Orvik::Scenes::LevelScene::NAME);
    EXPECT_EQ(EventCount("level_enter"), 2);
}

TEST_F(EndScreen, AfterARestartTheNextEndScreenAnswersOnceAgain) {
    Play({StraightRoute(0, 1, 2)});  // too weak for the castle: a defeat each time
    // Two rounds show that the block on further taps is lifted when the screen opens again. With
    // two taps a round the event count still goes 1, 2, one for each showing.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Tap("Menus/Main/Safe/Bottom/Rewind");
        ASSERT_TRUE(RunUntilSettled());
        Tap("Menus/GameEnd/Window/Content/Buttons/EndRestart", 2);
        Tap("Menus/GameEnd/Window/Content/Buttons/EndRestart", 12);
        EXPECT_EQ(EventCount("level_restart_endgame"), attempt);
        EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), &Menu(GameMenuName::Main));
    }
}

TEST_F(EndScreen, TheTitleAndResultLinesSpeakThePlayersLanguage) {
    Play({Small()});
    // Changed with the level already loaded and the end screen not yet open, so its lines have to
    // be made in the language of the moment they are shown.
    Orvik::Localization::Localizator::Instance().SetLanguage(Orvik::Localization::Languages::Rus);
    Tap("Menus/Main/Safe/Bottom/Rewind");
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(EndMenu().turnsCountText->text, "Ходы: 0");
    EXPECT_EQ(EndMenu().bestCountText->text, "Рекорд: 0");
    EXPECT_EQ(Banner().titleTextLocale->GetEntity().Get<Engine::Text>()->text, "Победа!");
}

}  // namespace

namespace {

// In a level the keys follow the menu on top: back pauses and continues,
// Enter sets sail and, at the end, plays on.
TEST_F(LevelMenus, TheKeysPauseContinueSetSailAndPlayOn) {
    Play({StraightRoute(1), StraightRoute(1)});
    const auto press = [&](Engine::Key key, int frames = 20) {
        headless.PressKey(key);
        headless.RunFrames(frames);
    };
    // Escape opens the pause window and Back closes it, so the test also shows that the two keys
    // stand for the same step back.
    press(Engine::Key::Escape);
    ASSERT_TRUE(RunUntilShown(GameMenuName::Pause));
    headless.RunFrames(10);
    press(Engine::Key::Back);
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), &Menu(GameMenuName::Main));
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);

    press(Engine::Key::Enter);  // group B: the play button
    EXPECT_TRUE(Voyage().IsMove());
    ASSERT_TRUE(RunUntilEnd());
    // Two seconds for the stars and the buttons, since the end screen ignores its buttons while
    // the stars are still appearing.
    headless.RunFrames(120);  // the screen's buttons come
    press(Engine::Key::Enter, 2);
    // Both levels run in the same scene, so the scene's name alone would be true at once. The
    // selected level's number, 1 for the second, tells that the game has moved on.
    EXPECT_TRUE(headless.RunUntil([] { return Engine::Scenes::ActiveName() == Orvik::Scenes::LevelScene::NAME &&
                                              Orvik::Global::Main::Instance().LevelsManager().SelectedLevel().locate.levelNumber == 1; },
                                  600))
        << "Enter plays the next level";
}

}  // namespace
