/*
 * Registers builders for the voyage's objects; the component trees are made only when a builder
 * runs on a root entity. The four content builders share one pattern: a content component on the
 * root, then the artwork on a child. The sailing ship is built separately, with movement, wake and
 * power banner components on its root pointing into child entities.
 */
#include "Scenes/VoyageTemplates.h"

#include <string>

#include "Game/CastleTileContent.h"
#include "Game/Drakkar.h"
#include "Game/DrakkarPowerUI.h"
#include "Game/DrakkarTileContent.h"
#include "Game/RotatedBanner.h"
#include "Game/ShipyardTileContent.h"
#include "Game/TowerTileContent.h"
#include "Game/WaterPlume.h"
#include "Scenes/Art/ShipArt.h"
#include "Scenes/BannerIcons.h"
#include "Scenes/BoardLooks.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/SoundLibrary.h"
#include "engine/Entity.h"
#include "engine/Physics.h"
#include "engine/Templates.h"

namespace Orvik::Scenes {

namespace {

using Game::TileContentType;

// The artwork of a content kind (the sailing ship wears the waiting ship's),
// on a "Looks" child, as the board dresses its own objects.
Engine::Entity& AttachLooks(Engine::Entity& object, TileContentType type) {
    Engine::Entity& looks = object.CreateChild("Looks");
    BoardLooks::DressContent(looks, type);
    return looks;
}

// Content must have contentType and bannerSprite fields. The concrete type is returned so that a
// caller can go on to set fields of its own, such as battleSound.
template <class Content>
Content& AddContent(Engine::Entity& root, TileContentType type) {
    auto& content = root.Add<Content>();
    content.contentType = type;
    content.bannerSprite = BannerIcons::For(type);
    return content;
}

constexpr const char* REGISTRANT = "Scenes::VoyageTemplates";

// The template's name is derived from the content type, so the type given here has to match the
// one its builder passes to AddContent and AttachLooks; nothing checks that they agree.
void RegisterContent(TileContentType type, Engine::TemplateBuilder builder) {
    Engine::Templates::Register(BoardTemplates::ContentTemplate(type), std::move(builder), REGISTRANT);
}

void BuildDrakkar(Engine::Entity& root) {
    auto& drakkar = root.Add<Game::Drakkar>();
    // Makes an empty child at the given z and returns its transform. As children of the root, the
    // three points move and turn with the ship, so they stay on its length whatever its heading.
    const auto trace = [&root](const char* name, float z) {
        Engine::Entity& point = root.CreateChild(name);
        point.GetTransform().SetLocalPosition({0.0f, VoyageTemplates::TRACE_HEIGHT, z});
        return &point.GetTransform();
    };
    drakkar.backTrace = trace("Stern", VoyageTemplates::TRACE_STERN_Z);
    drakkar.centerTrace = trace("Middle", 0.0f);
    drakkar.frontTrace = trace("Bow", VoyageTemplates::TRACE_BOW_Z);
    // The field takes a bit mask, not a layer index, hence LayerBit.
    drakkar.tileLayer = Engine::LayerBit(BoardTemplates::TILE_LAYER);
    drakkar.drakkarSpeed = VoyageTemplates::DRAKKAR_SPEED;
    drakkar.drakkarRotation = VoyageTemplates::DRAKKAR_ROTATION;
    AttachLooks(root, TileContentType::Drakkar);

    // The wake behind the stern; the water shader stirs it around the ship.
    Engine::Entity& plume = root.CreateChild("Plume");
    // Placed by the hull art's own stern, not by TRACE_STERN_Z, so the wake follows the drawn
    // shape if that changes.
    plume.GetTransform().SetLocalPosition({0.0f, 0.0f, Art::ShipShape::STERN_Z});
    auto& water = root.Add<Game::WaterPlume>();
    water.waterPlume = &BoardLooks::DressPlume(plume);

    // The ship's power, over its mast; it sails with the ship.
    Engine::Entity& bannerObject = root.CreateChild("PowerBanner");
    bannerObject.GetTransform().SetLocalPosition({0.0f, VoyageTemplates::POWER_BANNER_HEIGHT, 0.0f});
    // The banner component sits on the child while DrakkarPowerUI sits on the root and reaches it
    // through a pointer.
    Game::RotatedBanner& banner = BoardTemplates::BuildBanner(bannerObject);
    banner.moveBanner = true;
    auto& power = root.Add<Game::DrakkarPowerUI>();
    power.powerIcon = BannerIcons::POWER;
    power.banner = &banner;
}

}  // namespace

// Sounds are looked up here, once, and each battle builder keeps its result by value, so spawning
// a tower or shipyard does no lookup of its own.
void VoyageTemplates::Register() {
    BannerIcons::Register();
    const SoundLibrary& sounds = SoundLibrary::Shared();

    RegisterContent(TileContentType::Drakkar, [](Engine::Entity& root) {
        AddContent<Game::DrakkarTileContent>(root, TileContentType::Drakkar);
        AttachLooks(root, TileContentType::Drakkar);
    });
    RegisterContent(TileContentType::Castle, [](Engine::Entity& root) {
        AddContent<Game::CastleTileContent>(root, TileContentType::Castle);
        AttachLooks(root, TileContentType::Castle);
    });
    RegisterContent(TileContentType::Tower, [battle = sounds.Get(SoundLibrary::TOWER_BATTLE)](Engine::Entity& root) {
        AddContent<Game::TowerTileContent>(root, TileContentType::Tower).battleSound = battle;
        AttachLooks(root, TileContentType::Tower);
    });
    RegisterContent(TileContentType::Shipyard,
                    [battle = sounds.Get(SoundLibrary::SHIPYARD_BATTLE)](Engine::Entity& root) {
                        auto& shipyard = AddContent<Game::ShipyardTileContent>(root, TileContentType::Shipyard);
                        shipyard.battleSound = battle;
                        // The goods on the quay are the art's piles, in the order it builds them.
                        Engine::Entity& looks = AttachLooks(root, TileContentType::Shipyard);
                        // Only direct children of the looks entity are examined, and piles are
                        // picked by exact name. Renaming them in the art would leave provisions
                        // empty without an error; other children are skipped, and the order of the
                        // rest is kept.
                        for (std::size_t i = 0; i < looks.GetTransform().ChildCount(); ++i) {
                            Engine::Entity& pile = looks.GetTransform().Child(i).GetEntity();
                            if (pile.Name() == "Provision") shipyard.provisions.push_back(&pile);
                        }
                    });

    Engine::Templates::Register(std::string(DRAKKAR_TEMPLATE), BuildDrakkar, REGISTRANT);
}

}  // namespace Orvik::Scenes
