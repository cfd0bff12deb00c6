#include "Levels/LevelHint.h"

#include "Levels/LevelSolver.h"

namespace Orvik::Levels {

namespace {

// After how many single turns a tile's channels look the same again.
int SymmetryPeriod(Game::RouteCalculationType type) {
    switch (type) {
        case Game::RouteCalculationType::Forward: return 3;
        case Game::RouteCalculationType::Triple: return 2;
        case Game::RouteCalculationType::Default: break;
    }
    return 6;
}

}  // namespace

int LevelHint::TapsTo(const Game::BoardTile& tile, int rotation) {
    const int period = SymmetryPeriod(tile.routeCalcType);
    return (((rotation - tile.rotation) % period) + period) % period;
}

LevelHint LevelHint::For(const Game::BoardState& board, int drakkarPower, int highTurnCount) {
    // The route already sailed stands: a tile the ship has passed is held as
    // the ship's own tile is.
    Game::BoardState asItStands = board;
    for (std::size_t i = 0; i < asItStands.Count(); ++i)
        if (asItStands[i].passed) {
            asItStands[i].passed = false;
            asItStands[i].frozen = true;
        }

    const LevelSolver::Solution solution = LevelSolver::Solve(asItStands, drakkarPower);
    LevelHint hint;
    if (!solution.solvable) return hint;
    hint.turns = solution.turns;
    hint.threeStars = solution.turns <= highTurnCount;
    hint.kind = Kind::Ready;

    // Of the tiles left to turn, the one the ship meets first on the winning
    // route, so that following hints builds the route from the harbour out;
    // then any other in board order.
    const auto taps = [&](const LevelSolver::TileRotation& change) {
        const Game::BoardTile* tile = board.Find(change.position);
        return tile ? TapsTo(*tile, change.rotation) : 0;
    };
    const auto choose = [&](const LevelSolver::TileRotation& change) {
        hint.kind = Kind::Turn;
        hint.position = change.position;
        hint.taps = taps(change);
    };
    for (const auto& step : solution.route)
        for (const auto& change : solution.changes)
            if (change.position == step.position && taps(change) > 0) {
                choose(change);
                return hint;
            }
    for (const auto& change : solution.changes)
        if (taps(change) > 0) {
            choose(change);
            return hint;
        }
    return hint;
}

}  // namespace Orvik::Levels
