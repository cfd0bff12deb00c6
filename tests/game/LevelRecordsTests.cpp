/*
 * Checks how levels, the level catalogue and the tile catalogue are read from JSON, what is cached
 * and how broken input is reported, then checks the shipped tiles against the rules of play. The
 * LevelRecords tests work on a private copy of the fixture files, which they may rewrite or delete
 * while a runtime is alive; the ShippedTiles tests read the real assets. An Engine::Runtime must
 * exist before anything is loaded by resource path, and the folder it uses must outlive it, so
 * each test creates the folder first. Tests that parse JSON text directly need no runtime. Caching
 * differs by type and is tested separately for each: a level is kept by its catalogue entry, the
 * level catalogue is read on every call, and the tile catalogue lasts as long as the runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Core/Transitions.h"
#include "Game/RouteCalculationType.h"
#include "Game/TileContentType.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelStorageConfig.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"

using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;
using Orvik::Game::RouteCalculationType;
using Orvik::Game::TileContentType;
using Orvik::Game::Core::Transition;
using Orvik::Game::Core::Transitions;
using namespace Orvik::Levels;

namespace {

// A copy of tests/game/fixtures/records as the asset root of a runtime, so a
// test may rewrite its files.
class FixtureAssets {
public:
    FixtureAssets() {
        // The fixtures are found next to this source file, so the test needs the source tree at
        // the path it was compiled from.
        const auto source = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "records";
        std::filesystem::copy(source, Assets(), std::filesystem::copy_options::recursive);
    }
    // A subfolder, so that the runtime's data folder sits beside the assets and not among them.
    std::filesystem::path Assets() const { return folder.Path() / "assets"; }
    Engine::RuntimeOptions Options() const { return {.assetRoot = Assets(), .dataFolder = folder.Path() / "data"}; }
    // Takes the same extensionless path that the loaders use: "Levels/two" writes
    // assets/Levels/two.json. A failed ASSERT ends this function but not the calling test.
    void Write(const std::string& resourcePath, const std::string& text) const {
        ASSERT_TRUE(Engine::Files::WriteAtomically(Assets() / (resourcePath + ".json"), text));
    }
    void Remove(const std::string& resourcePath) const {
        // Removing a file that does not exist is no error here; the return value is dropped.
        std::filesystem::remove(Assets() / (resourcePath + ".json"));
    }

private:
    TestSupport::TempFolder folder;
};

// Keeps order and duplicates, which the catalogue test relies on to see both.
std::vector<std::string> Ids(const std::vector<TileOriginData>& kinds) {
    std::vector<std::string> ids;
    for (const auto& kind : kinds) ids.push_back(kind.id);
    return ids;
}

// The message of what `fn` throws as E, or a failure note.
template <class E>
std::string ThrownMessage(const std::function<void()>& fn) {
    // The handler for E must come first, because std::exception would also catch it. A different
    // standard exception becomes a text that cannot equal the expected message, so the comparison
    // fails and shows what was thrown. Anything not derived from std::exception passes through.
    try {
        fn();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("wrong exception: ") + e.what();
    }
    return "nothing thrown";
}

}  // namespace

TEST(LevelRecords, LevelLoadsEveryFieldInAuthoredOrder) {
    FixtureAssets assets;
    // Declared after the assets, so it is destroyed before the folder it reads from.
    Engine::Runtime runtime(assets.Options());
    const LevelConfig level = LevelConfig::Load("Levels/one");

    EXPECT_EQ(level.data.general.drakkarPower, 3);
    EXPECT_EQ(level.data.general.highTurnCount, 2);
    EXPECT_EQ(level.data.general.normalTurnCount, 5);

    const struct { Vec2i position; const char* id; int rotation; TileContentType content; int power; } expected[] = {
        {{2, 0}, "castle", 3, TileContentType::Castle, 4},
        {{0, 0}, "start", 0, TileContentType::Drakkar, 1},
        {{1, -1}, "straight", 5, TileContentType::Tower, 2},
        {{-1, 1}, "triple", 1, TileContentType::Shipyard, 6},
        {{1, 0}, "curve_wide", 2, TileContentType::None, 0},
    };
    const auto& tiles = level.data.map.tiles;
    // Fatal, because the loop below indexes expected by the loaded count.
    ASSERT_EQ(tiles.size(), std::size(expected));
    // The table follows the file's order, with the castle ahead of the start, so a loader that
    // sorted tiles by position or by kind would fail here.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].position, expected[i].position) << i;
        EXPECT_EQ(tiles[i].tileId, expected[i].id) << i;
        EXPECT_EQ(tiles[i].startRotation, expected[i].rotation) << i;
        EXPECT_EQ(tiles[i].contentType, expected[i].content) << i;
        EXPECT_EQ(tiles[i].contentPower, expected[i].power) << i;
    }
}

TEST(LevelRecords, EnumerationsAreNamedAsAuthoredBothWays) {
    using Orvik::Game::ParseRouteCalculationType;
    using Orvik::Game::ParseTileContentType;
    using Orvik::Game::RouteCalculationTypeName;
    using Orvik::Game::TileContentTypeName;
    const struct { TileContentType value; const char* name; } contents[] = {
        {TileContentType::None, "None"},   {TileContentType::Drakkar, "Drakkar"},
        {TileContentType::Castle, "Castle"}, {TileContentType::Tower, "Tower"},
        {TileContentType::Shipyard, "Shipyard"},
    };
    for (auto c : contents) {
        EXPECT_EQ(TileContentTypeName(c.value), c.name);
        EXPECT_EQ(ParseTileContentType(c.name), c.value) << c.name;
    }
    const struct { RouteCalculationType value; const char* name; } routes[] = {
        {RouteCalculationType::Default, "Default"},
        {RouteCalculationType::Forward, "Forward"},
        {RouteCalculationType::Triple, "Triple"},
    };
    for (auto c : routes) {
        EXPECT_EQ(RouteCalculationTypeName(c.value), c.name);
        EXPECT_EQ(ParseRouteCalculationType(c.name), c.value) << c.name;
    }
    // Numbers outside the named values give no name instead of a default one.
    EXPECT_FALSE(TileContentTypeName(static_cast<TileContentType>(5)).has_value());
    EXPECT_FALSE(RouteCalculationTypeName(static_cast<RouteCalculationType>(-1)).has_value());
    // Parsing is exact: a wrong case, a number in place of a name, an empty text and a trailing
    // space are each refused.
    for (const char* unknown : {"tower", "3", "", "Tower "}) EXPECT_FALSE(ParseTileContentType(unknown).has_value());
    EXPECT_FALSE(ParseRouteCalculationType("forward").has_value());
}

TEST(LevelRecords, MapLookupFindsTheFirstTileAtAPosition) {
    MapData map;
    // Two tiles share (1, -1), so the lookup must scan in order and stop at the first match.
    map.tiles = {{{0, 0}, "start"}, {{1, -1}, "first"}, {{1, -1}, "second"}};
    ASSERT_NE(map.GetTile({1, -1}), nullptr);
    EXPECT_EQ(map.GetTile({1, -1})->tileId, "first");
    // The mirror image of an occupied position, which would be found if the coordinates were
    // swapped.
    EXPECT_EQ(map.GetTile({-1, 1}), nullptr);
    EXPECT_EQ(map.GetTile({5, 5}), nullptr);
    EXPECT_EQ(MapData{}.GetTile({0, 0}), nullptr);
}

TEST(LevelRecords, BrokenLevelsFailWithTheAssetAndThePlace) {
    const std::string general = R"("general": {"drakkarPower": 1, "highTurnCount": 0, "normalTurnCount": 1})";
    const std::string goodTile =
        R"({"position": [0, 0], "tileId": "start", "startRotation": 0, "contentType": "Drakkar", "contentPower": 0})";
    // Puts a valid tile in front of the one under test, so the messages must say tiles[1]. A
    // reader that reported a fixed index would be noticed.
    auto withTile = [&](const std::string& tile) {
        return R"({"data": {)" + general + R"(, "map": {"tiles": [)" + goodTile + ", " + tile + "]}}}";
    };
    // The arguments are pasted in as raw JSON, so a string has to bring its own quotes. That is
    // what lets one case pass the number 3 where a name belongs.
    auto tile = [](const std::string& position, const std::string& rotation, const std::string& content) {
        return R"({"position": )" + position + R"(, "tileId": "castle", "startRotation": )" + rotation +
               R"(, "contentType": )" + content + R"(, "contentPower": 1})";
    };
    // The two kinds differ in exception type: a missing key throws std::out_of_range and a bad
    // value std::invalid_argument.
    enum class Kind { MissingKey, BadValue };
    // The place in brackets depends on the fault. For a missing key it is the object that lacks
    // it, and is left out at the top level; for a bad value it is the value itself. The rotation
    // 4294967296 is 2^32, which would wrap to a harmless-looking 0 in 32 bits, so the reader must
    // check the range before narrowing.
    const struct { std::string json; Kind kind; std::string message; } table[] = {
        {"{}", Kind::MissingKey, R"(Levels/x: missing key "data")"},
        {R"({"data": {"map": {"tiles": []}}})", Kind::MissingKey, R"(Levels/x (data): missing key "general")"},
        {withTile(R"({"position": [1, 0], "startRotation": 0, "contentType": "Castle", "contentPower": 1})"),
         Kind::MissingKey, R"(Levels/x (data.map.tiles[1]): missing key "tileId")"},
        {withTile(tile("[1, 0]", "0", R"("tower")")), Kind::BadValue,
         R"(Levels/x (data.map.tiles[1].contentType): unknown TileContentType name "tower")"},
        {withTile(tile("[1, 0]", "0", "3")), Kind::BadValue,
         "Levels/x (data.map.tiles[1].contentType): expected a string"},
        {withTile(tile("[1]", "0", R"("Castle")")), Kind::BadValue,
         "Levels/x (data.map.tiles[1].position): expected 2 integers"},
        {withTile(tile("[1, 0]", "1.5", R"("Castle")")), Kind::BadValue,
         "Levels/x (data.map.tiles[1].startRotation): expected an integer"},
        {withTile(tile("[1, 0]", "4294967296", R"("Castle")")), Kind::BadValue,
         "Levels/x (data.map.tiles[1].startRotation): integer out of range"},
        {R"({"data": {"general": {"drakkarPower": "2", "highTurnCount": 0, "normalTurnCount": 1}, "map": {"tiles": []}}})",
         Kind::BadValue, "Levels/x (data.general.drakkarPower): expected an integer"},
        {R"({"data": {)" + general + R"(, "map": []}})", Kind::BadValue, "Levels/x (data.map): expected an object"},
    };
    for (const auto& c : table) {
        auto load = [&] { LevelConfig::FromJson(Json::parse(c.json), "Levels/x"); };
        // The type is checked together with the text, as ThrownMessage returns the message
        // unaltered only for the expected class.
        const std::string message = c.kind == Kind::MissingKey ? ThrownMessage<std::out_of_range>(load)
                                                               : ThrownMessage<std::invalid_argument>(load);
        EXPECT_EQ(message, c.message) << c.json;
    }
}

TEST(LevelRecords, CatalogueKeepsItsOrderAndLoadsEachLevelOnUse) {
    FixtureAssets assets;
    Engine::Runtime runtime(assets.Options());
    // Succeeds although one listed level is broken, because the entries hold paths and their
    // levels are not parsed yet.
    const LevelStorageConfig catalogue = LevelStorageConfig::LoadConfig();

    const auto& locations = catalogue.Locations();
    ASSERT_EQ(locations.size(), 2u);
    // North stands before fjord, and level two before level one, so alphabetical sorting would be
    // caught.
    EXPECT_EQ(locations[0].Name(), "loc_north");
    EXPECT_EQ(locations[1].Name(), "loc_fjord");

    const auto& north = locations[0].Levels();
    ASSERT_EQ(north.size(), 2u);
    EXPECT_EQ(north[0].LevelPath(), "Levels/two");
    EXPECT_FALSE(north[0].NeedStarsToOpen());
    // The star count is kept even when needStarsToOpen is false; the two fields are independent.
    EXPECT_EQ(north[0].StarsToOpen(), 5);
    EXPECT_EQ(north[0].TutorPanels(), (std::vector<std::string>{"Tutorials/Swipe", "Tutorials/TapToTurn"}));
    EXPECT_EQ(north[1].LevelPath(), "Levels/one");
    EXPECT_TRUE(north[1].NeedStarsToOpen());
    EXPECT_EQ(north[1].StarsToOpen(), 3);
    EXPECT_TRUE(north[1].TutorPanels().empty());  // the key is absent
    EXPECT_TRUE(locations[1].Levels().at(0).TutorPanels().empty());  // an empty list

    // The first use of this entry, which is when its level file is read.
    EXPECT_EQ(north[1].Level().data.general.drakkarPower, 3);
    EXPECT_EQ(north[0].Level().data.map.tiles.size(), 2u);

    // The broken level did not stop the catalogue; it fails where it is used.
    const LevelInfo& broken = locations[1].Levels().at(0);
    EXPECT_EQ(ThrownMessage<std::out_of_range>([&] { broken.Level(); }),
              R"(Levels/broken (data.map.tiles[1]): missing key "tileId")");

    // A catalogue entry whose level file is missing fails the same way.
    assets.Write("Configs/LevelsStorage", R"({"locations": [{"name": "loc", "levels": [
        {"level": "Levels/none", "needStarsToOpen": false, "starsToOpen": 0}]}]})");
    // Copied by value on purpose: the catalogue is a temporary that is gone at the end of this
    // statement, and a reference into it would dangle.
    const LevelInfo missing = LevelStorageConfig::LoadConfig().Locations().at(0).Levels().at(0);
    EXPECT_EQ(ThrownMessage<std::runtime_error>([&] { missing.Level(); }), R"(Can't load asset "Levels/none")");
}

TEST(LevelRecords, LevelIsLoadedOnceAndSharedByCopies) {
    FixtureAssets assets;
    Engine::Runtime runtime(assets.Options());
    const LevelInfo entry("Levels/two", false, 0, {});
    // Copied before anything is loaded, so the two must share the place where the level will be
    // kept, not just a finished level.
    const LevelInfo copy = entry;
    EXPECT_EQ(entry.Level().data.general.drakkarPower, 1);
    // From here on, a second read of the file would throw.
    assets.Remove("Levels/two");
    // Loaded before the file went away: neither the entry nor its copy reads it again.
    EXPECT_EQ(&copy.Level(), &entry.Level());

    // A level in hand (a file played outside the catalogue) needs no asset at all.
    LevelConfig inHand;
    inHand.data.general.drakkarPower = 9;
    // With a ready level the path is only a label: this one is outside the asset root and is
    // handed back unchanged.
    const LevelInfo own(inHand, "/tmp/custom.json", false, 0, {"Tutorials/Swipe"});
    EXPECT_EQ(own.Level().data.general.drakkarPower, 9);
    EXPECT_EQ(own.LevelPath(), "/tmp/custom.json");
}

TEST(LevelRecords, CatalogueIsReadAnewOnEveryCall) {
    FixtureAssets assets;
    Engine::Runtime runtime(assets.Options());
    // Keeps its own data: it still has two locations after the file has been replaced.
    const LevelStorageConfig before = LevelStorageConfig::LoadConfig();
    assets.Write("Configs/LevelsStorage", R"({"locations": [{"name": "loc_new", "levels": []}]})");
    const LevelStorageConfig after = LevelStorageConfig::LoadConfig();
    ASSERT_EQ(after.Locations().size(), 1u);
    EXPECT_EQ(after.Locations()[0].Name(), "loc_new");
    EXPECT_EQ(before.Locations().size(), 2u);

    // Nothing is remembered from the two successful reads, so the missing file is reported at
    // once.
    assets.Remove("Configs/LevelsStorage");
    EXPECT_EQ(ThrownMessage<std::runtime_error>([] { LevelStorageConfig::LoadConfig(); }),
              R"(Can't load asset "Configs/LevelsStorage")");
}

TEST(LevelRecords, TileCatalogueLooksKindsUpByExactId) {
    FixtureAssets assets;
    Engine::Runtime runtime(assets.Options());
    EXPECT_EQ(TilesConfig::Size(), Vec2(2.0f, 2.5f));
    // Loading keeps both "bend" entries; it is the lookup that settles which one counts.
    EXPECT_EQ(Ids(TilesConfig::Instance().data), (std::vector<std::string>{"bend", "line", "bend", "Line"}));

    const struct { const char* id; const char* tileTemplate; RouteCalculationType type; } found[] = {
        {"bend", "Tiles/bend", RouteCalculationType::Default},  // the first of two with this id
        {"line", "Tiles/line", RouteCalculationType::Forward},
        {"Line", "Tiles/upper", RouteCalculationType::Triple},  // case matters
    };
    for (auto c : found) {
        const TileOriginData* kind = TilesConfig::GetTile(c.id);
        ASSERT_NE(kind, nullptr) << c.id;
        EXPECT_EQ(kind->tileTemplate, c.tileTemplate) << c.id;
        EXPECT_EQ(kind->routeCalcType, c.type) << c.id;
    }
    // An unknown id gives null, not the default tile, so callers have to check the result.
    for (const char* unknown : {"LINE", "", "bend "}) EXPECT_EQ(TilesConfig::GetTile(unknown), nullptr) << unknown;

    // The default is simply the first entry of the catalogue.
    EXPECT_EQ(TilesConfig::Instance().DefaultTile().tileTemplate, "Tiles/bend");
    // An empty catalogue is valid to parse and fails only when its default tile is asked for.
    const TilesConfig empty = TilesConfig::FromJson(Json::parse(R"({"tileSize": [1, 1], "data": []})"));
    EXPECT_THROW(empty.DefaultTile(), std::out_of_range);

    // The second argument of FromJson is the asset name put at the front of the message.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([] {
                  TilesConfig::FromJson(Json::parse(R"({"tileSize": [1, 1], "data": [
                      {"id": "a", "tileTemplate": "Tiles/a", "routeCalcType": "Diagonal"}]})"),
                                        "Configs/TilesConfig");
              }),
              R"(Configs/TilesConfig (data[0].routeCalcType): unknown RouteCalculationType name "Diagonal")");
}

TEST(LevelRecords, TileCatalogueIsCachedUntilTheRuntimeEnds) {
    FixtureAssets assets;
    const std::string fresh =
        R"({"tileSize": [3, 3], "data": [{"id": "fresh", "tileTemplate": "Tiles/fresh", "routeCalcType": "Triple"}]})";
    {
        // The inner scope ends this runtime, and the cache with it, before the next one is
        // created.
        Engine::Runtime runtime(assets.Options());
        const TilesConfig* first = &TilesConfig::Instance();
        assets.Write("Configs/TilesConfig", fresh);
        // The same address after the file has changed shows that the catalogue was not read again.
        EXPECT_EQ(&TilesConfig::Instance(), first);
        EXPECT_EQ(TilesConfig::Size(), Vec2(2.0f, 2.5f));
        EXPECT_EQ(TilesConfig::GetTile("fresh"), nullptr);
    }
    // The next runtime starts clean and reads the catalogue as it is now.
    Engine::Runtime runtime(assets.Options());
    EXPECT_EQ(TilesConfig::Size(), Vec2(3.0f, 3.0f));
    ASSERT_NE(TilesConfig::GetTile("fresh"), nullptr);
    // The old entries are gone: the new catalogue replaces the cached one and is not merged into
    // it.
    EXPECT_EQ(TilesConfig::GetTile("bend"), nullptr);
}

TEST(LevelRecords, MissingTileCatalogueFailsAndIsNotCached) {
    FixtureAssets assets;
    const std::string text = R"({"tileSize": [1, 2], "data": []})";
    assets.Remove("Configs/TilesConfig");
    Engine::Runtime runtime(assets.Options());
    // The first of two failures in a row. If either left a half-made catalogue behind, the good
    // file written at the end would not be picked up.
    EXPECT_EQ(ThrownMessage<std::runtime_error>([] { TilesConfig::Instance(); }),
              R"(Can't load asset "Configs/TilesConfig")");
    {
        // Unparsable JSON is logged by the asset store and fails the same way.
        assets.Write("Configs/TilesConfig", "{ \"tileSize\": ");
        // Must exist before the failing call, to catch the line logged during it.
        Engine::LogCapture log;
        EXPECT_THROW(TilesConfig::Instance(), std::runtime_error);
        EXPECT_TRUE(log.Contains("[Assets] Configs/TilesConfig"));
    }
    assets.Write("Configs/TilesConfig", text);
    // The same runtime recovers as soon as the file is valid.
    EXPECT_EQ(TilesConfig::Size(), Vec2(1.0f, 2.0f));
}

TEST(LevelRecords, TemplatePointsDefaultToTheSideMiddles) {
    const TileTemplateData tile = TileTemplateData::FromJson(Json::parse(R"({
        "points": [{"transition": "RightUp"}, {"transition": "Center"},
                   {"transition": "Left", "position": [-0.8, 0.3, 0.1]}],
        "contentPlacements": [{"type": "Tower", "position": [0, 0.2, -0.5], "yaw": 0},
                              {"type": "Tower", "position": [1, 1, 1], "yaw": 90}],
        "banner": {"position": [0, 1.3, 0], "moveBanner": true}})"));
    // Center is a point of the tile but not a side, so it is left out of the transitions.
    EXPECT_EQ(tile.OriginTransitions().Transition(), Transition::RightUp | Transition::Left);
    // The default lies at 60 degrees, at the distance sqrt(0.433^2 + 0.75^2) = 0.866 from the
    // middle, which is half the tile's width.
    const Vec3 rightUp = tile.GetPoint(Transition::RightUp)->position;
    EXPECT_NEAR(rightUp.x, 0.4330127f, 1e-6f);
    EXPECT_NEAR(rightUp.z, 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(rightUp.y, TileTemplateData::WATER_HEIGHT);
    EXPECT_EQ(tile.GetPoint(Transition::Center)->position, Vec3(0, TileTemplateData::WATER_HEIGHT, 0));
    // A position given in the file is taken whole, including its height, in place of the default.
    EXPECT_EQ(tile.GetPoint(Transition::Left)->position, Vec3(-0.8f, 0.3f, 0.1f));
    EXPECT_EQ(tile.GetPoint(Transition::Right), nullptr);
    // The two Tower placements differ in yaw, 0 and 90, which tells which of them was returned.
    EXPECT_FLOAT_EQ(tile.GetPlacement(TileContentType::Tower)->yaw, 0.0f);  // the first of its type
    EXPECT_EQ(tile.GetPlacement(TileContentType::Castle), nullptr);
    EXPECT_TRUE(tile.banner.moveBanner);

    // Every side's default sits where the neighbour across it begins: half the
    // way to that neighbour's centre on a tile of width sqrt(3) and height 2.
    const struct { Transition side; float x, z; } across[] = {
        {Transition::Right, 1.7320508f, 0},         {Transition::RightUp, 0.8660254f, 1.5f},
        {Transition::LeftUp, -0.8660254f, 1.5f},    {Transition::Left, -1.7320508f, 0},
        {Transition::LeftDown, -0.8660254f, -1.5f}, {Transition::RightDown, 0.8660254f, -1.5f},
    };
    for (auto c : across) {
        // For RightUp the neighbour's centre is (0.866, 1.5), so the shared side's middle is
        // (0.433, 0.75).
        const Vec3 p = TileTemplateData::DefaultPointPosition(c.side);
        EXPECT_NEAR(p.x, c.x / 2, 1e-6f) << static_cast<int>(c.side);
        EXPECT_NEAR(p.z, c.z / 2, 1e-6f) << static_cast<int>(c.side);
    }
}

// ---- the tile kinds shipped in assets/ ----

namespace {

// The shipped asset root, with a throwaway data folder.
class ShippedAssets {
public:
    // Leaves the asset root at its default. The members' order matters: data is declared first, so
    // it exists when the runtime is built and is destroyed after it.
    ShippedAssets() : runtime({.dataFolder = data.Path()}) {}

private:
    TestSupport::TempFolder data;
    Engine::Runtime runtime;
};

// A catalogue entry together with the template it names, so that a test can compare the two.
struct Kind {
    TileOriginData origin;
    TileTemplateData tile;
};

// Throws if a template cannot be loaded, which would end the calling test; the loading itself is
// checked by the first ShippedTiles test.
std::vector<Kind> LoadKinds() {
    std::vector<Kind> kinds;
    for (const auto& origin : TilesConfig::Instance().data)
        kinds.push_back({origin, TileTemplateData::Load(origin.tileTemplate)});
    return kinds;
}

// Leaves out y, so heights can be checked separately and exactly.
float Horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Distance, seen from above, from p to the channel running from the tile's
// middle to the middle of `side`.
float DistanceToChannel(Vec3 p, Transition side) {
    const Vec3 end = TileTemplateData::DefaultPointPosition(side);
    const float len2 = end.x * end.x + end.z * end.z;
    // Projects p onto the channel and clamps to its two ends. Towards Right the end is (0.866, 0):
    // for p at x 0.433, z 0.5, t is 0.375 / 0.75 = 0.5 and the distance 0.5. For p at x -1, z 0, t
    // is held at 0 and the distance is measured to the tile's middle, 1.
    const float t = std::clamp((p.x * end.x + p.z * end.z) / len2, 0.0f, 1.0f);
    return std::hypot(p.x - t * end.x, p.z - t * end.z);
}

// The calculator a set of channels calls for, by its rotational symmetry.
RouteCalculationType BySymmetry(Transitions sides) {
    // Rotations are in steps of one side. Left and Right together repeat after three steps and
    // give Forward; three alternate sides repeat after two and give Triple. A tile open on all six
    // sides repeats after both, and this order makes it Triple.
    if (sides.Rotate(2) == sides) return RouteCalculationType::Triple;
    if (sides.Rotate(3) == sides) return RouteCalculationType::Forward;
    return RouteCalculationType::Default;
}

// The distance from a tile's middle to the middle of a side, sqrt(3) / 2, for a tile of width
// sqrt(3).
constexpr float APOTHEM = 0.8660254f;

}  // namespace

TEST(ShippedTiles, EveryKindLoadsAndNamesAKnownRouteCalculation) {
    ShippedAssets shipped;
    EXPECT_NEAR(TilesConfig::Size().x, std::sqrt(3.0f), 1e-5f);
    EXPECT_FLOAT_EQ(TilesConfig::Size().y, 2.0f);

    std::set<std::string> ids;
    std::set<std::string> templates;
    for (const auto& origin : TilesConfig::Instance().data) {
        // insert reports false for an id already seen. Lookup returns the first match, so a second
        // kind with the same id could never be found.
        EXPECT_TRUE(ids.insert(origin.id).second) << "duplicate id " << origin.id;
        // Repeats are allowed here: several kinds may share one template.
        templates.insert(origin.tileTemplate);
        EXPECT_TRUE(Orvik::Game::RouteCalculationTypeName(origin.routeCalcType).has_value()) << origin.id;
        EXPECT_NO_THROW(TileTemplateData::Load(origin.tileTemplate)) << origin.id;
    }
    // No template lies in assets/Tiles without a kind that uses it.
    for (const auto& file : std::filesystem::directory_iterator(Engine::Assets::Root() / "Tiles")) {
        // Rebuilds the resource name from the file name: bend.json becomes "Tiles/bend", the form
        // used in the catalogue.
        const std::string resource = "Tiles/" + file.path().stem().string();
        EXPECT_TRUE(templates.count(resource)) << resource << " is not in the catalogue";
    }
}

TEST(ShippedTiles, TurnsAreCountedByTheSymmetryOfTheChannels) {
    ShippedAssets shipped;
    for (const auto& kind : LoadKinds()) {
        // A start tile is always entered through its own Left, so no turn of it
        // is equivalent to another: it counts every turn.
        const bool start = kind.tile.GetPlacement(TileContentType::Drakkar) != nullptr;
        // Symmetry makes some turns of a tile equivalent. A straight looks the same after three
        // steps, so counting its turns up to six would overstate them.
        const auto expected = start ? RouteCalculationType::Default : BySymmetry(kind.tile.OriginTransitions());
        EXPECT_EQ(kind.origin.routeCalcType, expected) << kind.origin.id;
    }
}

TEST(ShippedTiles, PointsSitOnTheirSidesAtTheWaterLevel) {
    ShippedAssets shipped;
    for (const auto& kind : LoadKinds()) {
        const auto& points = kind.tile.points;
        std::set<int> seen;
        for (const auto& point : points) {
            // GetPoint answers with a single point for each transition, so a repeated one would be
            // ambiguous.
            EXPECT_TRUE(seen.insert(static_cast<int>(point.transition)).second) << kind.origin.id << " repeats a point";
            const Vec3 expected = TileTemplateData::DefaultPointPosition(point.transition);
            // A small sideways drift of up to 0.05 is accepted, but the height must match, so that
            // neighbouring channels meet level.
            EXPECT_LT(Horizontal(point.position, expected), 0.05f) << kind.origin.id;
            EXPECT_FLOAT_EQ(point.position.y, TileTemplateData::WATER_HEIGHT) << kind.origin.id;
        }
        EXPECT_NE(kind.tile.GetPoint(Transition::Center), nullptr) << kind.origin.id;
        // Counts sides without the centre: a tile with no opening could never be part of a route.
        EXPECT_GE(kind.tile.OriginTransitions().Count(), 1) << kind.origin.id;
    }
}

TEST(ShippedTiles, PlacementsFitTheContentsOfEachKind) {
    ShippedAssets shipped;
    int starts = 0, castles = 0;
    for (const auto& kind : LoadKinds()) {
        const auto& tile = kind.tile;
        const auto& id = kind.origin.id;
        const auto sides = tile.OriginTransitions().GetTransitions();
        // Sorts each kind into one of three groups: a start with a ship, a castle, or an ordinary
        // tile. An ordinary tile must have room for both a tower and a shipyard, since a level may
        // put either on it.
        if (const auto* ship = tile.GetPlacement(TileContentType::Drakkar)) {
            ++starts;
            // The voyage enters through Left and heads for the Right point when
            // nothing follows the start tile.
            EXPECT_TRUE(tile.OriginTransitions().Has(Transition::Left)) << id;
            EXPECT_NE(tile.GetPoint(Transition::Right), nullptr) << id;
            EXPECT_FLOAT_EQ(ship->position.y, TileTemplateData::WATER_HEIGHT) << id;
            EXPECT_LT(DistanceToChannel(ship->position, Transition::Right), 0.05f) << id << ": ship off the channel";
            EXPECT_EQ(tile.contentPlacements.size(), 1u) << id << ": a start tile carries the ship only";
        } else if (tile.GetPlacement(TileContentType::Castle)) {
            ++castles;
        } else {
            EXPECT_NE(tile.GetPlacement(TileContentType::Tower), nullptr) << id;
            EXPECT_NE(tile.GetPlacement(TileContentType::Shipyard), nullptr) << id;
        }
        for (const auto& placement : tile.contentPlacements) {
            EXPECT_NE(placement.type, TileContentType::None) << id;
            // The ship lies in the channel at water height, so the land rules below would reject
            // it.
            if (placement.type == TileContentType::Drakkar) continue;
            // On the land, inside the tile, and far enough from every channel
            // for the ship to pass.
            EXPECT_FLOAT_EQ(placement.position.y, TileTemplateData::LAND_HEIGHT) << id;
            // Well within the 0.866 from the middle to a side, which leaves a margin for the
            // content's own size.
            EXPECT_LT(Horizontal(placement.position, {}), 0.65f) << id;
            // Each open side is checked, since the ship may pass through any of them.
            for (auto side : sides)
                EXPECT_GE(DistanceToChannel(placement.position, side), 0.35f)
                    << id << ": " << *Orvik::Game::TileContentTypeName(placement.type) << " in the channel";
        }
        EXPECT_LT(Horizontal(tile.banner.position, {}), APOTHEM) << id;
        EXPECT_GT(tile.banner.position.y, 1.0f) << id << ": banner below the contents";
    }
    // Without these counts, a catalogue lacking starts or castles would pass, as their branches
    // would never run.
    EXPECT_GE(starts, 1);
    EXPECT_GE(castles, 1);
}
