#include "Levels/LevelSolver.h"

// How the search finds the fewest turns without trying every arrangement,
// and why it never misses the best one.
//
// What an arrangement is. Two rotations of a tile that show the same open
// sides on the board are the same to the path finder: it crosses a tile by
// counting open sides counterclockwise from the entry, and turning a tile
// keeps that order, so both rotations send every route through the same board
// sides (only the sides' names in the tile's own frame differ). They may cost
// different turns, and the cheaper one is the one worth having. So a tile has
// up to six *choices*, one per distinct set of open board sides, each at the
// fewest turns that show it (its kind's route calculator, exactly as the
// board's DeltaRotation counts it). The start tile is the exception: the ship
// enters it through its own Left side whatever its rotation, so each of its
// six rotations is a choice of its own.
//
// Deciding lazily. Most tiles never matter to a given route. The search keeps
// a tile *undecided* until the path finder looks at it, and shows undecided
// tiles to the real path finder as tiles in the middle of a turn, which it
// never enters: a walk that wants to go on into one ends in front of it. Such
// a route end is a *question*: "is this tile open towards that side, and with
// which choice?" The answers are the children of a search node: each choice
// open on that side decides the tile; one more answer, "closed on that side",
// keeps the tile undecided but remembers the side as closed. A walk stops in
// front of a closed side just as it stops in front of a turning tile (it
// appends nothing and looks no further), so for every side it remembers as
// closed the turning tile stands in faithfully, and a route end in front of a
// remembered side is no question. Every remaining choice of the tile falls
// into exactly one answer, so the answers split the arrangements below a node
// without loss or overlap, and the tree is finite (a tile is decided once or
// gets at most six closed sides).
//
// Which route ends are questions. FindPath stops searching at the first
// route, in depth-first order of the branches, that reaches the finish; it
// never looks beyond it. FindAllPaths lists every route in that same order
// (its search is FindPath's, not cut short; up to the first finish both make
// the same walks). So the ends of the listed routes up to and including the
// first that reaches the finish, or of all of them when none does, are exactly
// the places where FindPath looked at a tile; the ends of later routes are
// not asked. When none of those ends is a question, FindPath never looked at
// an undecided tile, and so it chooses the same route for every way of
// deciding them: the node is a leaf, won or lost.
//
// A leaf may come earlier. Every route starts with the same stretch: the walk
// from the start tile up to the first branching tile, and that tile. However
// the undecided tiles are decided, the route the ship sails begins with the
// stretch the current routes have in common. If the power falls to 0 on it, or
// a castle stands on it, the voyage is settled there, and the node is a leaf.
//
// The bound. Each tile's share of a node's bound is the fewest turns of a
// choice that agrees with every answer given about it: its decided choice, or
// the cheapest choice closed on all its remembered sides (the start rotation
// for a tile nobody asked about: 0). Answers only ever narrow a tile's
// choices, so bounds never fall from a node to its children, and the bound of
// a node is at most the turns of every arrangement below it. At a won leaf the
// bound is reached: decide every undecided tile by its cheapest agreeing
// choice, and the path finder sees the same board as at the leaf.
//
// Iterative deepening. Each pass visits, depth first, the nodes whose bound is
// at most a limit: 0 first, then the smallest bound the previous pass left out.
// A winning arrangement of n turns lies below one won leaf (follow the answers
// it agrees with) whose bound is at most n, on a path of bounds at most n. So
// the pass whose limit first reaches the fewest turns of any win finds a won
// leaf, and no earlier pass can: its leaf's bound is the optimum. A pass that
// leaves nothing out has seen every leaf; if none was won, no arrangement wins.
// Nothing else is pruned.
//
// The search works on its own copy of the board's value: a decided tile holds
// its rotation there, an undecided tile is marked turning, and every route
// comes from the real PathFinder, its branches and its bound included. The
// winning arrangement is checked once more at the end, in full, with nothing
// turning.
//
// The budget. The tree is finite but can be vast: a board of many forks has
// more routes than anyone could wait for. Every arrangement examined costs
// one unit of work and one more for every route step the path finder lists
// for it (the listing itself stops when the budget would run out), so the
// budget bounds the time of a search in proportion, on any machine alike; and
// a search needing more nested answers than MAX_ANSWERS stops too. Past
// either the search ends without a verdict: too large to prove.
//
// Looking for a loop. The same tree answers another question: can the tiles
// be turned so that the ship, sailing from the start, runs into a tile it has
// already passed (where it now stops in defeat)? A leaf is then "found" when
// the chosen route, not settled by the power rules or a castle on the way,
// ends in front of a tile of its own open towards it. The same deepening
// finds the fewest turns that lead into a loop, and the same budget bounds the
// search.
//
// A board as it stands. The turn count is counted from the level's start, so
// a tile's choices and their costs do not depend on how it is turned now;
// only a frozen tile (the ship holds it) keeps the one rotation it has. Where
// two rotations of a tile show the same channels at the same cost, the one
// the tile stands at now is taken, so that a hint never asks for a turn that
// changes nothing.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "Game/Core/Transitions.h"
#include "Game/TileContentType.h"

namespace Orvik::Levels {

namespace {

using Game::BoardState;
using Game::BoardTile;
using Game::PathFinder;
using Game::TileContentType;
using Game::Core::Transition;
using Game::Core::Transitions;
using Route = PathFinder::Route;

constexpr int ROTATIONS = Transitions::TRANSITION_COUNT;

enum class Outcome { Open, Won, Lost };

// The power rules over the first `count` steps of a route: settled (won or
// lost) at a castle or when the power falls to 0, else still open.
// The power in 64 bits: a route of shipyards cannot overflow it from any starting power.
Outcome Sail(const BoardState& board, const Route& route, std::size_t count, std::int64_t power) {
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::Vec2i position = route[i].position;
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j) seen = route[j].position == position;
        if (seen) continue;  // each tile's content acts once
        const BoardTile& tile = board.At(position);
        switch (tile.content) {
            case TileContentType::Tower:
                if (--power <= 0) return Outcome::Lost;
                break;
            case TileContentType::Shipyard: ++power; break;
            case TileContentType::Castle: return power >= tile.contentPower ? Outcome::Won : Outcome::Lost;
            case TileContentType::None:
            case TileContentType::Drakkar: break;
        }
    }
    return Outcome::Open;
}

std::uint8_t SideBits(Transition sides) { return static_cast<std::uint8_t>(Game::Core::ToInt(sides) & 0x3F); }

bool SamePositions(const Route& a, const Route& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].position == b[i].position)) return false;
    return true;
}

// A listed route as FindPath gives it when chosen: up to the first tile it
// comes back to.
Route CutAtReturn(const Route& route) {
    Route cut;
    for (const Game::PathTile& step : route) {
        for (const Game::PathTile& earlier : cut)
            if (earlier.position == step.position) return cut;
        cut.push_back(step);
    }
    return cut;
}

// One way a tile can matter: the board sides it shows open, at the fewest
// turns that show them, and a rotation that does so.
struct Choice {
    std::uint8_t sides = 0;
    int cost = 0;
    int rotation = 0;
};

struct SolverTile {
    std::vector<Choice> choices;
    int decided = -1;          // the choice, or -1 while undecided
    std::uint8_t closed = 0;   // board sides an undecided tile is known to keep closed
    int share = 0;             // its part of the node's bound
};

class Search {
public:
    enum class Goal { Fewest, Loop };

    Search(const BoardState& given, int power, std::uint64_t budget, Goal goal = Goal::Fewest)
        : given(given), board(given), power(power), budget(budget), goal(goal) {}

    // Whether some arrangement sends the ship into a tile it has passed.
    LevelSolver::LoopSearch RunLoop() {
        Prepare();
        LevelSolver::LoopSearch result;
        try {
            const std::optional<int> turns = Deepen();
            result.reachable = turns.has_value();
            result.turns = turns.value_or(0);
            result.at = loopAt;
        } catch (const BudgetSpent&) {
            result.tooLarge = true;
        }
        return result;
    }

    LevelSolver::Solution Run() {
        Prepare();
        LevelSolver::Solution solution;
        try {
            const std::optional<int> turns = Deepen();
            solution.examined = examined;
            if (turns) Finish(*turns, solution);
        } catch (const BudgetSpent&) {
            solution.examined = examined;
            solution.tooLarge = true;
        }
        solution.work = work;
        return solution;
    }

private:
    struct Question {
        int tile = -1;
        std::uint8_t side = 0;  // the board side of that tile the route faces
    };
    enum class Result { Won, Lost, Asks };
    struct BudgetSpent {};

    void Spend(std::uint64_t units) {
        work += units;
        if (work > budget) throw BudgetSpent{};
    }

    void Prepare() {
        start = board.IndexOf(board.StartTilePosition());
        if (start < 0) board.At(board.StartTilePosition());  // throws the missing-key error
        tiles.resize(board.Count());
        for (std::size_t i = 0; i < board.Count(); ++i) {
            SolverTile& tile = tiles[i];
            BoardTile& state = board[i];
            // The voyage has not begun: nothing is turning or passed.
            state.turning = false;
            state.passed = false;
            const int now = state.rotation;
            BoardTile probe = state;
            for (int r = 0; r < ROTATIONS; ++r) {
                if (state.frozen && r != now) continue;
                // The tile's own calculator, exactly as the board counts it.
                probe.rotation = r;
                const Choice choice{SideBits(probe.BoardSides().Transition()), probe.DeltaRotation(), r};
                auto same = std::find_if(tile.choices.begin(), tile.choices.end(),
                                         [&](const Choice& c) { return c.sides == choice.sides; });
                if (static_cast<int>(i) == start || same == tile.choices.end()) {
                    tile.choices.push_back(choice);
                } else if (choice.cost < same->cost || (choice.cost == same->cost && r == now)) {
                    *same = choice;
                }
            }
            if (static_cast<int>(i) != start) MarkUndecided(static_cast<int>(i));
        }
    }

    // The cheapest choice that keeps every side of `closed` closed, or -1.
    static int Cheapest(const SolverTile& tile, std::uint8_t closed) {
        int best = -1;
        for (std::size_t k = 0; k < tile.choices.size(); ++k) {
            const Choice& choice = tile.choices[k];
            if (choice.sides & closed) continue;
            if (best < 0 || choice.cost < tile.choices[static_cast<std::size_t>(best)].cost) best = static_cast<int>(k);
        }
        return best;
    }

    std::optional<int> Deepen() {
        SolverTile& first = tiles[static_cast<std::size_t>(start)];
        std::vector<int> order(first.choices.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return first.choices[a].cost < first.choices[b].cost; });
        int limit = 0;
        for (;;) {
            nextLimit = INT_MAX;
            for (int k : order) {
                const int cost = first.choices[static_cast<std::size_t>(k)].cost;
                if (cost > limit) {
                    nextLimit = std::min(nextLimit, cost);
                    continue;
                }
                Decide(start, k);
                if (Visit(limit, 0)) return limit;
                Undecide(start);
            }
            if (nextLimit == INT_MAX) return std::nullopt;
            limit = nextLimit;
        }
    }

    bool Visit(int limit, int depth) {
        ++examined;
        // Each answer nests a call; a route that needs more answers than this
        // is too long to prove, and the machine's stack is never at risk.
        if (depth > LevelSolver::MAX_ANSWERS) throw BudgetSpent{};
        Question question;
        switch (Evaluate(question)) {
            case Result::Won: return true;
            case Result::Lost: return false;
            case Result::Asks: break;
        }
        SolverTile& tile = tiles[static_cast<std::size_t>(question.tile)];
        struct Answer {
            int bound;
            int choice;  // -1: closed on the asked side
        };
        std::array<Answer, ROTATIONS + 1> answers{};
        std::size_t count = 0;
        const int others = total - tile.share;
        for (std::size_t k = 0; k < tile.choices.size(); ++k) {
            const Choice& choice = tile.choices[k];
            if ((choice.sides & tile.closed) || !(choice.sides & question.side)) continue;
            answers[count++] = {others + choice.cost, static_cast<int>(k)};
        }
        const std::uint8_t closedToo = static_cast<std::uint8_t>(tile.closed | question.side);
        const int cheapestClosed = Cheapest(tile, closedToo);
        if (cheapestClosed >= 0)
            answers[count++] = {others + tile.choices[static_cast<std::size_t>(cheapestClosed)].cost, -1};
        std::stable_sort(answers.begin(), answers.begin() + static_cast<std::ptrdiff_t>(count),
                         [](const Answer& a, const Answer& b) { return a.bound < b.bound; });

        for (std::size_t i = 0; i < count; ++i) {
            const Answer& answer = answers[i];
            if (answer.bound > limit) {
                nextLimit = std::min(nextLimit, answer.bound);
                continue;
            }
            if (answer.choice >= 0) {
                Decide(question.tile, answer.choice);
                if (Visit(limit, depth + 1)) return true;
                Undecide(question.tile);
            } else {
                const std::uint8_t closedBefore = tile.closed;
                const int shareBefore = tile.share;
                tile.closed = closedToo;
                tile.share = answer.bound - others;
                total = answer.bound;
                if (Visit(limit, depth + 1)) return true;
                tile.closed = closedBefore;
                tile.share = shareBefore;
                total = others + shareBefore;
            }
        }
        return false;
    }

    Result Evaluate(Question& question) {
        const std::uint64_t left = budget - work;
        const auto listed = finder.FindAllPaths(board, board.StartTilePosition(), Transition::Left, Transition::Center,
                                                static_cast<std::size_t>(std::min<std::uint64_t>(left, SIZE_MAX)));
        if (finder.LastListingCut()) throw BudgetSpent{};
        if (!listed || listed->empty()) throw std::logic_error("The path finder gave no route from the decided start");
        const std::vector<Route>& routes = *listed;
        std::uint64_t steps = 1;
        for (const Route& route : routes) steps += route.size();
        Spend(steps);

        // The stretch every route shares.
        std::size_t shared = routes.front().size();
        for (const Route& other : routes) {
            std::size_t i = 0;
            while (i < shared && i < other.size() && routes.front()[i].position == other[i].position) ++i;
            shared = i;
        }
        switch (Sail(board, routes.front(), shared, power)) {
            // Looking for a loop, a voyage settled before it is one without.
            case Outcome::Won: return goal == Goal::Loop ? Result::Lost : Result::Won;
            case Outcome::Lost: return Result::Lost;
            case Outcome::Open: break;
        }

        const Engine::Vec2i finish = board.FinishTilePosition();
        const Route* finishing = nullptr;
        for (const Route& listedRoute : routes) {
            if (listedRoute.back().position == finish) {
                finishing = &listedRoute;
                break;
            }
            if (AskedAt(listedRoute.back(), question)) return Result::Asks;
        }

        finder.FindPath(board, board.StartTilePosition(), Transition::Left, chosen);
        // The reasoning above rests on FindAllPaths listing the routes in the
        // order FindPath meets them; the choice is where that would show.
        const Route* expected = finishing;
        if (!expected) {
            expected = &routes.front();
            for (const Route& listedRoute : routes)
                if (listedRoute.size() > expected->size()) expected = &listedRoute;
        }
        if (!SamePositions(chosen, CutAtReturn(*expected)))
            throw std::logic_error("The solver and the path finder disagree about the chosen route");
        const Outcome outcome = Sail(board, chosen, chosen.size(), power);
        if (goal == Goal::Loop) return outcome == Outcome::Open && RunsIntoItself(chosen) ? Result::Won : Result::Lost;
        return outcome == Outcome::Won ? Result::Won : Result::Lost;
    }

    // Whether the route ends in front of a tile of its own that is open
    // towards it: the ship would sail on into a tile it has passed.
    bool RunsIntoItself(const Route& route) {
        const Game::PathTile& last = route.back();
        const int index = board.IndexOf(last.position);
        const Transition out = Transitions::Rotate(last.originTo, board[static_cast<std::size_t>(index)].rotation);
        const int next = board.Neighbour(index, out);
        if (next < 0) return false;
        const BoardTile& tile = board[static_cast<std::size_t>(next)];
        if (!tile.BoardSides().Has(Transitions::ReverseTransition(out))) return false;
        for (const Game::PathTile& step : route)
            if (step.position == tile.position) {
                loopAt = tile.position;
                return true;
            }
        return false;
    }

    // Whether the walk that ends on `last` stopped in front of an undecided
    // tile on a side nobody has answered for.
    bool AskedAt(const Game::PathTile& last, Question& question) const {
        const int index = board.IndexOf(last.position);
        const Transition out = Transitions::Rotate(last.originTo, board[static_cast<std::size_t>(index)].rotation);
        const int next = board.Neighbour(index, out);
        if (next < 0) return false;
        const SolverTile& neighbour = tiles[static_cast<std::size_t>(next)];
        if (neighbour.decided >= 0) return false;
        const std::uint8_t side = SideBits(Transitions::ReverseTransition(out));
        if (neighbour.closed & side) return false;
        question = {next, side};
        return true;
    }

    void Decide(int index, int choice) {
        SolverTile& tile = tiles[static_cast<std::size_t>(index)];
        const Choice& chosenChoice = tile.choices[static_cast<std::size_t>(choice)];
        tile.decided = choice;
        total += chosenChoice.cost - tile.share;
        tile.share = chosenChoice.cost;
        BoardTile& state = board[static_cast<std::size_t>(index)];
        state.turning = false;
        state.rotation = chosenChoice.rotation;
    }

    void Undecide(int index) {
        SolverTile& tile = tiles[static_cast<std::size_t>(index)];
        tile.decided = -1;
        const int cheapest = Cheapest(tile, tile.closed);
        const int share = cheapest >= 0 ? tile.choices[static_cast<std::size_t>(cheapest)].cost : 0;
        total += share - tile.share;
        tile.share = share;
        MarkUndecided(index);
    }

    // The path finder never enters a turning tile: an undecided tile is shown
    // to it as one.
    void MarkUndecided(int index) { board[static_cast<std::size_t>(index)].turning = true; }

    void Finish(int turns, LevelSolver::Solution& solution) {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const SolverTile& tile = tiles[i];
            const int choice = tile.decided >= 0 ? tile.decided : Cheapest(tile, tile.closed);
            board[i].turning = false;
            board[i].rotation = tile.choices[static_cast<std::size_t>(choice)].rotation;
        }
        finder.FindPath(board, board.StartTilePosition(), Transition::Left, chosen);
        if (!LevelSolver::Wins(board, chosen, power) || board.DeltaRotation() != turns)
            throw std::logic_error("The solver's arrangement does not win in " + std::to_string(turns) + " turns");
        solution.solvable = true;
        solution.turns = turns;
        solution.route = chosen;
        for (std::size_t i = 0; i < board.Count(); ++i) {
            const BoardTile& tile = board[i];
            if (tile.rotation != tile.startRotation) solution.rotations.push_back({tile.position, tile.rotation});
            if (tile.rotation != given[i].rotation) solution.changes.push_back({tile.position, tile.rotation});
        }
        solution.arrangement = board;
    }

    const BoardState& given;
    BoardState board;
    const int power;
    const std::uint64_t budget;
    const Goal goal;
    Engine::Vec2i loopAt;
    std::uint64_t work = 0;
    std::vector<SolverTile> tiles;
    int start = -1;
    int total = 0;
    int nextLimit = INT_MAX;
    PathFinder finder;
    Route chosen;
    std::uint64_t examined = 0;
};

}  // namespace

LevelSolver::Solution LevelSolver::Solve(const Game::BoardState& board, int drakkarPower, std::uint64_t budget) {
    Search search(board, drakkarPower, budget);
    return search.Run();
}

LevelSolver::LoopSearch LevelSolver::FindLoop(const Game::BoardState& board, int drakkarPower, std::uint64_t budget) {
    Search search(board, drakkarPower, budget, Search::Goal::Loop);
    return search.RunLoop();
}

bool LevelSolver::Wins(const Game::BoardState& board, const Game::PathFinder::Route& route, int drakkarPower) {
    return Sail(board, route, route.size(), drakkarPower) == Outcome::Won;
}

}  // namespace Orvik::Levels
