#pragma once
// Makes new levels for `orvik-levels generate`: a winding channel from the
// start to the castle, branching tiles whose other channels lead into decoys,
// decoy tiles around the way, towers and shipyards on it, every tile turned
// away from where it belongs; then the solver decides how many turns the
// level really takes, and the thresholds follow from that.
//
// Everything comes from the seed through a generator of our own and is
// written in a fixed order, so the same options give the same bytes on every
// machine.

#include <cstdint>
#include <string>

#include "Levels/LevelConfig.h"

namespace Orvik::Tools {

struct MakerOptions {
    std::uint64_t seed = 0;
    int tiles = 0;  // every tile of the board, the start and the castle included; at least 3
    int towers = 0;
    int shipyards = 0;
    int castlePower = 1;
};

struct MadeLevel {
    Levels::LevelConfig level;
    int turns = 0;     // the solver's fewest turns: the level's highTurnCount
    int attempts = 0;  // boards drawn until one was good enough
};

class LevelMaker {
public:
    // How many boards are drawn at most before the best one so far is taken.
    static constexpr int MAX_ATTEMPTS = 64;

    explicit LevelMaker(const MakerOptions& options);

    // A level the solver can win, with highTurnCount its fewest turns and
    // normalTurnCount that plus LevelSolver::NormalTurnMargin. Needs the shipped tile kinds
    // (start, castle, straight, curve_wide, curve_sharp, deadend, fork,
    // triple) in the runtime's assets; throws std::runtime_error when one is
    // missing or no drawn board can be won.
    MadeLevel Make();

    // The level as a file, one tile per line, keys in a fixed order.
    static std::string ToJson(const Levels::LevelConfig& level);

private:
    MakerOptions options;
};

}  // namespace Orvik::Tools
