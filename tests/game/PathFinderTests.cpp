// The path finder on boards built by the real generator: the authored cases,
// the loop bound, and the search against a literal, unbounded reading of the
// written algorithm on random boards.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/BoardState.h"
#include "Game/Core/Transitions.h"
#include "Game/PathFinder.h"
#include "Game/PathTile.h"
#include "Levels/TileTemplateData.h"
#include "support/BoardFixture.h"

using Engine::Vec2i;
using Orvik::Game::PathFinder;
using Orvik::Game::PathTile;
using Orvik::Game::PointyHexMap;
using Orvik::Game::TileContentType;
using Orvik::Game::Core::Transition;
using Orvik::Game::Core::Transitions;
using Orvik::Game::Visual::TilePresenter;
using Route = PathFinder::Route;

namespace {

constexpr Transition R = Transition::Right;
constexpr Transition RU = Transition::RightUp;
constexpr Transition LU = Transition::LeftUp;
constexpr Transition L = Transition::Left;
constexpr Transition LD = Transition::LeftDown;
constexpr Transition RD = Transition::RightDown;
constexpr Transition C = Transition::Center;

std::string Name(Transition t) {
    const auto name = Orvik::Game::Core::TransitionName(t);
    return name ? std::string(*name) : std::to_string(Orvik::Game::Core::ToInt(t));
}

std::string Text(const Route& route) {
    std::string out;
    for (const PathTile& step : route) {
        if (!out.empty()) out += " | ";
        out += std::to_string(step.position.x) + "," + std::to_string(step.position.y) + " " + Name(step.originFrom) +
               ">" + Name(step.originTo);
    }
    return out;
}

std::string Text(const std::optional<Route>& route) { return route ? Text(*route) : "none"; }

std::string Text(const std::optional<std::vector<Route>>& routes) {
    if (!routes) return "none";
    std::string out;
    for (const Route& route : *routes) out += "[" + Text(route) + "] ";
    return out;
}

// A tile of a case: its kind and the board sides its channels must face; the
// rotation that turns the kind's own sides onto them is worked out.
struct Piece {
    Vec2i position;
    const char* kind;
    Transition boardSides;
    TileContentType content = TileContentType::None;
};

int FitRotation(const char* kind, Transition boardSides) {
    const Transitions own = Orvik::Levels::TileTemplateData::Load(std::string("Tiles/") + kind).OriginTransitions();
    for (int r = 0; r < 6; ++r)
        if (own.Rotate(r) == Transitions(boardSides)) return r;
    ADD_FAILURE() << kind << " cannot face those sides";
    return 0;
}

// A route up to the first tile it comes back to, as FindPath ends it.
Route CutAtReturn(const Route& route) {
    Route cut;
    std::set<Vec2i> seen;
    for (const PathTile& step : route) {
        if (!seen.insert(step.position).second) break;
        cut.push_back(step);
    }
    return cut;
}

// One step of an expected route, with its sides as the board sees them.
struct Step {
    Vec2i position;
    Transition boardFrom;
    Transition boardTo;
};

class PathFinderTest : public TestSupport::BoardFixture {
protected:
    PointyHexMap& Lay(const std::vector<Piece>& pieces) {
        std::vector<Orvik::Levels::TileData> tiles;
        for (const Piece& p : pieces)
            tiles.push_back(TestSupport::Tile(p.position, p.kind, FitRotation(p.kind, p.boardSides), p.content));
        return Build(tiles);
    }
    // The expected steps in the tiles' own frames, as routes record them.
    static Route Own(const PointyHexMap& board, const std::vector<Step>& steps) {
        Route route;
        for (const Step& s : steps) {
            const int r = board.Tiles().At(s.position).Animation().CurrentRotation();
            route.emplace_back(s.position, Transitions::Rotate(s.boardFrom, 6 - r), Transitions::Rotate(s.boardTo, 6 - r));
        }
        return route;
    }
    PathFinder finder;
};

}  // namespace

TEST_F(PathFinderTest, AuthoredCases) {
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<Vec2i> turning;  // tiles in the middle of a turn (one more step)
        std::vector<Step> route;
    };
    const TileContentType ship = TileContentType::Drakkar;
    const TileContentType castle = TileContentType::Castle;
    const Case cases[] = {
        {"start facing the edge: one tile",
         {{{0, 0}, "start", L | R, ship}, {{5, 5}, "castle", L, castle}},
         {},
         {{{0, 0}, L, R}}},
        {"a straight channel to the castle",
         {{{0, 0}, "start", L | R, ship}, {{1, 0}, "straight", L | R}, {{2, 0}, "castle", L, castle}},
         {},
         {{{0, 0}, L, R}, {{1, 0}, L, R}, {{2, 0}, L, L}}},
        {"the finish ends the route although its exit is open",
         {{{0, 0}, "start", L | R, ship}, {{1, 0}, "castle_straight", L | R, castle}, {{2, 0}, "straight", L | R}},
         {},
         {{{0, 0}, L, R}, {{1, 0}, L, R}}},
        {"a closed facing side stops the route on this tile, exit still named",
         {{{0, 0}, "start", L | R, ship}, {{1, 0}, "straight", LU | RD}, {{5, 5}, "castle", L, castle}},
         {},
         {{{0, 0}, L, R}}},
        {"a curve turns the route up the board",
         {{{0, 0}, "start", L | R, ship}, {{1, 0}, "curve_wide", L | RU}, {{1, 1}, "castle", LD, castle}},
         {},
         {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, LD}}},
        {"a turning neighbour stops the route in front of it",
         {{{0, 0}, "start", L | R, ship}, {{1, 0}, "straight", LU | RD}, {{2, 0}, "castle", L, castle}},
         {{1, 0}},
         {{{0, 0}, L, R}}},
        {"a branch that reaches the finish beats a longer one explored first",
         {{{0, 0}, "start", L | R, ship},
          {{1, 0}, "triple", L | RU | RD},
          {{2, -1}, "straight", LU | RD},
          {{3, -2}, "straight", LU | RD},
          {{1, 1}, "castle", LD, castle}},
         {},
         {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, LD}}},
        {"of equally long branches the first explored, counterclockwise from the entry",
         {{{0, 0}, "start", L | R, ship},
          {{1, 0}, "triple", L | RU | RD},
          {{2, -1}, "straight", LU | RD},
          {{1, 1}, "straight", LD | RU},
          {{5, 5}, "castle", L, castle}},
         {},
         {{{0, 0}, L, R}, {{1, 0}, L, RD}, {{2, -1}, LU, RD}}},
        {"a longer branch beats a shorter one when none reaches the finish",
         {{{0, 0}, "start", L | R, ship},
          {{1, 0}, "triple", L | RU | RD},
          {{2, -1}, "deadend", LU},
          {{1, 1}, "straight", LD | RU},
          {{1, 2}, "straight", LD | RU},
          {{5, 5}, "castle", L, castle}},
         {},
         {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, RU}, {{1, 2}, LD, RU}}},
        {"a branching start tile branches at once",
         {{{0, 0}, "start_fork", L | R | RU, ship}, {{0, 1}, "castle", LD, castle}, {{1, 0}, "straight", L | R}},
         {},
         {{{0, 0}, L, RU}, {{0, 1}, LD, LD}}},
        {"a loop without branching tiles stops in front of the start",
         {{{0, 0}, "start", L | R, ship},
          {{1, 0}, "curve_wide", L | RU},
          {{1, 1}, "curve_sharp", LD | L},
          {{0, 1}, "straight", R | L},
          {{-1, 1}, "curve_wide", R | LD},
          {{-1, 0}, "curve_sharp", RU | R},
          {{5, 5}, "castle", L, castle}},
         {},
         {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, L}, {{0, 1}, R, L}, {{-1, 1}, R, LD}, {{-1, 0}, RU, R}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PointyHexMap& board = Lay(k.pieces);
        for (Vec2i p : k.turning) {
            // The turn into the piece's authored sides was the last tap: it is still playing.
            TilePresenter& tile = At(board, p);
            tile.Animation().SetCurrentRotation(tile.Animation().CurrentRotation() - 1);
            StartTurn(tile);
        }
        const std::optional<Route> route = finder.FindPath(board.State(), board.StartTilePosition(), L);
        ASSERT_TRUE(route);
        EXPECT_EQ(Text(route), Text(Own(board, k.route)));
    }
}

TEST_F(PathFinderTest, WhenTheTurnEndsTheNextSearchRunsThroughTheTile) {
    PointyHexMap& board = Lay({{{0, 0}, "start", L | R, TileContentType::Drakkar},
                               {{1, 0}, "straight", LU | RD},
                               {{2, 0}, "castle", L, TileContentType::Castle}});
    TilePresenter& middle = At(board, {1, 0});
    StartTurn(middle, 2);  // now Left and Right, but still moving
    EXPECT_EQ(Text(finder.FindPath(board.State(), {0, 0}, L)), Text(Own(board, {{{0, 0}, L, R}})));
    ASSERT_TRUE(headless.RunUntil([&] { return !middle.Animation().AnimationPlaying(); }, 60));
    EXPECT_EQ(Text(finder.FindPath(board.State(), {0, 0}, L)),
              Text(Own(board, {{{0, 0}, L, R}, {{1, 0}, L, R}, {{2, 0}, L, L}})));
    // Recorded in the tile's own frame: turned three steps, its own Right faces the board's Left.
    EXPECT_EQ(finder.FindPath(board.State(), {0, 0}, L)->at(1), PathTile({1, 0}, R, L));
}

TEST_F(PathFinderTest, FailuresOfTheStart) {
    PointyHexMap& board = Lay({{{0, 0}, "start", L | R, TileContentType::Drakkar},
                               {{1, 0}, "curve_sharp", L | LU},
                               {{2, 0}, "castle", L, TileContentType::Castle}});
    try {
        finder.FindPath(board.State(), {1, 0}, R);  // the curve has no own Right
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can't find current transition");
    }
    EXPECT_THROW(finder.FindPath(board.State(), {7, 7}, L), std::out_of_range);
    EXPECT_THROW(finder.FindAllPaths(board.State(), {7, 7}, L, C), std::out_of_range);

    StartTurn(At(board, {0, 0}));
    EXPECT_FALSE(finder.FindPath(board.State(), {0, 0}, L));
    EXPECT_FALSE(finder.FindAllPaths(board.State(), {0, 0}, L, C));
    Route into{PathTile({9, 9}, L, R)};
    EXPECT_FALSE(finder.FindPath(board.State(), {0, 0}, L, into));
    EXPECT_TRUE(into.empty());
}

TEST_F(PathFinderTest, FindAllPathsListsEveryBranchAndHonoursAForcedExit) {
    PointyHexMap& board = Lay({{{0, 0}, "start", L | R, TileContentType::Drakkar},
                               {{1, 0}, "triple", L | RU | RD},
                               {{2, -1}, "straight", LU | RD},
                               {{1, 1}, "castle", LD, TileContentType::Castle}});
    const auto all = finder.FindAllPaths(board.State(), {0, 0}, L, C);
    const std::vector<Route> expected{Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RD}, {{2, -1}, LU, RD}}),
                                      Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, LD}})};
    EXPECT_EQ(Text(all), Text(std::optional<std::vector<Route>>(expected)));
    // Forced out of the triple through its RightUp: no branching there.
    const auto forced = finder.FindAllPaths(board.State(), {1, 0}, L, RU);
    EXPECT_EQ(Text(forced), Text(std::optional<std::vector<Route>>(
                                std::vector<Route>{Own(board, {{{1, 0}, L, RU}, {{1, 1}, LD, LD}})})));
}

// A closed loop through two branching tiles, A at (1, 0) and B at (2, 0): the
// plain recursion would go round it for ever. From B's continuations the loop
// comes back to A through its RightUp, and from A's through its RightDown on
// to B again, which is still being worked out there: those routes stop in
// front of B, as in front of a crossed tile.
TEST_F(PathFinderTest, LoopThroughTwoBranchingTilesEnds) {
    PointyHexMap& board = Lay({{{0, 0}, "start", L | R, TileContentType::Drakkar},
                               {{1, 0}, "triple", L | RU | RD},
                               {{2, 0}, "triple", LU | R | LD},
                               {{1, 1}, "curve_sharp", LD | RD},
                               {{2, -1}, "curve_sharp", LU | RU},
                               {{6, 6}, "castle", L, TileContentType::Castle}});
    const auto all = finder.FindAllPaths(board.State(), {0, 0}, L, C);
    ASSERT_TRUE(all);
    const std::vector<Route> expected{
        Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RD}, {{2, -1}, LU, RU}, {{2, 0}, LD, R}}),
        Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RD}, {{2, -1}, LU, RU}, {{2, 0}, LD, LU}, {{1, 1}, RD, LD},
                    {{1, 0}, RU, L}, {{0, 0}, R, L}}),
        Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RD}, {{2, -1}, LU, RU}, {{2, 0}, LD, LU}, {{1, 1}, RD, LD},
                    {{1, 0}, RU, RD}, {{2, -1}, LU, RU}}),
        Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, RD}, {{2, 0}, LU, LD}, {{2, -1}, RU, LU},
                    {{1, 0}, RD, RU}, {{1, 1}, LD, RD}}),
        Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, RD}, {{2, 0}, LU, LD}, {{2, -1}, RU, LU},
                    {{1, 0}, RD, L}, {{0, 0}, R, L}}),
        Own(board, {{{0, 0}, L, R}, {{1, 0}, L, RU}, {{1, 1}, LD, RD}, {{2, 0}, LU, R}}),
    };
    EXPECT_EQ(Text(all), Text(std::optional<std::vector<Route>>(expected)));
    // No route reaches the castle: the longest, the earliest of the longest,
    // ending in front of (1, 0), where it would come back.
    EXPECT_EQ(Text(finder.FindPath(board.State(), {0, 0}, L)), Text(CutAtReturn(expected[1])));
    EXPECT_EQ(CutAtReturn(expected[1]).size(), 5u);
}

namespace {

// The written algorithm read literally: lists of routes built by recursion,
// with nothing bounded. It only refuses to go on where it would never end: a
// branching tile, entered through the same side, nested inside its own
// continuations.
struct NeverEnds {};

// Triples on two thirds of the grid, facing each other so that every channel
// meets a channel: the positions of class 0 face Left, RightUp and
// RightDown (even rotations), those of class 2 the other three (odd ones),
// class 1 stays empty. Six triples then ring every hole.
int HoneycombClass(Vec2i p) { return ((p.x - p.y) % 3 + 3) % 3; }
int HoneycombRotation(Vec2i p) { return HoneycombClass(p) == 0 ? 0 : 1; }

class PlainSearch {
public:
    explicit PlainSearch(const PointyHexMap& map) : map(map) {}

    std::optional<std::vector<Route>> FindAllPaths(Vec2i startPos, Transition from, Transition forced) {
        std::vector<std::pair<Vec2i, Transition>> chain;
        return All(startPos, from, forced, chain);
    }
    std::optional<Route> FindPath(Vec2i startPos, Transition from) {
        const auto routes = FindAllPaths(startPos, from, C);
        if (!routes || routes->empty()) return std::nullopt;
        int best = -1;
        std::size_t bestLength = 0;
        for (std::size_t i = 0; i < routes->size(); ++i) {
            const Route& route = (*routes)[i];
            if (route.back().position == map.FinishTilePosition()) return CutAtReturn(route);
            if (best < 0 || route.size() > bestLength) {
                best = static_cast<int>(i);
                bestLength = route.size();
            }
        }
        return CutAtReturn((*routes)[static_cast<std::size_t>(best)]);
    }

private:
    std::optional<std::vector<Route>> All(Vec2i startPos, Transition from, Transition forced,
                                          std::vector<std::pair<Vec2i, Transition>>& chain) {
        std::vector<Route> routes;
        Route route;
        std::set<Vec2i> visited;
        const TilePresenter* tile = &map.Tiles().At(startPos);
        if (tile->Animation().AnimationPlaying()) return std::nullopt;
        for (;;) {
            const Transitions sides = tile->OriginTransitions();
            const int n = sides.Count();
            Transition exit = (forced != C && tile->Position() == startPos)
                                  ? forced
                                  : sides.GetNeighbourTransition(from, tile->PathRotation());
            if (forced == C && n >= 3) {
                for (const auto& pair : chain)
                    if (pair.first == tile->Position() && pair.second == from) throw NeverEnds{};
                chain.emplace_back(tile->Position(), from);
                std::vector<Route> list;
                for (int d = 1; d < n; ++d) {
                    const auto sub = All(tile->Position(), from, sides.GetNeighbourTransition(from, d), chain);
                    if (sub) list.insert(list.end(), sub->begin(), sub->end());
                }
                chain.pop_back();
                for (Route& r : list) r.insert(r.begin(), route.begin(), route.end());
                return list;
            }
            route.emplace_back(tile->Position(), from, exit);
            visited.insert(tile->Position());
            if (tile->Position() == map.FinishTilePosition()) break;
            const Transition out = Transitions::Rotate(exit, tile->Animation().CurrentRotation());
            const TilePresenter* next = map.GetNeighbourTile(tile->Position(), out);
            if (!next) break;
            if (visited.count(next->Position()) || next->Animation().AnimationPlaying()) break;
            const Transition in = Transitions::ReverseTransition(out);
            if (!next->OriginTransitions().Rotate(next->Animation().CurrentRotation()).Has(in)) break;
            from = Transitions::Rotate(in, 6 - next->Animation().CurrentRotation());
            forced = C;
            tile = next;
        }
        routes.push_back(route);
        return routes;
    }

    const PointyHexMap& map;
};

}  // namespace

TEST_F(PathFinderTest, AgreesWithThePlainSearchWhereverItEnds) {
    std::mt19937 random(20240611u);
    const char* kinds[] = {"straight", "curve_sharp", "curve_wide", "deadend", "triple", "fork", "start_fork"};
    // Every other layout is crowded with branching tiles, where loops through
    // several of them are common.
    const char* branching[] = {"triple", "fork", "start_fork", "triple", "curve_sharp", "curve_wide", "fork"};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int compared = 0, neverEnding = 0;
    for (int layout = 0; layout < 30; ++layout) {
        // A parallelogram of tiles, with a few holes unless crowded; one castle.
        // A honeycomb is crowded with triples joined into rings (below).
        const bool crowded = layout % 3 != 0;
        const bool honeycomb = layout % 3 == 2;
        std::vector<Orvik::Levels::TileData> tiles;
        for (int y = 0; y < (crowded ? 4 : 3); ++y) {
            for (int x = 0; x < (crowded ? 5 : 4); ++x) {
                const Vec2i p{x - y / 2, y};
                if (honeycomb && HoneycombClass(p) == 1) continue;
                if (!crowded && pick(6) == 0) continue;
                tiles.push_back(TestSupport::Tile(p, honeycomb ? "triple" : (crowded ? branching : kinds)[pick(7)], 0));
            }
        }
        if (tiles.empty()) continue;
        auto& finish = tiles[static_cast<std::size_t>(pick(static_cast<int>(tiles.size())))];
        finish.tileId = pick(2) ? "castle" : "castle_straight";
        finish.contentType = TileContentType::Castle;
        PointyHexMap& board = Build(tiles);
        PlainSearch plain(board);

        for (int trial = 0; trial < 40; ++trial) {
            board.ResetState();
            for (const auto& entry : board.Tiles()) {
                int rotation = pick(6);
                if (honeycomb && pick(8) != 0) rotation = HoneycombRotation(entry.position) + 2 * pick(3);
                entry.tile->Animation().SetCurrentRotation(rotation);
                for (int k = pick(3); k > 0; --k) entry.tile->ChangePathDirection();
            }
            for (const auto& entry : board.Tiles())
                if (pick(10) == 0) StartTurn(*entry.tile);
            const auto& start = board.Tiles()[static_cast<std::size_t>(pick(static_cast<int>(board.Tiles().Count())))];
            // Mostly entered through one of its own sides; now and then through one it lacks.
            const auto own = start.tile->OriginTransitions().GetTransitions();
            const Transition from = own.empty() || pick(10) == 0
                                        ? Transitions::AllTransitions()[static_cast<std::size_t>(pick(6))]
                                        : own[static_cast<std::size_t>(pick(static_cast<int>(own.size())))];
            const Transition forced = pick(2) ? C : Transitions::AllTransitions()[static_cast<std::size_t>(pick(6))];
            SCOPED_TRACE(testing::Message() << "layout " << layout << " trial " << trial << " start "
                                            << start.position.x << "," << start.position.y << " from " << Name(from));

            std::optional<Route> expected;
            std::optional<std::vector<Route>> expectedAll;
            bool ends = true;
            bool throws = false;
            try {
                expected = plain.FindPath(start.position, from);
                expectedAll = plain.FindAllPaths(start.position, from, forced);
            } catch (const NeverEnds&) {
                ends = false;
            } catch (const std::invalid_argument&) {
                throws = true;
            }
            if (throws) {
                EXPECT_THROW(finder.FindPath(board.State(), start.position, from), std::invalid_argument);
                continue;
            }
            // Whether or not the plain search ends, the bounded one does.
            const auto found = finder.FindPath(board.State(), start.position, from);
            const auto foundAll = finder.FindAllPaths(board.State(), start.position, from, forced);
            if (!ends) {
                ++neverEnding;
                ASSERT_TRUE(found);
                // Even then FindPath chooses among what FindAllPaths lists.
                const auto listed = finder.FindAllPaths(board.State(), start.position, from, C);
                bool listedFound = false;
                for (const Route& r : *listed) listedFound = listedFound || CutAtReturn(r) == *found;
                EXPECT_TRUE(listedFound);
                continue;
            }
            ++compared;
            EXPECT_EQ(Text(found), Text(expected));
            EXPECT_EQ(Text(foundAll), Text(expectedAll));
        }
    }
    // The random boards reach every kind of outcome the comparison is about.
    EXPECT_GT(compared, 500);
    EXPECT_GT(neverEnding, 10);
}

// A chain of forks, each leading on to the next through one branch and off
// the board through the other: as deep a nesting of branching tiles as a
// board can have. The search keeps its own stack, so the machine's is never
// at risk, however long the chain.
TEST(PathFinderChain, TensOfThousandsOfForksInAChainEnd) {
    constexpr int FORKS = 40000;
    Orvik::Levels::MapData map;
    auto tile = [&map](Vec2i p, const char* kind, TileContentType content) {
        Orvik::Levels::TileData t;
        t.position = p;
        t.tileId = kind;
        t.contentType = content;
        map.tiles.push_back(t);
    };
    tile({0, 0}, "start", TileContentType::Drakkar);
    for (int x = 1; x <= FORKS; ++x) tile({x, 0}, "fork", TileContentType::None);
    tile({FORKS + 1, 0}, "castle", TileContentType::Castle);
    const Orvik::Game::BoardState board =
        Orvik::Game::BoardState::FromMap(map, [](const std::string& id) -> std::optional<Orvik::Game::TileKind> {
            using Orvik::Game::RouteCalculationType;
            if (id == "fork") return Orvik::Game::TileKind{Transitions(L | R | RU), RouteCalculationType::Default};
            if (id == "start") return Orvik::Game::TileKind{Transitions(L | R), RouteCalculationType::Default};
            return Orvik::Game::TileKind{Transitions(L), RouteCalculationType::Default};
        });
    PathFinder finder;
    const auto route = finder.FindPath(board, {0, 0}, L);
    ASSERT_TRUE(route);
    ASSERT_EQ(route->size(), static_cast<std::size_t>(FORKS + 2));
    EXPECT_EQ(route->back().position, (Vec2i{FORKS + 1, 0}));
}
