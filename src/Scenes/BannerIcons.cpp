#include "Scenes/BannerIcons.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Sprite.h"

namespace Orvik::Scenes {

namespace {

using Game::TileContentType;
using Inside = std::function<bool(float x, float y)>;  // picture space: 0..1, y up

// Paints every pixel whose centre lies inside the shape, over what is there.
void Paint(Engine::Sprite& sprite, const Inside& inside, Engine::Color color) {
    for (int py = 0; py < sprite.height; ++py)
        for (int px = 0; px < sprite.width; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(sprite.width);
            const float y = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(sprite.height);
            if (inside(x, y)) sprite.SetPixel(px, py, color);
        }
}

Inside Box(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

Inside Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A triangle by its corners, either winding.
Inside Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        const float d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
        const float d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
        const float d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    };
}

Inside Grown(const Inside& shape, float by) {
    return [=](float x, float y) {
        for (float dx : {-by, 0.0f, by})
            for (float dy : {-by, 0.0f, by})
                if (shape(x + dx, y + dy)) return true;
        return false;
    };
}

Inside Union(std::initializer_list<Inside> shapes) {
    std::vector<Inside> all(shapes);
    return [all](float x, float y) {
        for (const auto& s : all)
            if (s(x, y)) return true;
        return false;
    };
}

// A shape in its colour on a dark outline, so it reads over sea and land.
Engine::Sprite Icon(std::string name, const Inside& shape, Engine::Color color) {
    Engine::Sprite sprite = Engine::Sprite::Filled(std::move(name), BannerIcons::SIZE, BannerIcons::SIZE, Engine::Color::Clear());
    Paint(sprite, Grown(shape, 0.05f), Engine::Color::Hex(0x1B1F2A));
    Paint(sprite, shape, color);
    return sprite;
}

Engine::Sprite TowerIcon() {
    // A keep with three merlons.
    return Icon(BannerIcons::For(TileContentType::Tower),
                Union({Box(0.3f, 0.1f, 0.7f, 0.7f), Box(0.25f, 0.7f, 0.37f, 0.88f), Box(0.44f, 0.7f, 0.56f, 0.88f),
                       Box(0.63f, 0.7f, 0.75f, 0.88f)}),
                Engine::Color::Hex(0xB8B2A7));
}

Engine::Sprite ShipyardIcon() {
    // A hammer.
    return Icon(BannerIcons::For(TileContentType::Shipyard),
                Union({Box(0.45f, 0.1f, 0.55f, 0.7f), Box(0.25f, 0.65f, 0.75f, 0.88f)}),
                Engine::Color::Hex(0xD9A441));
}

Engine::Sprite CastleIcon() {
    // A pennant on its pole.
    return Icon(BannerIcons::For(TileContentType::Castle),
                Union({Box(0.28f, 0.1f, 0.36f, 0.9f), Triangle(0.36f, 0.9f, 0.36f, 0.5f, 0.8f, 0.7f)}),
                Engine::Color::Hex(0xC8423B));
}

Engine::Sprite DrakkarIcon() {
    // A hull under a square sail.
    return Icon(BannerIcons::For(TileContentType::Drakkar),
                Union({Triangle(0.1f, 0.35f, 0.9f, 0.35f, 0.75f, 0.15f), Triangle(0.1f, 0.35f, 0.75f, 0.15f, 0.25f, 0.15f),
                       Box(0.3f, 0.4f, 0.7f, 0.85f)}),
                Engine::Color::Hex(0xE8DCC2));
}

Engine::Sprite PowerIcon() {
    // A round shield with its boss.
    Engine::Sprite sprite = Icon(BannerIcons::POWER, Disc(0.5f, 0.5f, 0.38f), Engine::Color::Hex(0x3D6FB6));
    Paint(sprite, Disc(0.5f, 0.5f, 0.12f), Engine::Color::Hex(0xD9A441));
    return sprite;
}

}  // namespace

std::string BannerIcons::For(TileContentType type) {
    const auto name = Game::TileContentTypeName(type);
    if (type == TileContentType::None || !name) return {};
    return "Icons/" + std::string(*name);
}

void BannerIcons::Register() {
    const std::pair<std::string, Engine::SpriteGenerator> icons[] = {
        {For(TileContentType::Tower), TowerIcon},       {For(TileContentType::Shipyard), ShipyardIcon},
        {For(TileContentType::Castle), CastleIcon},     {For(TileContentType::Drakkar), DrakkarIcon},
        {POWER, PowerIcon},
    };
    for (const auto& [name, generator] : icons)
        if (!Engine::Sprites::Has(name)) Engine::Sprites::Register(name, generator);
}

}  // namespace Orvik::Scenes
