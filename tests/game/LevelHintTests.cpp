// The hint on boards as a player leaves them: turned part way, past the mark,
// with a stray turn elsewhere, held or passed by the ship.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Levels/LevelHint.h"
#include "support/BoardFixture.h"

using Engine::Vec2i;
using Orvik::Game::TileContentType;
using Orvik::Levels::LevelHint;
using TestSupport::Tile;

namespace {

class LevelHintTest : public TestSupport::BoardFixture {};

}  // namespace

TEST_F(LevelHintTest, NamesTheTileAndTapsLeftFromTheBoardAsItStands) {
    // The ship's way runs along the bottom row through a straight that needs
    // one turn; a straight above it is off the way.
    const Orvik::Game::BoardState start = Build({Tile({0, 0}, "start", 0, TileContentType::Drakkar),
                                                 Tile({1, 0}, "straight", 2), Tile({1, 1}, "straight", 0),
                                                 Tile({2, 0}, "castle", 0, TileContentType::Castle, 1)})
                                              .State();
    const Vec2i way{1, 0};
    const Vec2i stray{1, 1};
    const struct {
        const char* name;
        std::vector<std::pair<Vec2i, int>> rotations;  // tiles turned so far, and where they stand
        std::vector<Vec2i> frozen;                     // held by the ship
        std::vector<Vec2i> passed;                     // sailed through
        int highTurnCount;
        LevelHint::Kind kind;
        Vec2i position;
        int taps;
        int turns;
        bool threeStars;
    } cases[] = {
        {"a fresh board", {}, {}, {}, 1, LevelHint::Kind::Turn, way, 1, 1, true},
        // A straight looks the same every three turns: from 4, two taps.
        {"turned past the mark", {{way, 4}}, {}, {}, 1, LevelHint::Kind::Turn, way, 2, 1, true},
        {"won as it stands", {{way, 3}}, {}, {}, 1, LevelHint::Kind::Ready, {}, 0, 1, true},
        {"a stray turn to take back", {{way, 3}, {stray, 1}}, {}, {}, 1, LevelHint::Kind::Turn, stray, 2, 1, true},
        {"the way comes before the stray", {{stray, 1}}, {}, {}, 1, LevelHint::Kind::Turn, way, 1, 1, true},
        {"three stars out of reach", {}, {}, {}, 0, LevelHint::Kind::Turn, way, 1, 1, false},
        {"the ship holds the blocking tile", {}, {way}, {}, 1, LevelHint::Kind::Lost, {}, 0, 0, false},
        {"the ship sailed through it blocked", {}, {}, {way}, 1, LevelHint::Kind::Lost, {}, 0, 0, false},
        {"the ship sailed through it open", {{way, 3}}, {}, {way}, 1, LevelHint::Kind::Ready, {}, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Orvik::Game::BoardState board = start;
        for (const auto& [position, rotation] : c.rotations) board.At(position).SetRotation(rotation);
        for (const Vec2i position : c.frozen) board.At(position).frozen = true;
        for (const Vec2i position : c.passed) board.At(position).passed = true;
        const Orvik::Game::BoardState given = board;

        const LevelHint hint = LevelHint::For(board, 1, c.highTurnCount);
        EXPECT_EQ(hint.kind, c.kind);
        EXPECT_EQ(hint.turns, c.turns);
        EXPECT_EQ(hint.threeStars, c.threeStars);
        if (c.kind == LevelHint::Kind::Turn) {
            EXPECT_EQ(hint.position, c.position);
            EXPECT_EQ(hint.taps, c.taps);
        }
        EXPECT_TRUE(board == given) << "the hint leaves the board as it was";
    }
}

TEST_F(LevelHintTest, TapsCountByTheTilesSymmetry) {
    const Orvik::Game::BoardState board = Build({Tile({0, 0}, "curve_sharp", 1), Tile({1, 0}, "straight", 1),
                                                 Tile({2, 0}, "triple", 1)})
                                              .State();
    const struct {
        Vec2i position;
        int rotation;
        int taps;
    } cases[] = {
        {{0, 0}, 0, 5}, {{0, 0}, 4, 3}, {{0, 0}, 1, 0},  // six rotations apart
        {{1, 0}, 0, 2}, {{1, 0}, 4, 0}, {{1, 0}, 3, 2},  // three
        {{2, 0}, 0, 1}, {{2, 0}, 5, 0}, {{2, 0}, 2, 1},  // two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.position.x) + " to " + std::to_string(c.rotation));
        EXPECT_EQ(LevelHint::TapsTo(*board.Find(c.position), c.rotation), c.taps);
    }
}
