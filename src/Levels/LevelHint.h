#pragma once
// A hint for the player: which tile to turn next, and how many taps, to reach
// the fewest turns that still win from the board as it stands. It asks the
// exact solver, so the tile it names is always one of a best winning
// arrangement, and the taps count from the tile's present rotation (turns
// already made included; a tile with symmetric channels by its symmetry).
//
// Once the ship has set sail, the tiles it has reached keep their rotation:
// the route it sailed stays as it is, and the hint looks for the best win
// that continues it.

#include "Game/BoardState.h"
#include "engine/Math.h"

namespace Orvik::Levels {

struct LevelHint {
    enum class Kind {
        Turn,   // turn `position` `taps` times
        Ready,  // the board wins as it stands: nothing to turn
        Lost,   // no arrangement wins from here
    };
    // The most taps a hint asks for: a sixth turn would bring a tile back.
    static constexpr int MAX_TAPS = 5;

    Kind kind = Kind::Lost;
    Engine::Vec2i position;
    int taps = 0;  // Turn only: 1..MAX_TAPS clockwise taps
    int turns = 0;  // the turn count of the win it leads to (not Lost)
    bool threeStars = false;  // that win earns three stars

    // The hint for `board` and a ship of `drakkarPower` (its power at the
    // start); three stars need at most `highTurnCount` turns. Tiles marked
    // frozen or passed are the ones the ship has reached. The path finder's
    // errors reach the caller.
    static LevelHint For(const Game::BoardState& board, int drakkarPower, int highTurnCount);

    // Clockwise taps that bring `tile` from its rotation to `rotation`, by
    // the tile's symmetry (0 when both show the same channels).
    static int TapsTo(const Game::BoardTile& tile, int rotation);
};

}  // namespace Orvik::Levels
