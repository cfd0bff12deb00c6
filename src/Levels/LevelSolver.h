#pragma once
// The fewest turns that win a level: of every arrangement of the board's
// tiles whose route, as the path finder chooses it from the start tile at
// rest, wins the voyage, one with the smallest turn count (the board's
// DeltaRotation, symmetric tiles counted by their symmetry).
//
// The voyage is won when, walking the route in order from the ship's starting
// power, each tower takes one point and each shipyard gives one (each tile
// once), the power never falls to 0, and the first castle on the route is
// reached with at least that castle's power.
//
// The search asks the real path finder on a copy of the board's value; how it
// stays exact while looking at only a small part of all arrangements is told
// in LevelSolver.cpp.

#include <cstdint>
#include <vector>

#include "Game/BoardState.h"
#include "Game/PathFinder.h"
#include "engine/Math.h"

namespace Orvik::Levels {

class LevelSolver {
public:
    struct TileRotation {
        Engine::Vec2i position;
        int rotation = 0;  // 0..5, the tile's rotation in the winning arrangement
        bool operator==(const TileRotation&) const = default;
    };
    struct Solution {
        bool solvable = false;
        int turns = 0;  // the board's DeltaRotation in the winning arrangement
        // The tiles whose rotation differs from their start rotation, in board order.
        std::vector<TileRotation> rotations;
        // The tiles whose rotation differs from the board as it was given, in
        // board order: what is left to turn (on a fresh board, `rotations`).
        std::vector<TileRotation> changes;
        // The board in the winning arrangement, nothing turning.
        Game::BoardState arrangement;
        // The route the path finder chooses in that arrangement.
        Game::PathFinder::Route route;
        // How many arrangements (whole or partly decided) the search examined,
        // and the work it spent (see DEFAULT_BUDGET).
        std::uint64_t examined = 0;
        std::uint64_t work = 0;
        // The budget ran out before the search could prove either way: the
        // level is too large to prove (`solvable` is then false).
        bool tooLarge = false;
    };

    // Solves the board as it stands: tiles may be turned already (the turns
    // are counted from the level's start all the same) and in the middle of a
    // turn (taken as ended); a frozen tile keeps its rotation. The board is
    // not changed. The path finder's own errors (a start tile without its Left
    // side) reach the caller.
    // `budget` bounds the work: one unit per arrangement examined and one per
    // route step the path finder lists for it.
    static Solution Solve(const Game::BoardState& board, int drakkarPower, std::uint64_t budget = DEFAULT_BUDGET);

    // The work `check`, `solve` and `generate` allow a level: fifty times what
    // the hardest shipped level needs (about 100,000), about a tenth of a
    // second optimised and three seconds in the sanitizer build.
    static constexpr std::uint64_t DEFAULT_BUDGET = 5'000'000;
    // The most answers one line of the search may nest.
    static constexpr int MAX_ANSWERS = 2048;

    struct LoopSearch {
        // Some arrangement sends the ship, from the start, into a tile it has
        // already passed (a loop of channels), before the voyage is settled.
        bool reachable = false;
        int turns = 0;           // the fewest turns of such an arrangement
        Engine::Vec2i at;        // that tile, in one of the arrangements of those turns
        bool tooLarge = false;   // the budget ran out before the search could tell
    };
    // Looks for a reachable loop, by the same search and budget as Solve.
    static LoopSearch FindLoop(const Game::BoardState& board, int drakkarPower, std::uint64_t budget = DEFAULT_BUDGET);

    // Whether sailing `route` from `drakkarPower` wins, by the rules above.
    static bool Wins(const Game::BoardState& board, const Game::PathFinder::Route& route, int drakkarPower);

    // The thresholds a level's stars are set by: three stars for the fewest
    // turns, two for up to NormalTurnMargin(tiles) turns more. The margin is
    // one turn, and one more for every six tiles of the board, since a larger
    // board has more places to spend a turn trying something. The level
    // generator and the shipped catalogue both keep to it.
    static int NormalTurnMargin(int tiles) { return 1 + tiles / 6; }
};

}  // namespace Orvik::Levels
