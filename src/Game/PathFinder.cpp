#include "Game/PathFinder.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "Game/Core/Transitions.h"
#include "Game/BoardState.h"

namespace Orvik::Game {

namespace {

using Core::Transition;
using Core::Transitions;

constexpr int SIDES = Transitions::TRANSITION_COUNT;

// A branching pair's number: its tile's board index and the entry side.
int StateOf(int tile, Transition from) {
    // With six sides, tile 4 entered by the side at bit 2 becomes 4 * 6 + 2 = 26; division and
    // remainder take it apart again. The entry must be a single side.
    return tile * SIDES + std::countr_zero(static_cast<std::uint32_t>(Core::ToInt(from)));
}
int TileOf(int state) { return state / SIDES; }
// Relies on AllTransitions listing the sides in bit order.
Transition FromOf(int state) { return Transitions::AllTransitions()[static_cast<std::size_t>(state % SIDES)]; }

}  // namespace

int PathFinder::Begin(const BoardState& board, Engine::Vec2i startPos) {
    map = &board;
    writing = false;
    const std::size_t count = board.Count();
    if (visited.size() < count) visited.resize(count, 0);
    if (onRoute.size() < count) onRoute.resize(count, 0);
    if (states.size() < count * SIDES) states.resize(count * SIDES);
    if (++call == 0) {
        // Wrapped after 2^32 searches: forget every stale mark once.
        std::fill(states.begin(), states.end(), State{});
        std::fill(onRoute.begin(), onRoute.end(), 0);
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
        if (out && writing) {
            // The route comes back to a tile it has already crossed: the ship
            // would sail into a tile it has passed, and stops in front of it.
            if (onRoute[static_cast<std::size_t>(tileIndex)] == call) {
                end.returned = true;
                return end;
            }
            onRoute[static_cast<std::size_t>(tileIndex)] = call;
        }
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
        if (next.turning || next.passed) return end;
        const Transition in = Transitions::ReverseTransition(out_);
        const int nextRotation = next.rotation;
        if (!next.sides.Rotate(nextRotation).Has(in)) return end;

        from = Transitions::Rotate(in, 6 - nextRotation);
        forced = Transition::Center;
        tileIndex = nextIndex;
    }
}

void PathFinder::Open(int stateIndex) {
    State& state = states[static_cast<std::size_t>(stateIndex)];
    state = State{};
    state.call = call;
    state.status = Status::InProgress;
    const Transitions sides = (*map)[static_cast<std::size_t>(TileOf(stateIndex))].sides;
    ExploreFrame frame;
    frame.state = stateIndex;
    frame.branches = sides.Count();
    exploring.push_back(frame);
}

void PathFinder::Take(ExploreFrame& frame, int d, Summary sub, bool stopAtFinish) {
    if (sub.finishing) {
        if (!frame.best.finishing) {
            frame.best = sub;
            frame.chosen = d;
        }
        if (stopAtFinish) frame.stopped = true;
    } else if (!frame.best.finishing && sub.length > frame.best.length) {
        frame.best = sub;
        frame.chosen = d;
    }
}

PathFinder::Summary PathFinder::Explore(int root, bool stopAtFinish) {
    // Depth first over the branching pairs, on a stack of our own: each frame
    // is a pair whose branches are being tried, the one on top the pair that
    // the branch below it ran into.
    exploring.clear();
    Open(root);
    std::optional<Summary> childDone;
    for (;;) {
        ExploreFrame& frame = exploring.back();
        const Transition from = FromOf(frame.state);
        const int tileIndex = TileOf(frame.state);
        const Transitions sides = (*map)[static_cast<std::size_t>(tileIndex)].sides;
        if (childDone) {
            Take(frame, frame.waiting, {childDone->finishing, childDone->length + frame.waitingLength}, stopAtFinish);
            childDone.reset();
        }
        bool descended = false;
        while (!frame.stopped && frame.next < frame.branches) {
            const int d = frame.next++;
            const WalkEnd walk = Walk(tileIndex, from, sides.GetNeighbourTransition(from, d), nullptr);
            Summary sub{walk.finishing, walk.length};
            if (walk.state >= 0) {
                const State& next = states[static_cast<std::size_t>(walk.state)];
                if (next.call == call && next.status == Status::InProgress) {
                    frame.cutMask = static_cast<std::uint8_t>(frame.cutMask | (1u << d));
                } else if (next.call == call) {
                    sub = {next.summary.finishing, next.summary.length + walk.length};
                } else {
                    frame.waiting = d;
                    frame.waitingLength = walk.length;
                    Open(walk.state);  // `frame` is not used again before it is looked up anew
                    descended = true;
                    break;
                }
            }
            Take(frame, d, sub, stopAtFinish);
        }
        if (descended) continue;

        State& state = states[static_cast<std::size_t>(frame.state)];
        state.status = Status::Done;
        state.cutMask = frame.cutMask;
        state.chosen = static_cast<std::int8_t>(frame.chosen);
        state.summary = frame.best;
        const Summary done = frame.best;
        exploring.pop_back();
        if (exploring.empty()) return done;
        childDone = done;
    }
}

bool PathFinder::FindPath(const BoardState& board, Engine::Vec2i startPos, Transition startOriginFromTransition,
                          Route& route) {
    route.clear();
    const int start = Begin(board, startPos);
    if (StartTurning(start)) return false;

    // The segment from the start tile; if it runs into a branching tile, find
    // out which branch to take at every branching pair on the way, then walk
    // the chosen branches once more, writing them down, up to a return to a
    // tile the route has crossed before.
    writing = true;
    WalkEnd walk = Walk(start, startOriginFromTransition, Transition::Center, &route);
    writing = false;
    if (walk.state >= 0) Explore(walk.state, true);
    writing = true;
    int stateIndex = walk.state;
    while (stateIndex >= 0) {
        const State& state = states[static_cast<std::size_t>(stateIndex)];
        const int d = state.chosen;
        const int tileIndex = TileOf(stateIndex);
        const Transition from = FromOf(stateIndex);
        const Transitions sides = (*map)[static_cast<std::size_t>(tileIndex)].sides;
        walk = Walk(tileIndex, from, sides.GetNeighbourTransition(from, d), &route);
        const bool cut = (state.cutMask >> d) & 1u;
        stateIndex = cut || walk.returned ? -1 : walk.state;
    }
    writing = false;
    return true;
}

std::optional<PathFinder::Route> PathFinder::FindPath(const BoardState& board, Engine::Vec2i startPos,
                                                      Transition startOriginFromTransition) {
    if (!FindPath(board, startPos, startOriginFromTransition, scratch)) return std::nullopt;
    return scratch;
}

void PathFinder::Enumerate(int root, Route& prefix, std::vector<Route>& routes, std::size_t stepLimit) {
    // The branches in depth-first order, on a stack of our own: a frame's
    // branches all begin where the route stood when the frame was entered.
    listing.clear();
    std::size_t listed = 0;
    auto enter = [&](int stateIndex) {
        const Transitions sides = (*map)[static_cast<std::size_t>(TileOf(stateIndex))].sides;
        listing.push_back({stateIndex, 1, sides.Count(), prefix.size()});
    };
    enter(root);
    while (!listing.empty()) {
        ListFrame& frame = listing.back();
        prefix.resize(frame.mark);
        if (frame.next >= frame.branches) {
            listing.pop_back();
            continue;
        }
        const int d = frame.next++;
        const State& state = states[static_cast<std::size_t>(frame.state)];
        const Transition from = FromOf(frame.state);
        const Transitions sides = (*map)[static_cast<std::size_t>(TileOf(frame.state))].sides;
        const WalkEnd walk = Walk(TileOf(frame.state), from, sides.GetNeighbourTransition(from, d), &prefix);
        if (walk.state >= 0 && !((state.cutMask >> d) & 1u)) {
            enter(walk.state);  // `frame` is not used again before it is looked up anew
            continue;
        }
        routes.push_back(prefix);
        listed += prefix.size();
        if (listed > stepLimit) {
            listingCut = true;
            prefix.resize(listing.front().mark);
            return;
        }
    }
}

std::optional<std::vector<PathFinder::Route>> PathFinder::FindAllPaths(const BoardState& board,
                                                                       Engine::Vec2i startPos,
                                                                       Transition startOriginFromTransition,
                                                                       Transition startOriginToTransition,
                                                                       std::size_t stepLimit) {
    listingCut = false;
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
    Enumerate(walk.state, prefix, routes, stepLimit);
    return routes;
}

}  // namespace Orvik::Game
