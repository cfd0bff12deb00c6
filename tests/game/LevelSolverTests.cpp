// The solver against plain exhaustive search: on small boards every
// arrangement of every tile is tried with the real path finder and the power
// rules, and the fewest winning turns must be what the solver says.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/PathFinder.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelSolver.h"
#include "Levels/LevelStorageConfig.h"
#include "support/BoardFixture.h"

using Engine::Vec2i;
using Orvik::Game::PathFinder;
using Orvik::Game::PointyHexMap;
using Orvik::Game::TileContentType;
using Orvik::Game::Core::Transition;
using Orvik::Levels::LevelSolver;
using Orvik::Levels::TileData;
using TestSupport::Tile;

namespace {

// A small generator of its own, so that the set of boards never changes.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 16);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state;
};

const Vec2i SIDES[6] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};

bool Has(const std::vector<TileData>& tiles, Vec2i position) {
    for (const auto& tile : tiles)
        if (tile.position == position) return true;
    return false;
}

// A board of `count` tiles: the start, then either a winding chain or a blob
// grown from random neighbours, the last tile a castle (sometimes a second
// castle too), every kind of the shipped catalogue, towers and shipyards on
// the way, and every tile at a random start rotation.
std::vector<TileData> RandomBoard(std::uint64_t seed, int count) {
    Dice dice(seed);
    const char* middles[] = {"straight", "curve_sharp", "curve_wide", "deadend", "fork", "triple", "triple"};
    std::vector<TileData> tiles;
    tiles.push_back(Tile({0, 0}, dice.Chance(25) ? "start_fork" : "start", dice.Chance(60) ? 0 : dice.Below(6),
                         TileContentType::Drakkar, 1));
    const bool chain = dice.Chance(50);
    Vec2i head{0, 0};
    while (static_cast<int>(tiles.size()) < count) {
        Vec2i from = chain ? head : tiles[static_cast<std::size_t>(dice.Below(static_cast<int>(tiles.size())))].position;
        Vec2i next = from + SIDES[dice.Below(6)];
        if (tiles.size() == 1 && dice.Chance(70)) next = {1, 0};
        if (Has(tiles, next)) continue;
        head = next;
        const bool last = static_cast<int>(tiles.size()) == count - 1;
        const bool secondCastle = !last && tiles.size() > 2 && dice.Chance(8);
        if (last || secondCastle) {
            tiles.push_back(Tile(next, dice.Chance(70) ? "castle" : "castle_straight", dice.Below(6),
                                 TileContentType::Castle, dice.Below(3)));
            continue;
        }
        TileContentType content = TileContentType::None;
        if (dice.Chance(20)) content = TileContentType::Tower;
        else if (dice.Chance(20)) content = TileContentType::Shipyard;
        tiles.push_back(Tile(next, middles[dice.Below(static_cast<int>(std::size(middles)))], dice.Below(6), content, 1));
    }
    return tiles;
}

class LevelSolverTest : public TestSupport::BoardFixture {
protected:
    // The fewest turns of a winning arrangement, trying all 6^n of them.
    static std::optional<int> Exhaustive(PointyHexMap& board, int power) {
        std::vector<Orvik::Game::TileAnimation*> animations;
        for (const auto& entry : board.Tiles()) animations.push_back(&entry.tile->Animation());
        std::vector<int> rotation(animations.size(), 0);
        for (auto* animation : animations) animation->SetCurrentRotation(0);
        PathFinder finder;
        PathFinder::Route route;
        std::optional<int> best;
        for (;;) {
            finder.FindPath(board.State(), board.StartTilePosition(), Transition::Left, route);
            if (LevelSolver::Wins(board.State(), route, power)) {
                const int turns = board.DeltaRotation();
                if (!best || turns < *best) best = turns;
            }
            std::size_t i = 0;
            while (i < rotation.size() && rotation[i] == 5) {
                rotation[i] = 0;
                animations[i]->SetCurrentRotation(0);
                ++i;
            }
            if (i == rotation.size()) break;
            animations[i]->SetCurrentRotation(++rotation[i]);
        }
        for (auto* animation : animations) animation->SetCurrentRotation(animation->StartRotation());
        return best;
    }

    void ExpectSolverAgrees(const std::vector<TileData>& tiles, int power, const std::string& name) {
        SCOPED_TRACE(name);
        PointyHexMap& board = Build(tiles);
        const std::optional<int> expected = Exhaustive(board, power);
        const Orvik::Game::BoardState before = board.State();
        const LevelSolver::Solution solution = LevelSolver::Solve(board.State(), power);
        EXPECT_TRUE(board.State() == before) << "the solver changed the board it was given";
        ASSERT_EQ(solution.solvable, expected.has_value());
        if (!expected) return;
        EXPECT_EQ(solution.turns, *expected);
        // The arrangement has nothing turning, and its route wins.
        const Orvik::Game::BoardState& arrangement = solution.arrangement;
        EXPECT_EQ(arrangement.DeltaRotation(), solution.turns);
        PathFinder finder;
        const auto route = finder.FindPath(arrangement, arrangement.StartTilePosition(), Transition::Left);
        ASSERT_TRUE(route);
        EXPECT_EQ(*route, solution.route);
        EXPECT_TRUE(LevelSolver::Wins(arrangement, solution.route, power));
        EXPECT_EQ(solution.changes, solution.rotations) << "on a board at its start";
        for (const Orvik::Game::BoardTile& tile : arrangement.Tiles()) {
            EXPECT_FALSE(tile.turning);
            const bool listed = std::find(solution.rotations.begin(), solution.rotations.end(),
                                          LevelSolver::TileRotation{tile.position, tile.rotation}) !=
                                solution.rotations.end();
            EXPECT_EQ(listed, tile.rotation != tile.startRotation);
        }
    }
};

}  // namespace

TEST_F(LevelSolverTest, AgreesWithExhaustiveSearchOnSmallBoards) {
    // About half of these boards can be won, in 0 to 7 turns.
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        const int count = 3 + static_cast<int>(seed % 4);  // 3..6 tiles
        const int power = 1 + Dice(seed + 1000).Below(3);
        ExpectSolverAgrees(RandomBoard(seed, count), power,
                           "seed " + std::to_string(seed) + ", " + std::to_string(count) + " tiles");
        if (HasFailure()) return;
    }
}

TEST_F(LevelSolverTest, AgreesWithExhaustiveSearchOnSevenTiles) {
    for (std::uint64_t seed = 500; seed < 504; ++seed) {
        ExpectSolverAgrees(RandomBoard(seed, 7), 1 + static_cast<int>(seed % 2), "seed " + std::to_string(seed));
        if (HasFailure()) return;
    }
    // Branching tiles packed so that channels loop through several of them:
    // the path finder's bound decides these routes.
    ExpectSolverAgrees({Tile({0, 0}, "start", 0, TileContentType::Drakkar, 1), Tile({1, 0}, "triple", 1),
                        Tile({2, 0}, "triple", 0, TileContentType::Tower, 1), Tile({1, 1}, "triple", 1),
                        Tile({2, 1}, "fork", 2, TileContentType::Shipyard, 1), Tile({0, 1}, "deadend", 3),
                        Tile({3, 0}, "castle", 4, TileContentType::Castle, 2)},
                       1, "packed branching tiles");
}

// Powers at the ends of int (a level the game trusts without the structural
// rules): a shipyard after the largest power, a tower after the smallest, sum
// without overflowing.
TEST_F(LevelSolverTest, PowersAtTheEndsOfIntDoNotOverflow) {
    constexpr int MAX = 2147483647;
    constexpr int MIN = -MAX - 1;
    const struct {
        TileContentType content;
        int shipPower, castlePower;
        bool wins;
    } cases[] = {
        {TileContentType::Shipyard, MAX, MAX, true},
        {TileContentType::Tower, MIN, MIN, false},  // the tower brings the power below 1
        {TileContentType::Shipyard, MIN, MIN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shipPower);
        PointyHexMap& board = Build({Tile({0, 0}, "start", 0, TileContentType::Drakkar, 0),
                                     Tile({1, 0}, "straight", 0, c.content, 1),
                                     Tile({2, 0}, "castle", 0, TileContentType::Castle, c.castlePower)});
        PathFinder finder;
        const auto route = finder.FindPath(board.State(), board.StartTilePosition(), Transition::Left);
        ASSERT_TRUE(route);
        ASSERT_EQ(route->size(), 3u);
        EXPECT_EQ(LevelSolver::Wins(board.State(), *route, c.shipPower), c.wins);
    }
}

// Past its budget the search ends without a verdict, whatever the level.
TEST_F(LevelSolverTest, ABudgetSpentLeavesTheLevelUnproved) {
    PointyHexMap& board = Build(RandomBoard(503, 7));
    const LevelSolver::Solution full = LevelSolver::Solve(board.State(), 1);
    ASSERT_FALSE(full.tooLarge);
    ASSERT_GT(full.work, 10u);
    EXPECT_LE(full.work, LevelSolver::DEFAULT_BUDGET);
    for (std::uint64_t budget : {std::uint64_t{0}, full.work / 2, full.work - 1}) {
        SCOPED_TRACE(budget);
        const LevelSolver::Solution cut = LevelSolver::Solve(board.State(), 1, budget);
        EXPECT_TRUE(cut.tooLarge);
        EXPECT_FALSE(cut.solvable);
        EXPECT_TRUE(cut.rotations.empty());
    }
    const LevelSolver::Solution exact = LevelSolver::Solve(board.State(), 1, full.work);
    EXPECT_FALSE(exact.tooLarge);
    EXPECT_EQ(exact.solvable, full.solvable);
    EXPECT_EQ(exact.turns, full.turns);
}
