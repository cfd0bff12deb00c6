#pragma once
// The board's artwork as the templates dress their objects with it: the
// island of each tile kind, the hex base, the lower-edge wall and the contents,
// built by the procedural art in the palette of the level's location. Each mesh
// is built once per palette and shared by every object that shows it. The
// palette and the meshes are kept among the services of the objects' runtime
// and go with it.

#include <memory>
#include <string>

#include "Game/TileContentType.h"
#include "Levels/TileTemplateData.h"
#include "Scenes/Art/Palette.h"
#include "engine/Mesh.h"

namespace Engine {
class Entity;
class MeshView;
class ServiceContext;
}  // namespace Engine

namespace Orvik::Scenes {

class BoardLooks {
public:
    BoardLooks() = delete;

    // The palette the board's objects are built in from now on (the fjord's
    // until a level of another location sets its own).
    static void SetPalette(Engine::ServiceContext& services, const Art::Palette& palette);
    static const Art::Palette& CurrentPalette(Engine::ServiceContext& services);

    // A mesh view of the kind's island under `looks`.
    static void DressTile(Engine::Entity& looks, const std::string& kind, const Levels::TileTemplateData& data);
    static void DressHex(Engine::Entity& looks);
    static void DressHexWall(Engine::Entity& looks);
    // The content's mesh (the shipyard's goods each as a child "Provision").
    static void DressContent(Engine::Entity& looks, Game::TileContentType type);
    // The ship's plume, drawn by the water material.
    static Engine::MeshView& DressPlume(Engine::Entity& looks);
};

}  // namespace Orvik::Scenes
