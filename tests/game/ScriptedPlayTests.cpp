// Scripts played through the script runner on the real root and scenes, as
// simulate and the window app play them: the transcript from each level's
// start, the runner going on across the game's own scene changes (loader,
// main menu, the level-end screen's buttons), and the first level's
// tutorial before play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Global/SceneName.h"
#include "Global/SceneTransfer.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/ScriptRunner.h"
#include "Scenes/SoundLibrary.h"
#include "support/LevelFixture.h"
#include "support/ScriptHost.h"

using Orvik::Scenes::LevelScene;
using Orvik::Scenes::LoaderScene;
using Orvik::Scenes::MainMenuScene;
using Orvik::Scenes::ScriptRunner;
using Orvik::Scenes::SoundLibrary;
using Orvik::Game::UI::GameMenuName;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

class ScriptedPlay : public TestSupport::LevelFixture {
protected:
    // The root over a catalogue of `levels`, in `group`.
    void Prepare(const std::vector<LevelLayout>& levels, Group group) {
        WriteCatalogue(levels);
        Orvik::Global::Main::Instance().TimerTest().SetIdentity(group == Group::B ? 0 : 1);
    }
    // Chooses level `index` and brings the level scene up as the map's play
    // button does: through the loader.
    void StartLevel(int index) {
        Orvik::Global::Main& main = Orvik::Global::Main::Instance();
        main.LevelsManager().SetSelectedLevel(main.LevelsManager().GetLevel({0, index}));
        Engine::Time::SetScale(1.0f);  // as the game's own ways out of a level leave it
        main.Transfer().LoadScene(Orvik::Global::SceneName::Game);
        host.RunFrame();  // the loader replaces the scene at the end of this frame
        RunUntilScene(LevelScene::NAME);
    }
    void RunUntilScene(const char* name) {
        for (int i = 0; i < 120 && Engine::Scenes::ActiveName() != name; ++i) host.RunFrame();
        ASSERT_EQ(Engine::Scenes::ActiveName(), name);
    }
    void Script(const std::string& text) { runner.Run(ScriptRunner::Parse(text)); }

    nlohmann::ordered_json Transcript() const { return runner.Transcript(); }
    // The types of the events, in order.
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        const auto transcript = Transcript();
        for (const auto& e : transcript["events"]) types.push_back(e["type"].get<std::string>());
        return types;
    }
    std::vector<nlohmann::ordered_json> Ends() const {
        std::vector<nlohmann::ordered_json> ends;
        const auto transcript = Transcript();
        for (const auto& e : transcript["events"])
            if (e["type"] == "end") ends.push_back(e);
        return ends;
    }
    static Orvik::Global::LevelCoordination Playing() { return Driver()->LevelData().locate; }

    // Start and castle side by side: the play button alone wins.
    static LevelLayout Open() { return StraightRoute(0); }
    // The straight between start and castle needs one tap.
    static LevelLayout OneTurn() {
        LevelLayout level = StraightRoute(1);
        level.tiles[1].rotation = 2;
        return level;
    }

    TestSupport::ScriptHost host{headless};
    ScriptRunner runner{host};
};

TEST_F(ScriptedPlay, ADefeatsEndEventNamesItsReason) {
    LevelLayout tower = StraightRoute(1);
    tower.tiles[1].content = "Tower";
    const struct {
        LevelLayout level;
        const char* reason;
    } cases[] = {
        {OneTurn(), "stranded"},
        {tower, "power"},
        {StraightRoute(0, 1, 2), "castle"},
    };
    std::vector<LevelLayout> levels;
    for (const auto& c : cases) levels.push_back(c.level);
    Prepare(levels, Group::B);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        StartLevel(static_cast<int>(i));
        Script("play; run");
        ASSERT_EQ(Ends().size(), i + 1);
        EXPECT_EQ(Ends().back()["reason"], cases[i].reason);
    }
}

// Headless, sounds are timed and recorded but never made: a whole level with
// its turn, horn and victory call synthesises nothing.
TEST_F(ScriptedPlay, ALevelPlayedHeadlessHearsItsSoundsWithoutMakingThem) {
    Prepare({OneTurn()}, Group::B);
    StartLevel(0);
    Script("tap 1,0; wait 0.5; play; run; wait 3");
    ASSERT_EQ(Ends().size(), 1u);
    std::vector<std::string> heard;
    for (const auto& call : headless.AudioRecorder().Calls())
        if (call.op == Engine::Headless::AudioOp::Start) heard.push_back(call.clip);
    for (const char* sound : {SoundLibrary::MUSIC, SoundLibrary::TILE_ROTATE, SoundLibrary::GOLD_VICTORY})
        EXPECT_NE(std::find(heard.begin(), heard.end(), sound), heard.end()) << sound;
    EXPECT_EQ(headless.AudioRecorder().PlayingCount(), 1u);  // the music; the effects ran their length and ended
    // The music has no samples to make (it is streamed, and the recorder
    // opens no stream: AudioTests); no effect was made either.
    for (const std::string& name : SoundLibrary::Shared().Names()) {
        const Engine::ClipRef clip = SoundLibrary::Shared().Get(name);
        EXPECT_TRUE(clip->Streamed() || !clip->SamplesReady()) << name;
    }
}

TEST_F(ScriptedPlay, FromTheMainMenuThroughNextAndHomeEveryLevelIsHeardFromItsStart) {
    Prepare({Open(), Open()}, Group::B);
    Orvik::Scenes::GameContent::LoadFirstScene();
    RunUntilScene(MainMenuScene::NAME);
    EXPECT_TRUE(Types().empty()) << "nothing to hear in the main menu";

    // The main menu's play button, then the level's.
    Script("press Play; play; run");
    EXPECT_EQ(Playing(), (Orvik::Global::LevelCoordination{0, 0}));
    ASSERT_EQ(Ends().size(), 1u);
    ASSERT_FALSE(Types().empty());
    EXPECT_EQ(Types().front(), "route") << "the level's first route comes first";

    // Next: the following level, reloaded through the loader, heard from its
    // first route on, and won.
    const std::size_t before = Types().size();
    Script("press EndNext; play; run");
    EXPECT_EQ(Playing(), (Orvik::Global::LevelCoordination{0, 1}));
    ASSERT_EQ(Ends().size(), 2u);
    ASSERT_GT(Types().size(), before);
    EXPECT_EQ(Types()[before], "route");
    EXPECT_EQ(Ends()[1]["outcome"], "victory");
    EXPECT_FALSE(Ends()[1].contains("reason")) << "a win has no reason";

    // Home, a level chosen on the map, and play again.
    Script("press EndHome; press Level 1-1; press Play; play; run");
    EXPECT_EQ(Playing(), (Orvik::Global::LevelCoordination{0, 0}));
    ASSERT_EQ(Ends().size(), 3u);
    const std::vector<std::string> way = {
        LoaderScene::NAME, MainMenuScene::NAME, LoaderScene::NAME, LevelScene::NAME,  // start, play
        LoaderScene::NAME, LevelScene::NAME,                                           // next
        LoaderScene::NAME, MainMenuScene::NAME, LoaderScene::NAME, LevelScene::NAME,  // home, play
    };
    EXPECT_EQ(host.scenes, way);
    const auto transcript = Transcript();
    EXPECT_EQ(transcript["outcome"], "victory");
    EXPECT_EQ(transcript["stars"], 3);
    auto& levels = Orvik::Global::Main::Instance().LevelsManager();
    EXPECT_EQ(levels.GetLevelData({0, 0})->Stars(), 3);
    EXPECT_EQ(levels.GetLevelData({0, 1})->Stars(), 3);
}

TEST_F(ScriptedPlay, RestartsUndoTheTurnsAndARestartAfterADefeatPlaysOnInTheSameScene) {
    Prepare({OneTurn()}, Group::B);
    StartLevel(0);
    const Orvik::Game::GameBehaviour* driver = Driver();

    // The heads-up restart takes the turn back: the voyage then stops short.
    Script("tap 1,0; wait 0.3; restart; play; run");
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_EQ(Ends()[0]["outcome"], "defeat");
    EXPECT_EQ(Transcript()["turns"], 0);

    // The level-end screen's restart (once its buttons have grown in), then
    // the winning turn: the same scene plays on, its power back at the start.
    const std::size_t before = Types().size();
    Script("press EndRestart; tap 1,0; wait 0.5; play; run");
    EXPECT_EQ(Driver(), driver);
    ASSERT_EQ(Ends().size(), 2u);
    EXPECT_EQ(Ends()[1]["outcome"], "victory");
    // The restart reports the power at its start value before any new turn.
    const auto events = Transcript()["events"];
    std::size_t power = before;
    while (power < events.size() && events[power]["type"] != "power") ++power;
    ASSERT_LT(power, events.size());
    EXPECT_EQ(events[power]["value"], 1);
    for (std::size_t i = before; i < power; ++i) EXPECT_NE(events[i]["type"], "rotate");
    const auto transcript = Transcript();
    EXPECT_EQ(transcript["turns"], 1);
    EXPECT_EQ(transcript["best"], 1);
    EXPECT_EQ(host.scenes, (std::vector<std::string>{LoaderScene::NAME, LevelScene::NAME}))
        << "no scene change after the start";
}

// A ship that starts with no power wins its first voyage (the power only
// ends a level when it changes), but the restart sets the power back to 0 and
// so ends the level again within the frame that closed the end screen: both
// ends are heard, in order, and the summary is the defeat the screen shows.
TEST_F(ScriptedPlay, EveryEndIsHeardEvenOneThatReopensTheEndScreenInItsFrame) {
    Prepare({StraightRoute(0, 0, 0)}, Group::B);
    StartLevel(0);
    Script("play; run; press EndRestart");
    ASSERT_EQ(Ends().size(), 2u) << Transcript().dump();
    EXPECT_EQ(Ends()[0]["outcome"], "victory");
    EXPECT_EQ(Ends()[1]["outcome"], "defeat");
    EXPECT_EQ(Ends()[1]["reason"], "power");
    const auto transcript = Transcript();
    EXPECT_EQ(transcript["outcome"], "defeat");
    EXPECT_EQ(transcript["stars"], 0);
    EXPECT_EQ(transcript["turns"], 0);
    ASSERT_NE(Driver()->MenuManager().CurrentMenu(), nullptr);
    EXPECT_EQ(Driver()->MenuManager().CurrentMenu(), Driver()->MenuManager().menus.at(GameMenuName::GameEnd));
}

TEST_F(ScriptedPlay, TheTutorialOfALevelNeverWonComesFirstThenTheLevelPlays) {
    const struct {
        const char* name;
        Group group;
        const char* script;
    } cases[] = {
        // The continue button shows after a delay; press waits for it, and
        // the board takes taps once the window has slid away.
        {"play button", Group::B, "press TutorContinue; press TutorContinue; wait 0.2; tap 1,0; wait 0.5; play; run"},
        {"countdown", Group::A, "press TutorContinue; press TutorContinue; wait 0.2; tap 1,0; run"},
    };
    // One level each, both never won.
    LevelLayout level = OneTurn();
    level.tutorPanels = {"Tutorials/TapToTurn", "Tutorials/PlayButton"};
    Prepare({level, level}, Group::B);
    for (int i = 0; i < 2; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        Orvik::Global::Main::Instance().TimerTest().SetIdentity(c.group == Group::B ? 0 : 1);
        StartLevel(i);
        host.RunFrame();
        ASSERT_EQ(Driver()->MenuManager().CurrentMenu(), Driver()->MenuManager().menus.at(GameMenuName::Tutor)) << "the tutorial opens by itself";
        const std::size_t ends = Ends().size();
        Script(c.script);
        ASSERT_EQ(Ends().size(), ends + 1) << Transcript().dump();
        EXPECT_EQ(Ends().back()["outcome"], "victory");
        EXPECT_EQ(Transcript()["turns"], 1);
    }
}

}  // namespace
