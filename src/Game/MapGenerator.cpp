/*
 * Turns a level's tile list into scene objects and an index of their presenters. Generate first
 * gathers the tile positions into a hashed set, then makes one pass over the list, finishing a
 * tile's base, wall, presenter and content before starting the next. The wall test reads that set,
 * so it already knows neighbours that come later in the list. Sizes and kinds are read once from
 * the tile catalogue, while the board state is the caller's and fills up as presenters are set up.
 */
#include "Game/MapGenerator.h"

#include <limits>
#include <stdexcept>

#include "Game/BaseTileContent.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "Levels/TilesConfig.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Templates.h"

namespace Orvik::Game {

Engine::Vec2 MapGenerator::HexSizes() { return Levels::TilesConfig::Size(); }

TileIndex MapGenerator::Generate(const Levels::MapData& map, const IHexMap& hexMap, BoardState& state) {
    TileIndex index;
    Positions positions;
    for (const Levels::TileData& tile : map.tiles) positions.insert(tile.position);
    // The scene being built, if a scene builder asks; else the active one.
    Engine::Entity& root = Engine::Runtime::Current().Scenes().Target().CreateEntity("Map");
    Engine::Entity& hexes = root.CreateChild("Hexes");
    Engine::Entity& tilesRoot = root.CreateChild("Tiles");
    const Levels::TilesConfig& kinds = Levels::TilesConfig::Of(Services());
    const Engine::Vec2 sizes = kinds.tileSize;

    for (const Levels::TileData& tile : map.tiles) {
        const Engine::Vec3 world = hexMap.TileToWorld(tile.position, sizes);

        Engine::Entity& hex = generationFactory.GetHex();
        hex.GetTransform().SetWorldPosition(world);
        hex.GetTransform().SetParent(&hexes.GetTransform());

        if (IsTileLowBound(tile.position, positions)) {
            Engine::Entity& wall = generationFactory.GetHexWall();
            wall.GetTransform().SetWorldPosition(world);
            wall.GetTransform().SetParent(&hexes.GetTransform());
        }

        const Levels::TileOriginData* kind = kinds.Find(tile.tileId);
        // This tile's base and possible wall already exist here, so an unknown kind leaves them
        // standing without a tile, and the caller gets no index.
        if (!kind) throw std::runtime_error("Can't find tile kind \"" + tile.tileId + "\"");
        Engine::Entity& tileEntity = Engine::Spawn(kind->tileTemplate);
        tileEntity.GetTransform().SetWorldPosition(world);
        tileEntity.GetTransform().SetParent(&tilesRoot.GetTransform());
        auto* presenter = tileEntity.Get<Visual::TilePresenter>();
        if (!presenter) throw std::runtime_error("Tile template \"" + kind->tileTemplate + "\" has no TilePresenter");

        presenter->SetUp(tile, *kind, state);

        BaseTileContent* content = generationFactory.GetContent(tile.contentType);
        // Null means a tile without content: it has no power to set, yet Place is still called
        // with the null.
        if (content) content->SetCharacteristics(tile.contentPower);
        presenter->Content().Place(content);

        index.Add(tile.position, *presenter);
    }
    return index;
}

// For a tile at (2, 3) the neighbours below are (2, 2) and (3, 2); if either is absent the tile
// gets a wall.
bool MapGenerator::IsTileLowBound(Engine::Vec2i tilePos, const Positions& positions) {
    // The bottom row of the coordinates has nothing below it.
    if (tilePos.y == std::numeric_limits<int>::min()) return true;
    const Engine::Vec2i below{tilePos.x, tilePos.y - 1};
    if (!positions.contains(below)) return true;
    // At the largest x, adding 1 would overflow, so the second neighbour counts as missing before
    // its position is computed.
    return tilePos.x == std::numeric_limits<int>::max() || !positions.contains({tilePos.x + 1, tilePos.y - 1});
}

// Rebuilds the set on each call, which is linear in the map; Generate uses the other overload to
// share one set across its tiles.
bool MapGenerator::IsTileLowBound(Engine::Vec2i tilePos, const Levels::MapData& map) {
    Positions positions;
    for (const Levels::TileData& tile : map.tiles) positions.insert(tile.position);
    return IsTileLowBound(tilePos, positions);
}

Engine::Entity& MapGenerator::CreateBackground(Engine::Entity& parent) {
    Engine::Entity& background = generationFactory.GetBackground();
    background.GetTransform().SetWorldPosition(backgroundOffset);
    background.GetTransform().SetParent(&parent.GetTransform());
    return background;
}

}  // namespace Orvik::Game
