#include "Game/PathFinder.h"

#include <algorithm>
#include <bit>

#include "Game/Core/Transitions.h"
#include "Game/BoardState.h"

namespace Orvik::Game {

namespace {

using Core::Transition;
using Core::Transitions;

constexpr int SIDES = Transitions::TRANSITION_COUNT;

// A branching pair's number: its tile's board index and the entry side.
int StateOf(int tile, Transition from) {
    return tile * SIDES + std::countr_zero(static_cast<std::uint32_t>(Core::ToInt(from)));
}
int TileOf(int state) { return state / SIDES; }
Transition FromOf(int state) { return Transitions::AllTransitions()[static_cast<std::size_t>(state % SIDES)]; }

}  // namespace

int PathFinder::Begin(const BoardState& board, Engine::Vec2i startPos) {
    map = &board;
    const std::size_t count = board.Count();
    if (visited.size() < count) visited.resize(count, 0);
    if (states.size() < count * SIDES) states.resize(count * SIDES);
    if (++call == 0) {
        // Wrapped after 2^32 searches: forget every stale mark once.
        std::fill(states.begin(), states.end(), State{});
        call = 1;
    }
    const int start = board.IndexOf(startPos);
    if (start < 0) board.At(startPos);  // throws the missing-key error
    return start;
}

bool PathFinder::StartTurning(int startTile) const {
    return (*map)[static_cast<std::size_t>(startTile)].turning;
}

PathFinder::WalkEnd PathFinder::Walk(int tileIndex, Transition from, Transition forced, Route* out) {
    if (++walkCount == 0) {
        std::fill(visited.begin(), visited.end(), 0);
        walkCount = 1;
    }
    const BoardState& tiles = *map;
    const Engine::Vec2i finish = map->FinishTilePosition();
    WalkEnd end;
    for (;;) {
        const BoardTile& tile = tiles[static_cast<std::size_t>(tileIndex)];
        const Transitions sides = tile.sides;
        // Computed for every tile, as the plain search does: on the start tile
        // this is where a missing entry side is reported.
        Transition exit = forced;
        if (forced == Transition::Center) exit = sides.GetNeighbourTransition(from, tile.pathRotation);
        if (forced == Transition::Center && sides.Count() >= 3) {
            end.state = StateOf(tileIndex, from);
            return end;
        }

        const Engine::Vec2i position = tile.position;
        if (out) out->emplace_back(position, from, exit);
        ++end.length;
        visited[static_cast<std::size_t>(tileIndex)] = walkCount;
        if (position == finish) {
            end.finishing = true;
            return end;
        }

        const Transition out_ = Transitions::Rotate(exit, tile.rotation);
        const int nextIndex = tiles.Neighbour(tileIndex, out_);
        if (nextIndex < 0) return end;
        if (visited[static_cast<std::size_t>(nextIndex)] == walkCount) return end;
        const BoardTile& next = tiles[static_cast<std::size_t>(nextIndex)];
        if (next.turning) return end;
        const Transition in = Transitions::ReverseTransition(out_);
        const int nextRotation = next.rotation;
        if (!next.sides.Rotate(nextRotation).Has(in)) return end;

        from = Transitions::Rotate(in, 6 - nextRotation);
        forced = Transition::Center;
        tileIndex = nextIndex;
    }
}

PathFinder::Summary PathFinder::Explore(int stateIndex, bool stopAtFinish) {
    {
        State& state = states[static_cast<std::size_t>(stateIndex)];
        state = State{};
        state.call = call;
        state.status = Status::InProgress;
    }
    const int tileIndex = TileOf(stateIndex);
    const Transition from = FromOf(stateIndex);
    const Transitions sides = (*map)[static_cast<std::size_t>(tileIndex)].sides;
    const int n = sides.Count();

    Summary best;
    int chosen = -1;
    std::uint8_t cutMask = 0;
    for (int d = 1; d < n; ++d) {
        const WalkEnd walk = Walk(tileIndex, from, sides.GetNeighbourTransition(from, d), nullptr);
        Summary sub{walk.finishing, walk.length};
        if (walk.state >= 0) {
            const State& next = states[static_cast<std::size_t>(walk.state)];
            if (next.call == call && next.status == Status::InProgress) {
                cutMask = static_cast<std::uint8_t>(cutMask | (1u << d));
            } else {
                const Summary after =
                    next.call == call ? next.summary : Explore(walk.state, stopAtFinish);
                sub = {after.finishing, after.length + walk.length};
            }
        }
        if (sub.finishing) {
            if (!best.finishing) {
                best = sub;
                chosen = d;
            }
            if (stopAtFinish) break;
        } else if (!best.finishing && sub.length > best.length) {
            best = sub;
            chosen = d;
        }
    }

    State& state = states[static_cast<std::size_t>(stateIndex)];
    state.status = Status::Done;
    state.cutMask = cutMask;
    state.chosen = static_cast<std::int8_t>(chosen);
    state.summary = best;
    return best;
}

bool PathFinder::FindPath(const BoardState& board, Engine::Vec2i startPos, Transition startOriginFromTransition,
                          Route& route) {
    route.clear();
    const int start = Begin(board, startPos);
    if (StartTurning(start)) return false;

    // The segment from the start tile; if it runs into a branching tile, find
    // out which branch to take at every branching pair on the way, then walk
    // the chosen branches once more, writing them down.
    WalkEnd walk = Walk(start, startOriginFromTransition, Transition::Center, &route);
    if (walk.state >= 0) Explore(walk.state, true);
    int stateIndex = walk.state;
    while (stateIndex >= 0) {
        const State& state = states[static_cast<std::size_t>(stateIndex)];
        const int d = state.chosen;
        const int tileIndex = TileOf(stateIndex);
        const Transition from = FromOf(stateIndex);
        const Transitions sides = (*map)[static_cast<std::size_t>(tileIndex)].sides;
        walk = Walk(tileIndex, from, sides.GetNeighbourTransition(from, d), &route);
        const bool cut = (state.cutMask >> d) & 1u;
        stateIndex = cut ? -1 : walk.state;
    }
    return true;
}

std::optional<PathFinder::Route> PathFinder::FindPath(const BoardState& board, Engine::Vec2i startPos,
                                                      Transition startOriginFromTransition) {
    if (!FindPath(board, startPos, startOriginFromTransition, scratch)) return std::nullopt;
    return scratch;
}

void PathFinder::Enumerate(int stateIndex, Route& prefix, std::vector<Route>& routes) {
    const State& state = states[static_cast<std::size_t>(stateIndex)];
    const std::uint8_t cutMask = state.cutMask;
    const int tileIndex = TileOf(stateIndex);
    const Transition from = FromOf(stateIndex);
    const Transitions sides = (*map)[static_cast<std::size_t>(tileIndex)].sides;
    const int n = sides.Count();
    for (int d = 1; d < n; ++d) {
        const std::size_t mark = prefix.size();
        const WalkEnd walk = Walk(tileIndex, from, sides.GetNeighbourTransition(from, d), &prefix);
        if (walk.state >= 0 && !((cutMask >> d) & 1u))
            Enumerate(walk.state, prefix, routes);
        else
            routes.push_back(prefix);
        prefix.resize(mark);
    }
}

std::optional<std::vector<PathFinder::Route>> PathFinder::FindAllPaths(const BoardState& board,
                                                                       Engine::Vec2i startPos,
                                                                       Transition startOriginFromTransition,
                                                                       Transition startOriginToTransition) {
    const int start = Begin(board, startPos);
    if (StartTurning(start)) return std::nullopt;

    Route prefix;
    const WalkEnd walk = Walk(start, startOriginFromTransition, startOriginToTransition, &prefix);
    std::vector<Route> routes;
    if (walk.state < 0) {
        routes.push_back(std::move(prefix));
        return routes;
    }
    Explore(walk.state, false);
    Enumerate(walk.state, prefix, routes);
    return routes;
}

}  // namespace Orvik::Game
