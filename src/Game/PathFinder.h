#pragma once
// The route the ship would sail from a tile and an entry side, following the
// channels of the tiles as the board's value (BoardState) has them turned at
// this moment.
//
// The walk. A tile with at most two open sides is crossed through the open
// side PathRotation places counterclockwise from the entry (for a two-sided
// tile simply the other side). A tile with three or more open sides branches:
// every other open side is tried in turn, counterclockwise from the entry, each
// as a sub-search that begins on the branching tile with its exit forced and
// with a visited set of its own. A segment (the part of a route after its last
// branching tile) stops on the finish tile, at the board's edge, in front of a
// tile it has already crossed, in front of a turning tile, in front of a tile
// the ship has passed this voyage, and in front of a tile whose facing side is
// closed. FindAllPaths lists every route in the depth-first order of the
// branches; FindPath chooses the first of them that reaches the finish,
// otherwise the longest, the earliest of equally long ones.
//
// Where the ship would come back. A route may cross a branching tile and later
// come back to a tile of an earlier segment (the sub-search has forgotten
// it). The ship would then go round for ever, so FindPath ends the chosen
// route in front of the first tile it comes back to: the ship sails to that
// point and stops short, and the line drawn is what it will do. The tiles it
// has passed this voyage are marked on the board (BoardTile::passed), so a
// search from where it sails now does not lead back into them either. Both
// rules are fixed for a whole search, so what is said below of the
// continuations of a branching pair holds with them.
//
// Why it always ends. A sub-search does not know the tiles before its
// branching tile, so on a board where a closed loop of channels runs through
// two or more branching tiles the plain recursion would go round that loop for
// ever. Observe what a branching tile offers: because each sub-search starts
// afresh, the routes that continue from a branching tile entered through a
// given side depend on that tile and that side only, never on how the search
// got there. Two consequences:
//   1. The search may work out the continuations of each (branching tile,
//      entry side) once and reuse them wherever that pair comes up again. On
//      any board where the plain recursion ends this gives exactly its routes,
//      in exactly its order: the reused list is the list it would rebuild.
//   2. If, while the continuations of a pair are being worked out, a route
//      inside them reaches the same branching tile through the same side, the
//      plain recursion would repeat itself there and never end: the inner
//      search is the outer one over again. This is the only way it can fail
//      to end, since there are finitely many pairs and each nesting that does
//      not repeat a pair enters a new one.
// So the bound is: a route that reaches a pair still being worked out stops in
// front of that tile, just as it stops in front of a tile it has already
// crossed. By (2) this happens only on boards where the plain recursion never
// ends, so every other board keeps its result; by (1) and (2) each pair is
// worked out at most once per search, so a search costs at most a few walks
// per open side of each branching tile, however many loops the board has.
// (Listing every route can still take as long as there are routes to list.)
//
// No recursion. The pairs being worked out are kept on a stack of the
// finder's own, not the machine's: by the bound above a pair is on it at most
// once, so it never holds more than six frames per branching tile, and a
// board of tens of thousands of forks in a chain costs memory in proportion
// to its size, never a stack overflow. The walks between branching tiles are
// loops already.
//
// A PathFinder keeps its working buffers between calls: once they have grown
// to the board, FindPath into a caller's route allocates nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Core/Transition.h"
#include "Game/PathTile.h"
#include "engine/Math.h"

namespace Orvik::Game {

class BoardState;

class PathFinder {
public:
    using Route = std::vector<PathTile>;

    // The chosen route from the tile at startPos, entered through its own side
    // startOriginFromTransition; none when the start tile is turning. A start
    // tile without that side throws std::invalid_argument("Can't find current
    // transition"); no tile at startPos throws std::out_of_range.
    std::optional<Route> FindPath(const BoardState& map, Engine::Vec2i startPos,
                                  Core::Transition startOriginFromTransition);
    // The same into `route` (emptied first); false, with `route` empty, when
    // there is none.
    bool FindPath(const BoardState& map, Engine::Vec2i startPos, Core::Transition startOriginFromTransition,
                  Route& route);

    // Every route from that tile, in depth-first order of the branches; none
    // when the start tile is turning. startOriginToTransition = Center leaves
    // the start tile's exit open; any other side forces it. The listing stops
    // once the routes listed hold more than `stepLimit` steps in all, with
    // LastListingCut() true: a board can have more routes than any caller
    // could wait for.
    std::optional<std::vector<Route>> FindAllPaths(const BoardState& map, Engine::Vec2i startPos,
                                                   Core::Transition startOriginFromTransition,
                                                   Core::Transition startOriginToTransition,
                                                   std::size_t stepLimit = SIZE_MAX);
    bool LastListingCut() const { return listingCut; }

private:
    struct Summary {
        bool finishing = false;
        int length = -1;
    };
    struct WalkEnd {
        int length = 0;          // tiles the walk appended
        bool finishing = false;  // it stopped on the finish tile
        int state = -1;          // the branching pair it ran into, or -1
        bool returned = false;   // it stopped where the route came back to a tile on it
    };
    enum class Status : std::uint8_t { InProgress, Done };
    struct State {
        std::uint32_t call = 0;  // the search these fields belong to
        Status status = Status::InProgress;
        std::uint8_t cutMask = 0;  // bit d: branch d stopped in front of a pair being worked out
        std::int8_t chosen = -1;   // the branch FindPath takes
        Summary summary;
    };

    // Readies the buffers for a search on `map`; the start tile's index.
    int Begin(const BoardState& map, Engine::Vec2i startPos);
    // One segment from a tile: its exit forced unless `forced` is Center.
    // Appends to `out` when given.
    WalkEnd Walk(int tile, Core::Transition from, Core::Transition forced, Route* out);
    // A branching pair whose branches are being tried.
    struct ExploreFrame {
        int state = -1;
        int next = 1;       // the branch to try next (1..branches-1)
        int branches = 0;   // the tile's open sides
        bool stopped = false;
        int waiting = -1;        // the branch whose continuation is being worked out above
        int waitingLength = 0;   // the tiles that branch walked before it
        std::uint8_t cutMask = 0;
        int chosen = -1;
        Summary best;
    };
    struct ListFrame {
        int state = -1;
        int next = 1;
        int branches = 0;
        std::size_t mark = 0;  // the route's length when the pair was reached
    };

    // Works out the continuations of a branching pair and of every pair they
    // run into; `stopAtFinish` ends a pair as soon as one reaches the finish
    // (all FindPath needs).
    Summary Explore(int state, bool stopAtFinish);
    void Open(int state);
    static void Take(ExploreFrame& frame, int d, Summary sub, bool stopAtFinish);
    void Enumerate(int state, Route& prefix, std::vector<Route>& routes, std::size_t stepLimit);
    bool StartTurning(int startTile) const;

    const BoardState* map = nullptr;
    std::uint32_t call = 0;
    std::uint32_t walkCount = 0;
    std::vector<std::uint32_t> visited;  // per tile: the walk that crossed it
    std::vector<std::uint32_t> onRoute;  // per tile: the FindPath whose route holds it
    bool writing = false;                // FindPath is writing its route down
    bool listingCut = false;             // the last FindAllPaths stopped at its step limit
    std::vector<State> states;           // per tile and entry side
    std::vector<ExploreFrame> exploring; // the search's own stacks: no recursion
    std::vector<ListFrame> listing;
    Route scratch;
};

}  // namespace Orvik::Game
