/*
 * Builds a board tile by tile and answers lookups on it by position, by index and across a side.
 * The tile list, the neighbour table and the position map share one index per tile, and Add grows
 * all three together. Add also links each new tile with those already present, so a step to a
 * neighbour later is an array read, not a hash lookup. Rotation writes go through wrapping
 * setters, and the turn count is derived from the tiles on request.
 */
#include "Game/BoardState.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Game/DefaultRouteCalculator.h"
#include "Game/ForwardRouteCalculator.h"
#include "Game/PointyMap.h"
#include "Game/TripleRouteCalculator.h"
#include "Levels/MapData.h"
#include "Levels/TileData.h"

namespace Orvik::Game {

namespace {

constexpr int SIDES = Core::Transitions::TRANSITION_COUNT;

std::string Name(Engine::Vec2i p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The calculators are built once, on first use, and shared by all tiles, so callers must not
// delete the result. A value outside the enum gives null.
const BaseRouteCalculator* CalculatorOf(RouteCalculationType type) {
    static const DefaultRouteCalculator defaultCalculator;
    static const ForwardRouteCalculator forwardCalculator;
    static const TripleRouteCalculator tripleCalculator;
    switch (type) {
        case RouteCalculationType::Default: return &defaultCalculator;
        case RouteCalculationType::Forward: return &forwardCalculator;
        case RouteCalculationType::Triple: return &tripleCalculator;
    }
    return nullptr;
}

// Needs exactly one side bit: Left, 8, gives 3, while 0 would give 32, far outside a neighbour
// row.
int SideIndex(Core::Transition side) {
    return std::countr_zero(static_cast<std::uint32_t>(Core::ToInt(side)));
}

// The position across one side, or nothing where it would leave the range of
// coordinates (a board never wraps around it).
std::optional<Engine::Vec2i> Across(Engine::Vec2i position, Core::Transition side) {
    const Engine::Vec2i offset = PointyMap().TransitionToVec(side);
    // Widened before adding, since an int sum past the limit would be undefined behaviour.
    const std::int64_t x = static_cast<std::int64_t>(position.x) + offset.x;
    const std::int64_t y = static_cast<std::int64_t>(position.y) + offset.y;
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    if (x < low || x > high || y < low || y > high) return std::nullopt;
    return Engine::Vec2i{static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace

int BoardTile::DeltaRotation() const {
    const BaseRouteCalculator* calculator = CalculatorOf(routeCalcType);
    return calculator ? calculator->Calculate(startRotation, rotation) : 0;
}

// The remainder keeps the sign of a negative value, hence the second step: -8 gives -2, then 4.
void BoardTile::SetRotation(int value) { rotation = ((value % 6) + 6) % 6; }

void BoardTile::SetPathRotation(int value) {
    const int n = sides.Count();
    if (n < 2) {
        pathRotation = 0;
        return;
    }
    // Counts from 1 because 0 would be the entry side itself. With three open sides m is 2: value
    // 0 shifts to -1, wraps to 1 and is stored as 2; value 3 shifts to 2, wraps to 0 and is stored
    // as 1.
    const int m = n - 1;
    // Non-negative modulo in 64 bits, so that value - 1 cannot overflow.
    const long long shifted = static_cast<long long>(value) - 1;
    pathRotation = static_cast<int>(((shifted % m) + m) % m) + 1;
}

void BoardTile::Reset() {
    SetRotation(startRotation);
    SetPathRotation(0);
    turning = false;
    frozen = false;
    passed = false;
}

bool operator==(const BoardTile& a, const BoardTile& b) {
    return a.position == b.position && a.sides == b.sides && a.routeCalcType == b.routeCalcType &&
           a.content == b.content && a.contentPower == b.contentPower && a.startRotation == b.startRotation &&
           a.rotation == b.rotation && a.pathRotation == b.pathRotation && a.turning == b.turning &&
           a.frozen == b.frozen && a.passed == b.passed;
}

BoardState BoardState::FromMap(const Levels::MapData& map, const KindLookup& kinds) {
    BoardState board;
    for (const Levels::TileData& tile : map.tiles) {
        const std::optional<TileKind> kind = kinds(tile.tileId);
        // The board is still local here, so a throw discards the tiles added so far.
        if (!kind) throw std::runtime_error("Can't find tile kind \"" + tile.tileId + "\"");
        board.Add(tile, *kind);
    }
    return board;
}

int BoardState::Add(const Levels::TileData& data, const TileKind& kind) {
    // Both checks come before the tile and neighbour lists grow, so a rejected tile leaves the
    // board as it was.
    if (!CalculatorOf(kind.routeCalcType))
        throw std::invalid_argument("Tile kind \"" + data.tileId + "\" has no known routeCalcType");
    const int index = static_cast<int>(tiles.size());
    const auto [it, added] = byPosition.emplace(data.position, index);
    if (!added) throw std::invalid_argument("Two tiles at position " + Name(data.position));

    BoardTile& tile = tiles.emplace_back();
    tile.position = data.position;
    // Keeps the six side bits only. A Center bit would be shifted down among the sides by a
    // rotation: 64 turned by 1 becomes 32, RightDown.
    tile.sides = Core::Transitions(static_cast<Core::Transition>(Core::ToInt(kind.sides.Transition()) & 0x3F));
    tile.routeCalcType = kind.routeCalcType;
    tile.content = data.contentType;
    tile.contentPower = data.contentPower;
    tile.SetRotation(data.startRotation);
    // Stores the wrapped value, so that a start rotation of 7 is kept as 1 and Reset returns to
    // the same state.
    tile.startRotation = tile.rotation;
    tile.SetPathRotation(0);

    // May move the rows already stored, as the tile list may move its tiles: pointers and
    // references to tiles from before an Add must not be kept.
    auto& across = neighbours.emplace_back();
    across.fill(NO_TILE);
    for (int side = 0; side < SIDES; ++side) {
        const Core::Transition t = Core::Transitions::AllTransitions()[static_cast<std::size_t>(side)];
        const std::optional<Engine::Vec2i> next = Across(data.position, t);
        if (!next) continue;
        const int other = IndexOf(*next);
        if (other == NO_TILE) continue;
        across[static_cast<std::size_t>(side)] = other;
        // Opposite sides are three apart. If new tile 5 finds tile 2 across Right (side 0), row 5
        // gets 2 at side 0 and row 2 gets 5 at side 3. Writing both ends makes the links
        // independent of the order of adding.
        neighbours[static_cast<std::size_t>(other)][static_cast<std::size_t>((side + 3) % SIDES)] = index;
    }

    switch (data.contentType) {
        case TileContentType::Tower:
        case TileContentType::Shipyard: contentAvailable = true; break;
        case TileContentType::Castle: finishTilePosition = data.position; break;
        case TileContentType::Drakkar: startTilePosition = data.position; break;
        case TileContentType::None: break;
    }
    return index;
}

void BoardState::Clear() { *this = BoardState(); }

int BoardState::IndexOf(Engine::Vec2i position) const {
    const auto it = byPosition.find(position);
    return it == byPosition.end() ? NO_TILE : it->second;
}

const BoardTile* BoardState::Find(Engine::Vec2i position) const {
    const int index = IndexOf(position);
    return index == NO_TILE ? nullptr : &tiles[static_cast<std::size_t>(index)];
}

BoardTile* BoardState::Find(Engine::Vec2i position) {
    // Writing through the result is fine except for the position: the map and the neighbour rows
    // would still hold the old one.
    return const_cast<BoardTile*>(static_cast<const BoardState&>(*this).Find(position));
}

const BoardTile& BoardState::At(Engine::Vec2i position) const {
    const BoardTile* tile = Find(position);
    if (!tile) throw std::out_of_range("No tile at position " + Name(position));
    return *tile;
}

BoardTile& BoardState::At(Engine::Vec2i position) {
    return const_cast<BoardTile&>(static_cast<const BoardState&>(*this).At(position));
}

int BoardState::Neighbour(int index, Core::Transition side) const {
    if (side == Core::Transition::Center) return index;
    const int bits = Core::ToInt(side);
    // A combination such as 3 fails the single-bit test, since 3 & 2 is not 0. The index itself is
    // not checked and must be a valid one.
    if (bits <= 0 || bits > 0x20 || (bits & (bits - 1)) != 0) return index;  // not one side: no offset
    return neighbours[static_cast<std::size_t>(index)][static_cast<std::size_t>(SideIndex(side))];
}

int BoardState::DeltaRotation() const {
    int sum = 0;
    for (const BoardTile& tile : tiles) sum += tile.DeltaRotation();
    return sum;
}

bool BoardState::AnyTurning() const {
    for (const BoardTile& tile : tiles)
        if (tile.turning) return true;
    return false;
}

void BoardState::Reset() {
    for (BoardTile& tile : tiles) tile.Reset();
}

// Order counts: the same tiles added in another order compare unequal.
bool BoardState::operator==(const BoardState& other) const { return tiles == other.tiles; }

}  // namespace Orvik::Game
