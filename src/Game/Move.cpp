/*
 * Applies moves to a board and works out from the recorded moves which turn an undo would take
 * back. ApplyMove changes the board it is given, while Apply runs it on its own copy; a tile
 * turned by either stays marked as turning until EndTurn clears it.
 */
#include "Game/Move.h"

namespace Orvik::Game {

bool ApplyMove(BoardState& board, const Move& move) {
    switch (move.kind) {
        case Move::Kind::Turn:
        case Move::Kind::Undo: {
            BoardTile* tile = board.Find(move.position);
            if (!tile || tile->frozen) return false;
            tile->SetRotation(tile->rotation + (move.kind == Move::Kind::Turn ? 1 : -1));
            tile->turning = true;
            return true;
        }
        case Move::Kind::Restart: board.Reset(); return true;
        case Move::Kind::Play: return false;
    }
    return false;
}

BoardState Apply(BoardState board, const Move& move) {
    ApplyMove(board, move);
    return board;
}

void EndTurn(BoardState& board, int index) { board[static_cast<std::size_t>(index)].turning = false; }

std::optional<Engine::Vec2i> MoveLog::TurnToUndo() const {
    // Walking back: each Undo cancels the latest Turn before it that is still
    // standing; a Restart ends the attempt.
    int undone = 0;
    // Undos are matched by count, not position: after Turn A, Turn B, Undo B, undone rises to 1,
    // Turn B lowers it to 0, and A is returned.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        switch (it->kind) {
            case Move::Kind::Restart: return std::nullopt;
            case Move::Kind::Undo: ++undone; break;
            case Move::Kind::Turn:
                if (undone == 0) return it->position;
                --undone;
                break;
            case Move::Kind::Play: break;
        }
    }
    return std::nullopt;
}

}  // namespace Orvik::Game
