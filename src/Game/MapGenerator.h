#pragma once
// Builds the scene objects of a level's board: a hex base under every tile, a
// wall under tiles on the lower edge, the tile itself from its kind's template,
// and the content that stands on it, placed at the tile's anchor for its kind.
// Hex bases and walls stay put; everything made from the tile template turns
// with the tile.

#include <unordered_set>

#include "Game/BoardState.h"
#include "Game/GenerationFactory.h"
#include "Game/IHexMap.h"
#include "Game/TileIndex.h"
#include "Levels/MapData.h"
#include "engine/Entity.h"
#include "engine/Math.h"

namespace Orvik::Game {

class MapGenerator : public Engine::Component {
public:
    // Scene data.
    GenerationFactory generationFactory;
    Engine::Vec3 backgroundOffset;

    // The tile size of the current runtime's tile catalogue (the board's own
    // parts read their runtime's: TilesConfig::Of(Services())).
    static Engine::Vec2 HexSizes();

    // Creates "Map" at the scene root with "Hexes" and "Tiles" under it, and
    // every tile of `map` in list order; returns them by position in that
    // order. Each tile is added to `state` as it is made, and its presenter
    // draws it from there. Failures (an unknown tile kind:
    // std::runtime_error; two tiles at one position: std::invalid_argument; a
    // content without an anchor on its tile: std::runtime_error) stop
    // generation; what was built stays. Linear in the tiles: every lookup is
    // hashed.
    TileIndex Generate(const Levels::MapData& map, const IHexMap& hexMap, BoardState& state);
    using Positions = std::unordered_set<Engine::Vec2i, Engine::Vec2iHash>;
    // True when either neighbour below (LeftDown or RightDown) is missing.
    static bool IsTileLowBound(Engine::Vec2i tilePos, const Positions& positions);
    static bool IsTileLowBound(Engine::Vec2i tilePos, const Levels::MapData& map);
    // The board background at backgroundOffset, under `parent`. The level does
    // not use it.
    Engine::Entity& CreateBackground(Engine::Entity& parent);
};

}  // namespace Orvik::Game
