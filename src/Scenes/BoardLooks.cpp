/*
 * Gives board entities their meshes, building each one on first request and sharing it afterwards.
 * The Dress methods pass a key and a builder to Mesh, which looks in the cache under the current
 * palette's name and runs the builder only on a miss. The palette must therefore be set before
 * objects are dressed; entities already dressed keep the mesh they have.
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

namespace Orvik::Scenes {

namespace {

struct Cache {
    std::optional<Art::Palette> palette;
    // By palette name, then by what the mesh shows ("tile:straight", "hex", ...).
    std::map<std::string, std::map<std::string, Engine::MeshRef>> meshes;
    bool resetRegistered = false;
};

Cache& State() {
    static Cache cache;
    if (!cache.resetRegistered && Engine::Runtime::Exists()) {
        cache.resetRegistered = true;
        // Replacing the whole cache also clears resetRegistered, so the first use under a later
        // runtime registers the hook again. Without a runtime the cache works, but nothing is
        // hooked yet.
        Engine::Runtime::Current().OnShutdown([] { State() = Cache{}; });
    }
    return cache;
}

template <class Build>
Engine::MeshRef Mesh(const std::string& key, Build build) {
    auto& byKey = State().meshes[BoardLooks::CurrentPalette().name];
    // A new key starts as a null reference, which is what triggers the build. The key must
    // identify the shape completely: a second call with the same key and palette name gets the
    // first mesh, whatever its builder would make.
    auto& mesh = byKey[key];
    if (!mesh) mesh = std::make_shared<const Engine::Mesh>(build());
    return mesh;
}

void Show(Engine::Entity& entity, Engine::MeshRef mesh) { entity.Add<Engine::MeshView>(std::move(mesh)); }

}  // namespace

void BoardLooks::SetPalette(const Art::Palette& palette) { State().palette = palette; }

const Art::Palette& BoardLooks::CurrentPalette() {
    Cache& cache = State();
    if (!cache.palette) cache.palette = Art::Palette::Fjord();
    return *cache.palette;
}

void BoardLooks::DressTile(Engine::Entity& looks, const std::string& kind, const Levels::TileTemplateData& data) {
    Show(looks, Mesh("tile:" + kind, [&data] { return Art::BuildTile(data, CurrentPalette()); }));
}

void BoardLooks::DressHex(Engine::Entity& looks) {
    Show(looks, Mesh("hex", [] { return Art::BuildHexBase(CurrentPalette()); }));
}

void BoardLooks::DressHexWall(Engine::Entity& looks) {
    Show(looks, Mesh("wall", [] { return Art::BuildHexWall(CurrentPalette()); }));
}

void BoardLooks::DressContent(Engine::Entity& looks, Game::TileContentType type) {
    using Game::TileContentType;
    // Set before the switch, so None gets a scale too, though no mesh.
    looks.GetTransform().SetLocalScale(Engine::Vec3::One() * Art::ShownScale(type));
    switch (type) {
        case TileContentType::Castle: Show(looks, Mesh("castle", [] { return Art::BuildCastle(); })); break;
        case TileContentType::Tower: Show(looks, Mesh("tower", [] { return Art::BuildTower(); })); break;
        case TileContentType::Drakkar: Show(looks, Mesh("drakkar", [] { return Art::BuildDrakkar(); })); break;
        case TileContentType::Shipyard: {
            const Art::ShipyardArt art = Art::BuildShipyard();
            Show(looks, Mesh("shipyard", [&art] { return art.yard; }));
            for (std::size_t i = 0; i < art.provisions.size(); ++i) {
                // Each piece has its own numbered key, such as provision:0 for the first, since a
                // shared key would show the same mesh for all.
                Show(looks.CreateChild("Provision"),
                     Mesh("provision:" + std::to_string(i), [&art, i] { return art.provisions[i]; }));
            }
            break;
        }
        case TileContentType::None: break;
    }
}

Engine::MeshView& BoardLooks::DressPlume(Engine::Entity& looks) {
    return looks.Add<Engine::MeshView>(Mesh("plume", [] { return Art::BuildWaterPlume(); }), Engine::MaterialKind::Water);
}

}  // namespace Orvik::Scenes
