#pragma once
// The real level scene on the headless backend, over a catalogue of the
// test's own levels: the shipped tile kinds and locale table with a
// LevelsStorage that lists the given levels in one location. Sounds are what
// the headless sound device was asked to play, and the ship's events are
// journaled after the voyage controller has handled each.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnalyticsFixture.h"
#include "Game/Drakkar.h"
#include "Game/DrakkarMoveable.h"
#include "Game/DrakkarPath.h"
#include "Game/DrakkarPower.h"
#include "Game/GameBehaviour.h"
#include "Game/PointyHexMap.h"
#include "Game/RewindController.h"
#include "Game/TileAnimation.h"
#include "Game/TileRotateAnimationData.h"
#include "Game/TurnsCounter.h"
#include "Game/UI/GameEndMenu.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/UI/TutorGameMenu.h"
#include "Game/Visual/TilePresenter.h"
#include "Global/ABTest.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/support/LogWatch.h"
#include "engine/support/TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"

namespace TestSupport {

// One tile of a level file.
struct LevelTile {
    Engine::Vec2i position;
    std::string tileId;
    int rotation = 0;
    std::string content = "None";
    int power = 0;
};

struct LevelLayout {
    std::vector<LevelTile> tiles;
    int drakkarPower = 1;
    int highTurnCount = 2;
    int normalTurnCount = 4;
    std::vector<std::string> tutorPanels;
};

inline nlohmann::ordered_json LevelJson(const LevelLayout& layout) {
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    for (const auto& t : layout.tiles)
        tiles.push_back({{"position", {t.position.x, t.position.y}},
                         {"tileId", t.tileId},
                         {"startRotation", t.rotation},
                         {"contentType", t.content},
                         {"contentPower", t.power}});
    return {{"data",
             {{"general",
               {{"drakkarPower", layout.drakkarPower},
                {"highTurnCount", layout.highTurnCount},
                {"normalTurnCount", layout.normalTurnCount}}},
              {"map", {{"tiles", tiles}}}}}};
}

// start (0,0) -> straight ... -> castle, all along the bottom row, connected.
inline LevelLayout StraightRoute(int straights, int drakkarPower = 1, int castlePower = 1) {
    LevelLayout layout;
    layout.drakkarPower = drakkarPower;
    layout.tiles.push_back({{0, 0}, "start", 0, "Drakkar", 0});
    for (int i = 1; i <= straights; ++i) layout.tiles.push_back({{i, 0}, "straight", 0});
    layout.tiles.push_back({{straights + 1, 0}, "castle", 0, "Castle", castlePower});
    return layout;
}

class LevelFixture : public ::testing::Test {
protected:
    enum class Group { A, B };

    LevelFixture() {
        const std::filesystem::path repo =
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
        std::filesystem::create_directories(AssetRoot() / "Configs");
        std::filesystem::copy(repo / "assets" / "Tiles", AssetRoot() / "Tiles", std::filesystem::copy_options::recursive);
        std::filesystem::copy(repo / "assets" / "Tutorials", AssetRoot() / "Tutorials");
        for (const char* config : {"TilesConfig.json", "LocaleConfig.json"})
            std::filesystem::copy_file(repo / "assets" / "Configs" / config, AssetRoot() / "Configs" / config);
        Orvik::Scenes::GameContent::Register();
    }

    std::filesystem::path AssetRoot() const { return folder.Path() / "assets"; }

    // Writes the catalogue (one location holding `levels`), selects level
    // `selected` (or, with NO_ENTRY, a level the catalogue does not have, so
    // the scene's test level plays), loads the level scene and runs until it
    // is live. The root is created here, so the catalogue is read once.
    static constexpr int NO_ENTRY = -1;
    void Play(const std::vector<LevelLayout>& levels, Group group = Group::B, int selected = 0) {
        WriteCatalogue(levels);
        Orvik::Global::Main& main = Orvik::Global::Main::Instance();
        main.TimerTest().SetIdentity(group == Group::B ? 0 : 1);
        Orvik::Global::LevelsManager& levelsManager = main.LevelsManager();
        levelsManager.SetSelectedLevel(selected == NO_ENTRY ? Orvik::Global::CombinedLevelData{}
                                                            : levelsManager.GetLevel({0, selected}));
        LoadLevelScene();
    }

    // Plays `level` as the first level of location `location` (0 the first),
    // in a catalogue of that many locations plus one, each holding it.
    void PlayInLocation(const LevelLayout& level, int location) {
        WriteCatalogue({level}, location + 1);
        Orvik::Global::LevelsManager& levelsManager = Orvik::Global::Main::Instance().LevelsManager();
        levelsManager.SetSelectedLevel(levelsManager.GetLevel({location, 0}));
        LoadLevelScene();
    }

    // The levels as files "Levels/L0", "Levels/L1", ... and a catalogue that
    // lists them in one location (or in each of `locations`); read when the
    // root is created.
    void WriteCatalogue(const std::vector<LevelLayout>& levels, int locations = 1) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string name = "Levels/L" + std::to_string(i);
            ASSERT_TRUE(Engine::Files::WriteAtomically(AssetRoot() / (name + ".json"), LevelJson(levels[i]).dump(2)));
            nlohmann::ordered_json entry = {{"level", name}, {"needStarsToOpen", false}, {"starsToOpen", 0}};
            if (!levels[i].tutorPanels.empty()) entry["tutorPanels"] = levels[i].tutorPanels;
            entries.push_back(entry);
        }
        const char* names[] = {"loc_fjord", "loc_isles", "loc_north"};
        nlohmann::ordered_json all = nlohmann::ordered_json::array();
        for (int i = 0; i < locations; ++i) all.push_back({{"name", names[i % 3]}, {"levels", entries}});
        const nlohmann::ordered_json catalogue = {{"locations", all}};
        ASSERT_TRUE(Engine::Files::WriteAtomically(AssetRoot() / "Configs" / "LevelsStorage.json", catalogue.dump(2)));
    }

    // (Re)loads the level scene at normal speed, as leaving a level does.
    void LoadLevelScene() {
        Engine::Time::SetScale(1.0f);
        Engine::Scenes::Load(Orvik::Scenes::LevelScene::NAME);
        headless.RunFrames(1);
        ASSERT_EQ(Engine::Scenes::ActiveName(), Orvik::Scenes::LevelScene::NAME);
        ASSERT_NE(Driver(), nullptr);
        JournalShip();
    }

    static Orvik::Game::GameBehaviour* Driver() {
        return Engine::Runtime::Current().Services().Find<Orvik::Game::GameBehaviour>();
    }
    static Orvik::Game::PointyHexMap& Board() { return Driver()->HexMap(); }
    static Orvik::Game::DrakkarMoveable& Voyage() { return Driver()->DrakkarMoveable(); }
    static Orvik::Game::Drakkar& Ship() { return *Voyage().Ship(); }
    static Orvik::Game::Visual::TilePresenter& TileAt(Engine::Vec2i p) { return Board().Tiles().At(p); }
    static Orvik::Game::DrakkarPath& Line() {
        return *Engine::Scenes::Active().Find("Route")->Get<Orvik::Game::DrakkarPath>();
    }
    static Orvik::Game::UI::GameEndMenu& EndMenu() {
        return *Engine::Scenes::Active().Find("Menus/GameEnd")->Get<Orvik::Game::UI::GameEndMenu>();
    }
    static Orvik::Game::UI::TutorGameMenu& TutorMenu() {
        return *Engine::Scenes::Active().Find("Menus/Tutor")->Get<Orvik::Game::UI::TutorGameMenu>();
    }
    // The level-end screen was asked for (it is the current menu).
    static bool EndShown() { return Driver()->MenuManager().CurrentMenu() == &EndMenu(); }

    // Starts turns of a tile, played as moves as a tap plays them.
    void StartTurn(Engine::Vec2i position, int steps = 1) {
        for (int i = 0; i < steps; ++i) Driver()->Play(Orvik::Game::Move::Turn(position));
    }
    // The heads-up button behind the rewind control (play in group B).
    static void PressRewind() { Driver()->Rewind().RewindStart(); }

    // Runs until the level-end screen is asked for; false if it never is.
    bool RunUntilEnd(int maxFrames = 60 * 30) {
        return headless.RunUntil([] { return EndShown(); }, maxFrames);
    }

    // "center 1,0" and so on, in the order the ship raised them.
    void JournalShip() {
        journal.clear();
        shipSubscriptions.clear();
        Orvik::Game::Drakkar& ship = Ship();
        const auto log = [this](const char* what) {
            return [this, what](Engine::Vec2i p) {
                journal.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
            };
        };
        shipSubscriptions.push_back(ship.OnTileCenter.SubscribeScoped(log("center")));
        shipSubscriptions.push_back(ship.OnTileEnter.SubscribeScoped(log("enter")));
        shipSubscriptions.push_back(ship.OnTileMiddleEnter.SubscribeScoped(log("middle")));
        shipSubscriptions.push_back(ship.OnTileExit.SubscribeScoped(log("exit")));
        shipSubscriptions.push_back(ship.OnStoped.SubscribeScoped(log("stop")));
    }
    // How many times a sound effect of that name started playing.
    int Heard(const std::string& clip) {
        int n = 0;
        for (const auto& call : headless.AudioRecorder().Calls())
            n += call.op == Engine::Headless::AudioOp::Start && call.oneShot && call.clip == clip;
        return n;
    }
    int JournalCount(const std::string& entry) const {
        int n = 0;
        for (const auto& e : journal) n += e == entry;
        return n;
    }

    // The statistics service's records of one kind ("event", "progression_start", ...).
    std::vector<nlohmann::json> StatsCalls(const std::string& call) const {
        const auto file = folder.Path() / "data" / Orvik::Global::Analytics::Outbox::FOLDER /
                          Orvik::Global::Analytics::StatsClient::OUTBOX_FILE;
        std::vector<nlohmann::json> out;
        if (!std::filesystem::exists(file)) return out;
        for (auto& record : ReadRecords(file))
            if (record.value("call", "") == call) out.push_back(std::move(record));
        return out;
    }
    // The names of the events sent, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& record : StatsCalls("event")) names.push_back(record.value("name", ""));
        return names;
    }
    int EventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : EventNames()) n += e == name;
        return n;
    }

    TempFolder folder;
    DeploymentKeys deployment;
    LogWatch logWatch;
    Engine::Runtime runtime{{.assetRoot = AssetRoot(), .dataFolder = folder.Path() / "data", .systemLocale = "en_US.UTF-8"}};
    Engine::Headless::HeadlessPlatform headless{runtime};
    std::vector<std::string> journal;
    std::vector<Engine::Subscription> shipSubscriptions;
};

}  // namespace TestSupport
