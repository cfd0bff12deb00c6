// The world banner's plate and badges: round, strongly coloured badges with a
// white emblem, readable at the size of a fingertip over the sea. Red is the
// enemy's tower, green the friendly shipyard, violet the castle, sea blue the
// waiting ship, gold the ship's own power.

#include <cmath>

#include "Scenes/Art/Canvas2D.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Vec2;

namespace {

constexpr int SIZE = 96;
constexpr Vec2 C{48, 49};

Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }
Color Lighter(Color c, float by) { return Color::Lerp(c, Color::White(), by); }

Engine::Sprite Badge(const std::string& name, Color color, const Shape2D& emblem) {
    Canvas2D canvas(SIZE, SIZE);
    const Shape2D disc = Shape2D::Circle(C, 42);
    canvas.Shadow(disc, Color(0, 0, 0, 0.35f), {0, -3}, 4);
    canvas.Fill(disc.Grown(3), Color::White());
    canvas.Fill(disc, Paints::Linear({0, 8}, Darker(color, 0.2f), {0, 90}, Lighter(color, 0.2f)));
    canvas.Shadow(emblem, Color(0, 0, 0, 0.3f), {0, -2}, 2.5f);
    canvas.Fill(emblem, Color::White());
    return canvas.ToSprite(name);
}

// A watchtower with battlements and a slit window.
Shape2D TowerEmblem() {
    Shape2D tower = Shape2D::Polygon({{34, 20}, {62, 20}, {58, 62}, {38, 62}}) | Shape2D::Rect({31, 60}, {65, 70});
    for (float x : {31.0f, 45.0f, 59.0f}) tower = tower | Shape2D::Rect({x, 68}, {x + 6, 78});
    return tower - Shape2D::RoundedRect({45, 38}, {51, 52}, 3) - Shape2D::RoundedRect({43, 18}, {53, 32}, 5);
}

// A shipwright's hammer: where ships are mended.
Shape2D ShipyardEmblem() {
    const Vec2 c{48, 48};
    const Shape2D handle = Shape2D::RoundedRect({43, 14}, {53, 62}, 5);
    const Shape2D head = Shape2D::RoundedRect({32, 60}, {62, 76}, 3);
    const Shape2D face = Shape2D::RoundedRect({60, 56}, {70, 80}, 3);
    const Shape2D peen = Shape2D::Polygon({{33, 62}, {33, 74}, {18, 70}}).Grown(2);
    return (handle | head | face | peen).Turned(-40, c).Moved({2, -4});
}

// A keep with three towers.
Shape2D CastleEmblem() {
    Shape2D keep = Shape2D::Rect({24, 20}, {72, 54});
    for (float x : {22.0f, 40.0f, 58.0f}) {
        const float top = x == 40.0f ? 72.0f : 64.0f;
        keep = keep | Shape2D::Rect({x, 40}, {x + 16, top});
        keep =
            keep | Shape2D::Rect({x, top - 2}, {x + 4, top + 6}) | Shape2D::Rect({x + 12, top - 2}, {x + 16, top + 6});
    }
    return keep - Shape2D::RoundedRect({41, 18}, {55, 40}, 7);
}

// A longship under a square sail: the ship waiting in its harbour.
Shape2D DrakkarEmblem() {
    const Shape2D hull = Shape2D::Polygon({{14, 36}, {82, 36}, {72, 22}, {24, 22}});
    const Shape2D prow = Shape2D::Segment({80, 35}, {86, 46}, 5) | Shape2D::Segment({16, 35}, {10, 46}, 5);
    const Shape2D mast = Shape2D::Rect({46, 34}, {50, 80});
    const Shape2D sail = Shape2D::Polygon({{28, 44}, {68, 44}, {72, 74}, {24, 74}});
    return hull | prow | mast | (sail - Shape2D::Rect({30, 57}, {66, 61}));
}

// A heater shield parted by a band: the strength of the crew.
Shape2D ShieldOutline(float inset) {
    // Straight shoulders, sides that run down and then curve in to the point.
    const float left = 24 + inset, right = 72 - inset, top = 78 - inset, shoulder = 56, tip = 14 + inset * 1.6f;
    std::vector<Vec2> outline{{left, top}, {48, top - 4}, {right, top}, {right, shoulder}};
    for (int i = 1; i < 12; ++i) {
        // A quadratic curve from the shoulder through (right, tip + 10) to the point.
        const float t = static_cast<float>(i) / 12.0f, u = 1 - t;
        outline.push_back(
            {u * u * right + 2 * u * t * right + t * t * 48, u * u * shoulder + 2 * u * t * (tip + 14) + t * t * tip});
    }
    outline.push_back({48, tip});
    for (int i = 11; i >= 1; --i) {
        const float t = static_cast<float>(i) / 12.0f, u = 1 - t;
        outline.push_back(
            {u * u * left + 2 * u * t * left + t * t * 48, u * u * shoulder + 2 * u * t * (tip + 14) + t * t * tip});
    }
    outline.push_back({left, shoulder});
    return Shape2D::Polygon(outline).Grown(1.5f);
}

Shape2D PowerEmblem() {
    const Shape2D shield = ShieldOutline(0);
    const Shape2D rim = ShieldOutline(7).Outline(3.5f);
    const Shape2D band = Shape2D::Rect({20, 50}, {76, 54}) | Shape2D::Rect({46, 10}, {50, 80});
    return shield - ((rim | band) & ShieldOutline(5));
}

Engine::Sprite BannerPlate(const std::string& name) {
    Canvas2D canvas(128, 104);
    const Shape2D pill = Shape2D::RoundedRect({6, 10}, {122, 98}, 44);
    canvas.Shadow(pill, Color(0, 0, 0, 0.35f), {0, -4}, 5);
    canvas.Fill(pill.Grown(3), Color(1, 1, 1, 0.9f));
    canvas.Fill(pill, Paints::Linear({0, 10}, Color::Hex(0x142231, 0.92f), {0, 98}, Color::Hex(0x2C4057, 0.92f)));
    return canvas.ToSprite(name, Engine::SpriteBorders{50, 50, 50, 50});
}

}  // namespace

std::vector<SpriteRecipe> BadgeRecipes() {
    using namespace Sprites;
    return {
        {BANNER_BACKGROUND, [] { return BannerPlate(BANNER_BACKGROUND); }},
        {BANNER_TOWER, [] { return Badge(BANNER_TOWER, UiStyle::ENEMY, TowerEmblem()); }},
        {BANNER_SHIPYARD, [] { return Badge(BANNER_SHIPYARD, UiStyle::FRIEND, ShipyardEmblem()); }},
        {BANNER_CASTLE, [] { return Badge(BANNER_CASTLE, UiStyle::CASTLE, CastleEmblem()); }},
        {BANNER_DRAKKAR, [] { return Badge(BANNER_DRAKKAR, UiStyle::SECONDARY_DARK, DrakkarEmblem()); }},
        {BANNER_POWER, [] { return Badge(BANNER_POWER, UiStyle::GOLD_DARK, PowerEmblem()); }},
    };
}

}  // namespace Orvik::Scenes::Art
