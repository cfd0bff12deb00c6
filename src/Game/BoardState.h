#pragma once
// The board as a plain value: every tile's kind (its open sides and how its
// turns are counted), its position, content, start rotation and current
// rotation, whether it is in the middle of a turn, whether the ship holds it,
// whether the ship has passed it this voyage, and the route direction of
// tiles that do not branch; the start and finish tiles; the neighbour across
// each side of each tile.
//
// The rules read this value and nothing else: the path finder, the turn
// count, the power walk and the solver, in the game and in the level tool
// alike, with no runtime, no entities and no tweens. In a level scene the
// board component (PointyHexMap) owns one, the moves played change it
// (Move.h), and the tiles' presenters and turn animations draw it.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game/Core/Transition.h"
#include "Game/Core/Transitions.h"
#include "Game/RouteCalculationType.h"
#include "Game/TileContentType.h"
#include "engine/Math.h"

namespace Orvik::Levels {
struct MapData;
struct TileData;
}  // namespace Orvik::Levels

namespace Orvik::Game {

class BaseRouteCalculator;

struct BoardTile {
    Engine::Vec2i position;
    Core::Transitions sides{Core::Transition{}};  // open sides in the tile's own frame
    RouteCalculationType routeCalcType = RouteCalculationType::Default;
    TileContentType content = TileContentType::None;
    int contentPower = 0;
    int startRotation = 0;  // 0..5
    int rotation = 0;       // 0..5
    // Which open side, counted counterclockwise from the entry, a tile that
    // does not branch is left through: 0 for fewer than two open sides, else
    // 1..n-1.
    int pathRotation = 0;
    bool turning = false;  // a turn is playing: routes stop in front of it
    bool frozen = false;   // the ship holds it: it neither turns nor switches direction
    bool passed = false;   // the ship has passed it this voyage: routes stop in front of it

    // The open sides as the board sees them.
    Core::Transitions BoardSides() const { return sides.Rotate(rotation); }
    // Single rotations between the start and the current rotation, counted by
    // the kind's symmetry.
    int DeltaRotation() const;
    // Writing wraps any value into 0..5 (7 gives 1, -1 gives 5).
    void SetRotation(int value);
    // Writing wraps any value into the range above (0 gives n-1).
    void SetPathRotation(int value);
    // As at the start of the level.
    void Reset();
};

// What the board needs of a tile kind.
struct TileKind {
    Core::Transitions sides{Core::Transition{}};
    RouteCalculationType routeCalcType = RouteCalculationType::Default;
};

class BoardState {
public:
    static constexpr int NO_TILE = -1;

    // The tile kind of an id, or nothing when there is none.
    using KindLookup = std::function<std::optional<TileKind>(const std::string& id)>;

    // A board of a level's map, in its tile order. Throws std::runtime_error
    // "Can't find tile kind \"x\"" for an unknown kind, and Add's errors.
    static BoardState FromMap(const Levels::MapData& map, const KindLookup& kinds);

    // Adds a tile at its start; returns its index in board order. Throws
    // std::invalid_argument "Two tiles at position (x, y)" when one stands
    // there already, or when the kind's route type is unknown. Constant time:
    // building a board is linear in its tiles.
    int Add(const Levels::TileData& data, const TileKind& kind);
    void Clear();

    std::size_t Count() const { return tiles.size(); }
    bool Empty() const { return tiles.empty(); }
    const BoardTile& operator[](std::size_t index) const { return tiles[index]; }
    BoardTile& operator[](std::size_t index) { return tiles[index]; }
    const std::vector<BoardTile>& Tiles() const { return tiles; }

    // Where the tile at `position` is in board order, or NO_TILE.
    int IndexOf(Engine::Vec2i position) const;
    const BoardTile* Find(Engine::Vec2i position) const;
    BoardTile* Find(Engine::Vec2i position);
    // Throw std::out_of_range "No tile at position (x, y)" when there is none.
    const BoardTile& At(Engine::Vec2i position) const;
    BoardTile& At(Engine::Vec2i position);
    // The tile across board side `side` of the tile at `index`, or NO_TILE;
    // never wraps around the board. Center gives the tile itself.
    int Neighbour(int index, Core::Transition side) const;

    // The tile with the waiting ship, and the last tile with a castle (both
    // (0, 0) when there is none); whether any tile holds a tower or a shipyard.
    Engine::Vec2i StartTilePosition() const { return startTilePosition; }
    Engine::Vec2i FinishTilePosition() const { return finishTilePosition; }
    bool ContentAvailable() const { return contentAvailable; }

    // Single rotations between the board and its starting arrangement: the
    // player's turn count.
    int DeltaRotation() const;
    bool AnyTurning() const;
    // Every tile back to its start.
    void Reset();

    // Equal boards show the same state on the same tiles.
    bool operator==(const BoardState& other) const;

private:
    std::vector<BoardTile> tiles;
    std::vector<std::array<int, Core::Transitions::TRANSITION_COUNT>> neighbours;
    std::unordered_map<Engine::Vec2i, int, Engine::Vec2iHash> byPosition;
    Engine::Vec2i startTilePosition;
    Engine::Vec2i finishTilePosition;
    bool contentAvailable = false;
};

bool operator==(const BoardTile& a, const BoardTile& b);

}  // namespace Orvik::Game
