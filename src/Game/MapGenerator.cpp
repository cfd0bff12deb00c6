/*
 * Goes through a level's tile list once and, for each entry, spawns the pieces that stand at its
 * position and records the tile's presenter in the returned index. The pieces of an entry share
 * one world position, computed from its grid position and the catalogue's tile size.
 */
#include "Game/MapGenerator.h"

#include <stdexcept>

#include "Game/BaseTileContent.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "Levels/TilesConfig.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace Orvik::Game {

Engine::Vec2 MapGenerator::HexSizes() { return Levels::TilesConfig::Size(); }

TileIndex MapGenerator::Generate(const Levels::MapData& map, const IHexMap& hexMap) {
    TileIndex index;
    // The scene being built, if a scene builder asks; else the active one.
    Engine::Entity& root = Engine::Runtime::Current().Scenes().Target().CreateEntity("Map");
    Engine::Entity& hexes = root.CreateChild("Hexes");
    Engine::Entity& tilesRoot = root.CreateChild("Tiles");
    const Engine::Vec2 sizes = HexSizes();

    for (const Levels::TileData& tile : map.tiles) {
        const Engine::Vec3 world = hexMap.TileToWorld(tile.position, sizes);

        Engine::Entity& hex = generationFactory.GetHex();
        hex.GetTransform().SetWorldPosition(world);
        hex.GetTransform().SetParent(&hexes.GetTransform());

        if (IsTileLowBound(tile.position, map)) {
            Engine::Entity& wall = generationFactory.GetHexWall();
            wall.GetTransform().SetWorldPosition(world);
            wall.GetTransform().SetParent(&hexes.GetTransform());
        }

        const Levels::TileOriginData* kind = Levels::TilesConfig::GetTile(tile.tileId);
        // Checked before the tile is spawned, since the template name comes from the kind.
        if (!kind) throw std::runtime_error("Can't find tile kind \"" + tile.tileId + "\"");
        Engine::Entity& tileEntity = Engine::Spawn(kind->tileTemplate);
        tileEntity.GetTransform().SetWorldPosition(world);
        tileEntity.GetTransform().SetParent(&tilesRoot.GetTransform());
        auto* presenter = tileEntity.Get<Visual::TilePresenter>();
        if (!presenter) throw std::runtime_error("Tile template \"" + kind->tileTemplate + "\" has no TilePresenter");

        // The presenter takes its tile data before any content is placed on it.
        presenter->SetUp(tile, *kind);

        BaseTileContent* content = generationFactory.GetContent(tile.contentType);
        // The power is set before placement; a kind without a template gives null, which Place
        // still receives.
        if (content) content->SetCharacteristics(tile.contentPower);
        presenter->Content().Place(content);

        // Added last, so the index holds only tiles whose content has been placed.
        index.Add(tile.position, *presenter);
    }
    return index;
}

bool MapGenerator::IsTileLowBound(Engine::Vec2i tilePos, const Levels::MapData& map) {
    // A tile at (2, 3) looks for (2, 2) and (3, 2); one missing is enough, so a tile with a single
    // lower neighbour still gets a wall.
    return map.GetTile(tilePos + Engine::Vec2i{0, -1}) == nullptr ||
           map.GetTile(tilePos + Engine::Vec2i{1, -1}) == nullptr;
}

Engine::Entity& MapGenerator::CreateBackground(Engine::Entity& parent) {
    Engine::Entity& background = generationFactory.GetBackground();
    background.GetTransform().SetWorldPosition(backgroundOffset);
    background.GetTransform().SetParent(&parent.GetTransform());
    return background;
}

}  // namespace Orvik::Game
