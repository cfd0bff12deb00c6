// The shipped catalogue's levels can be won: a known winning set of turns,
// played through the real rotation on a board from the real generator, gives
// a complete route on which the ship keeps enough power for the castle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/PathFinder.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelStorageConfig.h"
#include "support/BoardFixture.h"

using Engine::Vec2i;
using Orvik::Game::PathFinder;
using Orvik::Game::PointyHexMap;
using Orvik::Game::TileContentType;

namespace {

class StarterLevels : public TestSupport::BoardFixture {};

// Walks the route in order from the ship's starting power: a tower takes one,
// a shipyard gives one (each tile once), power 0 loses, the first castle ends
// the voyage and wins when the power is at least the castle's.
bool Wins(const PointyHexMap& board, const PathFinder::Route& route, int power) {
    std::set<std::pair<int, int>> seen;
    for (const auto& step : route) {
        if (!seen.insert({step.position.x, step.position.y}).second) continue;
        const auto& tile = board.Tiles().At(step.position).Data();
        switch (tile.contentType) {
            case TileContentType::Tower:
                if (--power <= 0) return false;
                break;
            case TileContentType::Shipyard: ++power; break;
            case TileContentType::Castle: return power >= tile.contentPower;
            default: break;
        }
    }
    return false;
}

struct Taps {
    Vec2i position;
    int count;  // clockwise taps, played one after another
};

}  // namespace

TEST_F(StarterLevels, EachIsWonByItsKnownTurnsAndNotBeforeThem) {
    struct Case {
        const char* level;
        std::vector<Taps> solution;
    };
    const Case cases[] = {
        {"Levels/1-01", {{{1, 0}, 1}}},
        {"Levels/1-02", {{{1, 0}, 2}, {{3, 0}, 1}, {{4, 0}, 2}}},
        {"Levels/1-03", {{{1, 0}, 5}, {{1, 1}, 2}}},
        {"Levels/1-04", {{{1, 0}, 2}, {{2, 0}, 1}}},
        {"Levels/1-05", {{{1, 0}, 1}, {{2, 0}, 2}}},
        {"Levels/1-06", {{{1, 0}, 1}, {{2, -1}, 1}}},
        {"Levels/1-07", {{{1, 0}, 1}, {{3, 0}, 1}, {{2, 1}, 2}, {{3, 1}, 2}, {{4, 1}, 1}, {{5, 0}, 1}}},
    };
    const auto catalogue = Orvik::Levels::LevelStorageConfig::LoadConfig();
    ASSERT_EQ(catalogue.Locations().size(), 1u);
    EXPECT_EQ(catalogue.Locations()[0].Name(), "loc_fjord");
    const auto& entries = catalogue.Locations()[0].Levels();
    ASSERT_EQ(entries.size(), std::size(cases));

    PathFinder finder;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.level);
        EXPECT_EQ(entries[i].LevelPath(), k.level);
        EXPECT_FALSE(entries[i].NeedStarsToOpen());
        const auto& level = entries[i].Level().data;
        EXPECT_LE(level.general.highTurnCount, level.general.normalTurnCount);

        PointyHexMap& board = Build(level.map.tiles);
        const int power = level.general.drakkarPower;
        const auto atRest = finder.FindPath(board, board.StartTilePosition(), Orvik::Game::Core::Transition::Left);
        ASSERT_TRUE(atRest);
        EXPECT_FALSE(Wins(board, *atRest, power)) << "already won before any turn";

        for (const Taps& taps : k.solution) Turn(At(board, taps.position), taps.count);
        const auto route = finder.FindPath(board, board.StartTilePosition(), Orvik::Game::Core::Transition::Left);
        ASSERT_TRUE(route);
        EXPECT_EQ(route->back().position, board.FinishTilePosition()) << "the route is not complete";
        EXPECT_TRUE(Wins(board, *route, power));
        // The thresholds were set from the fewest turns found.
        EXPECT_EQ(board.DeltaRotation(), level.general.highTurnCount);
    }
}
