/*
 * Gives the board's entities their meshes. A dress call goes from the entity through its scene to
 * the runtime's services, where one cache holds the current palette and the meshes built so far.
 * The mesh is looked up by palette name and key, built if absent, and attached in a mesh view. The
 * palette has to be set before objects are dressed, because a later change does not touch views
 * already added.
 */
#include "Scenes/BoardLooks.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Scenes/Art/ContentArt.h"
#include "Scenes/Art/ShipArt.h"
#include "Scenes/Art/TileArt.h"
#include "engine/Entity.h"
#include "engine/MeshView.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"

namespace Orvik::Scenes {

namespace {

// One runtime's palette and meshes, among its services: they go with it.
struct Cache {
    // Empty until SetPalette, or until the first CurrentPalette call fills in the fjord's.
    std::optional<Art::Palette> palette;
    // By palette name, then by what the mesh shows ("tile:straight", "hex", ...).
    std::map<std::string, std::map<std::string, Engine::MeshRef>> meshes;
};

Cache& State(Engine::ServiceContext& services) {
    if (Cache* cache = services.Find<Cache>()) return *cache;
    return services.Emplace<Cache>();
}

Engine::ServiceContext& ServicesOf(const Engine::Entity& looks) { return looks.GetScene().GetRuntime().Services(); }

// The mesh for `key` in the palette of `looks`' runtime, built on first use.
template <class Build>
Engine::MeshRef Mesh(const Engine::Entity& looks, const std::string& key, Build build) {
    Engine::ServiceContext& services = ServicesOf(looks);
    // Only the palette's name separates the sets, so two palettes of the same name would share the
    // meshes of whichever was built first.
    auto& byKey = State(services).meshes[BoardLooks::CurrentPalette(services).name];
    auto& mesh = byKey[key];
    // A new key starts as a null entry; if the build throws, it stays null and the next call
    // builds again.
    if (!mesh) mesh = std::make_shared<const Engine::Mesh>(build());
    return mesh;
}

void Show(Engine::Entity& entity, Engine::MeshRef mesh) { entity.Add<Engine::MeshView>(std::move(mesh)); }

}  // namespace

void BoardLooks::SetPalette(Engine::ServiceContext& services, const Art::Palette& palette) {
    // Meshes of the former palette stay cached, so going back to it builds nothing anew.
    State(services).palette = palette;
}

const Art::Palette& BoardLooks::CurrentPalette(Engine::ServiceContext& services) {
    Cache& cache = State(services);
    if (!cache.palette) cache.palette = Art::Palette::Fjord();
    return *cache.palette;
}

void BoardLooks::DressTile(Engine::Entity& looks, const std::string& kind, const Levels::TileTemplateData& data) {
    const Art::Palette& palette = CurrentPalette(ServicesOf(looks));
    // `data` is read only when this kind is first built in the palette, so a kind must always come
    // with the same data.
    Show(looks, Mesh(looks, "tile:" + kind, [&] { return Art::BuildTile(data, palette); }));
}

void BoardLooks::DressHex(Engine::Entity& looks) {
    const Art::Palette& palette = CurrentPalette(ServicesOf(looks));
    Show(looks, Mesh(looks, "hex", [&] { return Art::BuildHexBase(palette); }));
}

void BoardLooks::DressHexWall(Engine::Entity& looks) {
    const Art::Palette& palette = CurrentPalette(ServicesOf(looks));
    Show(looks, Mesh(looks, "wall", [&] { return Art::BuildHexWall(palette); }));
}

void BoardLooks::DressContent(Engine::Entity& looks, Game::TileContentType type) {
    using Game::TileContentType;
    // The scale sits on `looks` itself, so the shipyard's provision children inherit it.
    looks.GetTransform().SetLocalScale(Engine::Vec3::One() * Art::ShownScale(type));
    switch (type) {
        case TileContentType::Castle: Show(looks, Mesh(looks, "castle", [] { return Art::BuildCastle(); })); break;
        case TileContentType::Tower: Show(looks, Mesh(looks, "tower", [] { return Art::BuildTower(); })); break;
        case TileContentType::Drakkar: Show(looks, Mesh(looks, "drakkar", [] { return Art::BuildDrakkar(); })); break;
        case TileContentType::Shipyard: {
            // Yard and provisions come from one build, which runs on each call because the loop
            // needs their count; the views still share the cached meshes.
            const Art::ShipyardArt art = Art::BuildShipyard();
            Show(looks, Mesh(looks, "shipyard", [&art] { return art.yard; }));
            for (std::size_t i = 0; i < art.provisions.size(); ++i) {
                Show(looks.CreateChild("Provision"),
                     Mesh(looks, "provision:" + std::to_string(i), [&art, i] { return art.provisions[i]; }));
            }
            break;
        }
        // No view is added, though the scale above has been set.
        case TileContentType::None: break;
    }
}

Engine::MeshView& BoardLooks::DressPlume(Engine::Entity& looks) {
    return looks.Add<Engine::MeshView>(Mesh(looks, "plume", [] { return Art::BuildWaterPlume(); }),
                                       Engine::MaterialKind::Water);
}

}  // namespace Orvik::Scenes
