#include "Scenes/VoyageTemplates.h"

#include <string>

#include "Game/CastleTileContent.h"
#include "Game/Drakkar.h"
#include "Game/DrakkarTileContent.h"
#include "Game/ShipyardTileContent.h"
#include "Game/TowerTileContent.h"
#include "Scenes/BannerIcons.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/SoundLibrary.h"
#include "engine/Entity.h"
#include "engine/Physics.h"
#include "engine/Templates.h"

namespace Orvik::Scenes {

namespace {

using Game::TileContentType;

// Where the artwork of a voyage object is attached ("Tower", "Drakkar",
// "Crates", ...), once the meshes have views to show them; until then the
// objects are bare and the headless backend draws nothing.
void AttachLooks(Engine::Entity& /*object*/, std::string_view /*kind*/) {}

template <class Content>
Content& AddContent(Engine::Entity& root, TileContentType type) {
    auto& content = root.Add<Content>();
    content.contentType = type;
    content.bannerSprite = BannerIcons::For(type);
    return content;
}

void RegisterContent(TileContentType type, const Engine::TemplateBuilder& builder) {
    const std::string name = BoardTemplates::ContentTemplate(type);
    if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, builder);
}

void BuildDrakkar(Engine::Entity& root) {
    auto& drakkar = root.Add<Game::Drakkar>();
    const auto trace = [&root](const char* name, float z) {
        Engine::Entity& point = root.CreateChild(name);
        point.GetTransform().SetLocalPosition({0.0f, VoyageTemplates::TRACE_HEIGHT, z});
        return &point.GetTransform();
    };
    drakkar.backTrace = trace("Stern", VoyageTemplates::TRACE_STERN_Z);
    drakkar.centerTrace = trace("Middle", 0.0f);
    drakkar.frontTrace = trace("Bow", VoyageTemplates::TRACE_BOW_Z);
    drakkar.tileLayer = Engine::LayerBit(BoardTemplates::TILE_LAYER);
    drakkar.drakkarSpeed = VoyageTemplates::DRAKKAR_SPEED;
    drakkar.drakkarRotation = VoyageTemplates::DRAKKAR_ROTATION;
    AttachLooks(root.CreateChild("Looks"), "Drakkar");
}

}  // namespace

void VoyageTemplates::Register() {
    BannerIcons::Register();
    const SoundLibrary& sounds = SoundLibrary::Shared();

    RegisterContent(TileContentType::Drakkar, [](Engine::Entity& root) {
        AddContent<Game::DrakkarTileContent>(root, TileContentType::Drakkar);
        AttachLooks(root, "Drakkar");
    });
    RegisterContent(TileContentType::Castle, [](Engine::Entity& root) {
        AddContent<Game::CastleTileContent>(root, TileContentType::Castle);
        AttachLooks(root, "Castle");
    });
    RegisterContent(TileContentType::Tower, [battle = sounds.Get(SoundLibrary::TOWER_BATTLE)](Engine::Entity& root) {
        AddContent<Game::TowerTileContent>(root, TileContentType::Tower).battleSound = battle;
        AttachLooks(root, "Tower");
    });
    RegisterContent(TileContentType::Shipyard,
                    [battle = sounds.Get(SoundLibrary::SHIPYARD_BATTLE)](Engine::Entity& root) {
                        auto& shipyard = AddContent<Game::ShipyardTileContent>(root, TileContentType::Shipyard);
                        shipyard.battleSound = battle;
                        AttachLooks(root, "Shipyard");
                        // The goods on the quay, in the order the art builds them.
                        Engine::Entity& goods = root.CreateChild("Provisions");
                        for (const char* kind : {"Crates", "Barrels", "Sacks"}) {
                            Engine::Entity& provision = goods.CreateChild(kind);
                            AttachLooks(provision, kind);
                            shipyard.provisions.push_back(&provision);
                        }
                    });

    if (!Engine::Templates::Has(DRAKKAR_TEMPLATE)) Engine::Templates::Register(std::string(DRAKKAR_TEMPLATE), BuildDrakkar);
}

}  // namespace Orvik::Scenes
