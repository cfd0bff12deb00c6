#include "Scenes/MapScenery.h"

#include <string>
#include <vector>

#include "Levels/LevelStorageConfig.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/LevelMapBuilder.h"
#include "Scenes/UiKit.h"
#include "engine/Ui.h"

namespace Orvik::Scenes {

namespace {

using Engine::Color;
using Engine::Entity;
using Engine::Vec2;

// One location's look: plain sky and sea deep enough for white texts at
// 4.5 : 1 (the location's name stands on the sky), and its scenery.
struct Look {
    Color sky;
    Color sea;
    struct Piece {
        const char* sprite;
        Vec2 size;
        float height;   // of its foot, as a share of the screen's height
        float spacing;  // along the map, in reference pixels
        float offset;   // of the first one from the location's start
    };
    std::vector<Piece> pieces;
};

// The three looks repeat when the catalogue has more locations, as the level
// scene's palettes do.
Look LookOf(std::size_t location) {
    switch (location % 3) {
        case 0:
            return {Color::Hex(0x3474AD), Color::Hex(0x1F5A85),
                    {{Sprites::SCENERY_FJORD_MOUNTAINS, {520, 240}, MapScenery::HORIZON, 640, 60}}};
        case 1:
            return {Color::Hex(0x4A5868), Color::Hex(0x2E4556),
                    {{Sprites::SCENERY_STORM_CLOUD, {360, 150}, 0.9f, 560, 0},
                     {Sprites::SCENERY_ISLET, {300, 170}, MapScenery::HORIZON - 0.01f, 520, 120}}};
        default:
            return {Color::Hex(0x2A2D62), Color::Hex(0x1E3358),
                    {{Sprites::SCENERY_AURORA, {520, 200}, 0.7f, 520, 0},
                     {Sprites::SCENERY_NORTH_MOUNTAINS, {520, 240}, MapScenery::HORIZON, 600, 40},
                     {Sprites::SCENERY_ICE_FLOE, {260, 90}, 0.3f, 380, 100},
                     {Sprites::SCENERY_ICE_FLOE, {200, 70}, 0.2f, 460, 300}}};
    }
}

Engine::Image& Plain(Entity& parent, std::string name, Color color, Vec2 anchorMin, Vec2 anchorMax) {
    Entity& entity = parent.CreateChild(std::move(name));
    auto& rect = entity.Add<Engine::UiRect>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.size = {0, 0};
    auto& image = entity.Add<Engine::Image>();
    image.color = color;
    image.raycastTarget = false;  // the map is dragged over it
    return image;
}

}  // namespace

void ScrollsWith::Follow() {
    auto* rect = GetEntity().Get<Engine::UiRect>();
    if (rect && target) rect->anchoredPosition.x = target->anchoredPosition.x;
}

Entity& MapScenery::Build(Entity& background, const Levels::LevelStorageConfig& catalogue) {
    Entity& scenery = background.CreateChild("Scenery");
    scenery.Add<Engine::UiRect>().Fill();
    const std::vector<Vec2> spans = LevelMapBuilder::LocationSpans(catalogue);
    // Far enough past the first and the last location that no scroll shows
    // the plain backdrop beside them.
    constexpr float BEYOND = 4000;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const float left = i == 0 ? spans[i].x - BEYOND : (spans[i - 1].y + spans[i].x) * 0.5f;
        const float right = i + 1 == spans.size() ? spans[i].y + BEYOND : (spans[i].y + spans[i + 1].x) * 0.5f;
        const Look look = LookOf(i);
        Entity& panel = scenery.CreateChild("Location " + std::to_string(i + 1));
        auto& rect = panel.Add<Engine::UiRect>();
        rect.anchorMin = {0.5f, 0};
        rect.anchorMax = {0.5f, 1};
        rect.pivot = {0, 0.5f};
        rect.anchoredPosition = {left, 0};
        rect.size = {right - left, 0};
        Plain(panel, "Sky", look.sky, {0, 0}, {1, 1});
        Plain(panel, "Sea", look.sea, {0, 0}, {1, HORIZON});
        // The scenery along the location's own buttons and a little past them.
        const float from = spans[i].x - LevelMapBuilder::BUTTON_STEP, to = spans[i].y + LevelMapBuilder::BUTTON_STEP;
        for (const Look::Piece& piece : look.pieces)
            for (float x = from + piece.offset; x <= to; x += piece.spacing) {
                Engine::Image& image = UiKit::MakeImage(panel, piece.sprite, piece.sprite, piece.size);
                auto& at = *image.GetEntity().Get<Engine::UiRect>();
                at.AnchorAt({0, piece.height});
                at.pivot = {0.5f, 0};
                at.anchoredPosition = {x - left, 0};
            }
    }
    scenery.Add<ScrollsWith>();
    return scenery;
}

}  // namespace Orvik::Scenes
