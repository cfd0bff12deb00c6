#include "Scenes/MapScenery.h"

#include <string>
#include <tuple>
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
        float offset;   // of the first one from the start of the location's scenery
        // Every other piece this much smaller (its foot stays where it
        // was): a range of one picture does not read as a pattern.
        float alternate = 1.0f;
        // and that much higher or lower (a share of the screen's height).
        float stagger = 0.0f;
    };
    std::vector<Piece> pieces;
};

// The three looks repeat when the catalogue has more locations, as the level
// scene's palettes do. Mountains overlap into one range (spacing under
// their width); the aurora hangs above the title, clear of its text.
Look LookOf(std::size_t location) {
    switch (location % 3) {
        case 0:
            return {Color::Hex(0x3474AD), Color::Hex(0x1F5A85),
                    {{Sprites::SCENERY_FJORD_MOUNTAINS, {640, 260}, MapScenery::HORIZON, 470, 0, 0.78f}}};
        case 1:
            return {Color::Hex(0x4A5868), Color::Hex(0x2E4556),
                    {{Sprites::SCENERY_STORM_CLOUD, {360, 150}, 0.9f, 560, 0},
                     {Sprites::SCENERY_ISLET, {300, 170}, MapScenery::HORIZON - 0.01f, 520, 120, 0.8f}}};
        default:
            return {Color::Hex(0x2A2D62), Color::Hex(0x1E3358),
                    {{Sprites::SCENERY_AURORA, {600, 190}, 0.84f, 760, 40, 0.85f},
                     {Sprites::SCENERY_NORTH_MOUNTAINS, {640, 260}, MapScenery::HORIZON, 450, 0, 0.8f},
                     {Sprites::SCENERY_ICE_FLOE, {260, 90}, 0.3f, 430, 60, 0.7f, 0.03f},
                     {Sprites::SCENERY_ICE_FLOE, {200, 70}, 0.18f, 530, 300, 0.8f, -0.04f}}};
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
        // A location's sky and sea reach half a blend past its right end,
        // under the next one's, which fades in over them from half a blend
        // before its own start: no hard edge between two locations.
        const float fadeIn = i == 0 ? 0.0f : BLEND * 0.5f;
        const float reach = i + 1 == spans.size() ? 0.0f : BLEND * 0.5f;
        for (const auto& [name, color, top] : {std::tuple{"Sky", look.sky, 1.0f}, std::tuple{"Sea", look.sea, HORIZON}}) {
            Engine::Image& plain = Plain(panel, name, color, {0, 0}, {1, top});
            auto& plainRect = *plain.GetEntity().Get<Engine::UiRect>();
            plainRect.pivot = {0, 0.5f};
            plainRect.anchoredPosition.x = fadeIn;
            plainRect.size.x = reach - fadeIn;
            if (i == 0) continue;
            Engine::Image& fade = Plain(panel, std::string(name) + "Fade", color, {0, 0}, {0, top});
            fade.sprite = Sprites::SCENERY_FADE;
            fade.GetEntity().Get<Engine::UiRect>()->size.x = BLEND;
        }
        // The scenery along the location's own buttons, from the middle of
        // its blend in; its last pieces end before the next one's blend, so
        // that fade leaves them whole: a stretch of open sea between places.
        const float from = left, to = right - reach;
        for (const Look::Piece& piece : look.pieces) {
            int n = 0;
            for (float x = from + piece.size.x * 0.5f + piece.offset; x + piece.size.x * 0.5f <= to; x += piece.spacing, ++n) {
                const Vec2 size = n % 2 == 1 ? piece.size * piece.alternate : piece.size;
                Engine::Image& image = UiKit::MakeImage(panel, piece.sprite, piece.sprite, size);
                auto& at = *image.GetEntity().Get<Engine::UiRect>();
                at.AnchorAt({0, piece.height + (n % 2 == 1 ? piece.stagger : 0.0f)});
                at.pivot = {0.5f, 0};
                at.anchoredPosition = {x - left, 0};
            }
        }
    }
    scenery.Add<ScrollsWith>();
    return scenery;
}

}  // namespace Orvik::Scenes
