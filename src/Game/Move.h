#pragma once
// What a player does to a level, as a value: turn a tile one step
// clockwise, take a turn back, restart, set the ship sailing. Apply gives the
// board a move leaves; the level scene plays every move through the same
// function (the board input's taps included) and keeps the moves played in a
// MoveLog, from which undo, hints and replays read.

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/BoardState.h"
#include "engine/Math.h"

namespace Orvik::Game {

struct Move {
    enum class Kind : std::uint8_t {
        Turn,     // the tile at `position` one step clockwise
        Undo,     // the tile at `position` one step back (counterclockwise)
        Restart,  // every tile back to its start
        Play,     // the ship sets sail; the board does not change
    };

    Kind kind = Kind::Turn;
    Engine::Vec2i position;  // Turn and Undo only

    static Move Turn(Engine::Vec2i position) { return {Kind::Turn, position}; }
    static Move Undo(Engine::Vec2i position) { return {Kind::Undo, position}; }
    static Move Restart() { return {Kind::Restart, {}}; }
    static Move Play() { return {Kind::Play, {}}; }

    bool operator==(const Move&) const = default;
};

// Plays `move` on `board` in place; false when the board is left as it was:
// a Turn or Undo of a position without a tile or of a frozen tile, and Play.
// A Turn or Undo leaves its tile turning; EndTurn is the turn's end.
bool ApplyMove(BoardState& board, const Move& move);
// The board `move` leaves, the given one unchanged.
BoardState Apply(BoardState board, const Move& move);
// The turn of the tile at `index` has ended: routes go through it again.
void EndTurn(BoardState& board, int index);

// The moves played in a level scene, in order, restarts included.
class MoveLog {
public:
    void Record(const Move& move) { moves.push_back(move); }
    const std::vector<Move>& Played() const { return moves; }
    // The tile whose turn an undo would take back now: the last Turn of this
    // attempt (since the last Restart) that no Undo has taken back yet.
    std::optional<Engine::Vec2i> TurnToUndo() const;
    void Clear() { moves.clear(); }

private:
    std::vector<Move> moves;
};

}  // namespace Orvik::Game
