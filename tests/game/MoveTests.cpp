// Moves on the board's plain value, with no runtime: what each kind of move
// does to the board, what it refuses, and which turn an undo takes back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/BoardState.h"
#include "Game/Move.h"
#include "Levels/MapData.h"

using Engine::Vec2i;
using Orvik::Game::BoardState;
using Orvik::Game::Move;
using Orvik::Game::RouteCalculationType;
using Orvik::Game::TileContentType;
using Orvik::Game::TileKind;
using Orvik::Game::Core::Transition;
using Orvik::Game::Core::Transitions;

namespace {

// Three tiles in a row: a start, a straight channel (turned once at the
// start), a castle; kinds given here, not read from assets.
BoardState Row() {
    Orvik::Levels::MapData map;
    auto tile = [&map](Vec2i p, const char* kind, int rotation, TileContentType content) {
        Orvik::Levels::TileData t;
        t.position = p;
        t.tileId = kind;
        t.startRotation = rotation;
        t.contentType = content;
        map.tiles.push_back(t);
    };
    tile({0, 0}, "start", 0, TileContentType::Drakkar);
    tile({1, 0}, "straight", 1, TileContentType::None);
    tile({2, 0}, "castle", 0, TileContentType::Castle);
    return BoardState::FromMap(map, [](const std::string& id) -> std::optional<TileKind> {
        if (id == "straight") return TileKind{Transitions(Transition::Left | Transition::Right), RouteCalculationType::Forward};
        if (id == "start") return TileKind{Transitions(Transition::Left | Transition::Right), RouteCalculationType::Default};
        if (id == "castle") return TileKind{Transitions(Transition::Left), RouteCalculationType::Default};
        return std::nullopt;
    });
}

}  // namespace

TEST(Moves, EachKindOfMoveOnTheBoardValue) {
    const BoardState start = Row();
    ASSERT_EQ(start.StartTilePosition(), (Vec2i{0, 0}));
    ASSERT_EQ(start.FinishTilePosition(), (Vec2i{2, 0}));

    // A turn: one step clockwise at once, the tile turning until its turn ends.
    BoardState turned = Apply(start, Move::Turn({1, 0}));
    EXPECT_EQ(turned.At({1, 0}).rotation, 2);
    EXPECT_TRUE(turned.At({1, 0}).turning);
    EXPECT_EQ(turned.DeltaRotation(), 1);
    EXPECT_EQ(start.At({1, 0}).rotation, 1) << "Apply leaves the given board as it was";
    Orvik::Game::EndTurn(turned, turned.IndexOf({1, 0}));
    EXPECT_FALSE(turned.At({1, 0}).turning);

    // An undo: one step back, counted by symmetry as the turns are.
    const BoardState undone = Apply(Apply(turned, Move::Undo({1, 0})), Move::Undo({1, 0}));
    EXPECT_EQ(undone.At({1, 0}).rotation, 0);
    EXPECT_EQ(undone.DeltaRotation(), 1);

    // Refused: no tile there, a frozen tile; Play leaves the board alone.
    BoardState board = start;
    EXPECT_FALSE(ApplyMove(board, Move::Turn({5, 5})));
    board.At({1, 0}).frozen = true;
    EXPECT_FALSE(ApplyMove(board, Move::Turn({1, 0})));
    EXPECT_FALSE(ApplyMove(board, Move::Undo({1, 0})));
    EXPECT_FALSE(ApplyMove(board, Move::Play()));
    EXPECT_EQ(board.At({1, 0}).rotation, 1);

    // A restart: every tile at its start, nothing turning, frozen or passed.
    board = Apply(Apply(start, Move::Turn({0, 0})), Move::Turn({2, 0}));
    board.At({1, 0}).frozen = true;
    board.At({1, 0}).passed = true;
    board.At({1, 0}).SetPathRotation(7);
    EXPECT_TRUE(ApplyMove(board, Move::Restart()));
    EXPECT_TRUE(board == start);
}

TEST(Moves, BoardValueRefusesWhatCannotBeABoard) {
    Orvik::Levels::MapData map;
    Orvik::Levels::TileData a;
    a.tileId = "straight";
    map.tiles = {a, a};
    const auto straight = [](const std::string&) -> std::optional<TileKind> {
        return TileKind{Transitions(Transition::Left | Transition::Right), RouteCalculationType::Default};
    };
    try {
        BoardState::FromMap(map, straight);
        ADD_FAILURE() << "two tiles at one position";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Two tiles at position (0, 0)");
    }
    map.tiles = {a};
    try {
        BoardState::FromMap(map, [](const std::string&) { return std::optional<TileKind>(); });
        ADD_FAILURE() << "unknown kind";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't find tile kind \"straight\"");
    }
    // Neighbours never wrap around the range of coordinates.
    map.tiles[0].position = {2147483647, 0};
    Orvik::Levels::TileData b = a;
    b.position = {-2147483647 - 1, 0};
    map.tiles.push_back(b);
    const BoardState edge = BoardState::FromMap(map, straight);
    EXPECT_EQ(edge.Neighbour(0, Transition::Right), BoardState::NO_TILE);
    EXPECT_EQ(edge.Neighbour(1, Transition::Left), BoardState::NO_TILE);
}

TEST(Moves, TheTurnAnUndoTakesBack) {
    const Vec2i a{1, 0};
    const Vec2i b{2, 0};
    struct Case {
        const char* name;
        std::vector<Move> played;
        std::optional<Vec2i> undo;
    };
    const Case cases[] = {
        {"nothing played", {}, std::nullopt},
        {"the last turn", {Move::Turn(a), Move::Turn(b)}, b},
        {"play does not count", {Move::Turn(a), Move::Play()}, a},
        {"undos walk back over the turns", {Move::Turn(a), Move::Turn(b), Move::Undo(b)}, a},
        {"every turn undone", {Move::Turn(a), Move::Undo(a)}, std::nullopt},
        {"a restart ends the attempt", {Move::Turn(a), Move::Restart()}, std::nullopt},
        {"turns after a restart", {Move::Turn(a), Move::Restart(), Move::Turn(b), Move::Turn(b), Move::Undo(b)}, b},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Orvik::Game::MoveLog log;
        for (const Move& move : k.played) log.Record(move);
        EXPECT_EQ(log.TurnToUndo(), k.undo);
        EXPECT_EQ(log.Played(), k.played);
    }
}
