#include <algorithm>
#include <cmath>
#include <vector>

#include "Scenes/Art/Canvas2D.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"

namespace Orvik::Scenes::Art {

namespace {

using Engine::Color;
using Engine::Vec2;

Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }
Color Lighter(Color c, float by) { return Color::Lerp(c, Color(1, 1, 1, c.a), by); }

// A pointy-top hexagon of circumradius r, as the board's tiles stand.
Shape2D Hex(Vec2 centre, float r) { return Shape2D::RegularPolygon(centre, r, 6, 30); }

// Rows of pointy-top hex tiles of water, the board's own pattern, from the
// bottom of the canvas up to `top`; each tile a little apart from its
// neighbours and gently shaded, with a channel of light water across some.
void HexWater(Canvas2D& canvas, float r, float top, Color deep, Color light, unsigned seed) {
    const float w = std::sqrt(3.0f) * r, rowStep = 1.5f * r;
    int row = 0;
    for (float y = r; y - r < top; y += rowStep, ++row) {
        const float shift = row % 2 ? w * 0.5f : 0.0f;
        for (float x = w * 0.5f + shift; x + w * 0.5f <= canvas.Size().x; x += w) {
            const Vec2 c{x, y};
            if (y + r > canvas.Size().y) continue;  // whole tiles only: the picture's edge cuts none
            const float n = Paints::Noise(c, 60, seed);
            const Color face = Color::Lerp(deep, light, 0.25f + 0.5f * n);
            canvas.Fill(Hex(c, r * 0.96f), Darker(face, 0.25f));
            canvas.Fill(Hex(c, r * 0.88f), Paints::Linear(c - Vec2{0, r}, face, c + Vec2{0, r}, Lighter(face, 0.18f)));
            if (n > 0.55f)
                canvas.Fill(Shape2D::Segment(c - Vec2{w * 0.42f, 0}, c + Vec2{w * 0.42f, 0}, r * 0.28f) & Hex(c, r * 0.88f),
                            Color(0.75f, 0.95f, 1.0f, 0.55f));
        }
    }
}

// The game's longship, a striped sail over a dragon-prowed hull, drawn
// around `at` (the middle of the waterline), `size` units long.
void Longship(Canvas2D& canvas, Vec2 at, float size) {
    const float k = size / 180.0f;
    auto p = [&](float x, float y) { return at + Vec2{x * k, y * k}; };
    canvas.Fill(Shape2D::Segment(p(0, 10), p(0, 150), 7 * k), UiStyle::WOOD_DARK);
    const Shape2D sail = Shape2D::Polygon({p(-56, 34), p(56, 34), p(46, 128), p(-46, 128)}).Grown(4 * k);
    canvas.Shadow(sail, Color(0, 0, 0, 0.3f), {0, -4 * k}, 4 * k);
    canvas.Fill(sail, [&](Vec2 q) {
        const int stripe = static_cast<int>(std::floor((q.x - p(-56, 0).x) / (19.0f * k)));
        return stripe % 2 == 0 ? UiStyle::ENEMY : UiStyle::PARCHMENT;
    });
    canvas.InnerRim(sail, Color(0, 0, 0, 0.2f), 8 * k);
    const Shape2D hull = Shape2D::Polygon({p(-90, 30), p(90, 30), p(66, 0), p(-66, 0)}).Grown(4 * k) |
                         Shape2D::Arc(p(78, 50), 22 * k, 270, 110, 12 * k) |
                         Shape2D::Arc(p(-78, 48), 20 * k, 90, 270, 11 * k).MirroredX(p(-78, 0).x).Moved({-2 * k, 0});
    canvas.Shadow(hull, Color(0, 0, 0, 0.35f), {0, -6 * k}, 6 * k);
    canvas.Fill(hull.Grown(3 * k), UiStyle::WOOD_DARK);
    canvas.Fill(hull, Paints::Linear(p(0, 0), UiStyle::WOOD, p(0, 36), UiStyle::WOOD_LIGHT));
    for (float x : {-48.0f, -16.0f, 16.0f, 48.0f}) {
        canvas.Fill(Shape2D::Circle(p(x, 22), 10 * k), UiStyle::GOLD_DARK);
        canvas.Fill(Shape2D::Circle(p(x, 22), 7 * k), UiStyle::GOLD);
    }
    canvas.Fill(Shape2D::Circle(p(68, 70), 3 * k), UiStyle::GOLD_LIGHT);
}

// The title's left side: the longship sailing on the hex sea.
Engine::Sprite TitleShip(const std::string& name) {
    Canvas2D canvas(380, 300);
    HexWater(canvas, 34, 110, Color::Hex(0x1C5C8C), Color::Hex(0x3A9AD9), 5);
    Longship(canvas, {190, 92}, 250);
    return canvas.ToSprite(name);
}

// The title's right side: the castle on its island tile, over the hex sea.
Engine::Sprite TitleCastle(const std::string& name) {
    Canvas2D canvas(380, 300);
    HexWater(canvas, 34, 110, Color::Hex(0x1C5C8C), Color::Hex(0x3A9AD9), 9);
    const Vec2 c{190, 96};
    // The island: a grassy hex tile standing out of the water, its earth side showing.
    const Shape2D top = Shape2D::Ellipse(c, {130, 40});
    const Shape2D side = Shape2D::Rect(c - Vec2{130, 34}, c + Vec2{130, 0}) | Shape2D::Ellipse(c - Vec2{0, 34}, {130, 40});
    canvas.Shadow(side, Color(0, 0, 0, 0.35f), {0, -6}, 6);
    canvas.Fill(side, Paints::Linear(c - Vec2{0, 70}, Color::Hex(0x5E432C), c, Color::Hex(0x94704E)));
    canvas.Fill(top, Paints::Linear(c - Vec2{0, 40}, Color::Hex(0x5FA446), c + Vec2{0, 40}, Color::Hex(0x86C95C)));
    // The castle: a curtain wall between two towers, a keep behind, red roofs and a pennant.
    const Color stone = Color::Hex(0xC9C4BA), stoneDark = Color::Hex(0x8F8A80), roof = UiStyle::ENEMY;
    auto wall = [&](Vec2 min, Vec2 max) {
        Shape2D body = Shape2D::Rect(min, max);
        const float merlon = (max.x - min.x) / 7.0f;
        for (int i = 0; i < 7; i += 2)
            body = body | Shape2D::Rect({min.x + merlon * static_cast<float>(i), max.y},
                                        {min.x + merlon * static_cast<float>(i + 1), max.y + merlon * 0.8f});
        canvas.Fill(body.Grown(3), stoneDark);
        canvas.Fill(body, Paints::Linear(min, Darker(stone, 0.1f), {min.x, max.y}, stone));
    };
    auto tower = [&](float x, float base, float height, float width) {
        const Vec2 min{x - width * 0.5f, base}, max{x + width * 0.5f, base + height};
        canvas.Fill(Shape2D::Rect(min, max).Grown(3), stoneDark);
        canvas.Fill(Shape2D::Rect(min, max), Paints::Linear(min, Darker(stone, 0.12f), {max.x, min.y}, stone));
        const Shape2D cone = Shape2D::Polygon({{min.x - 8, max.y}, {max.x + 8, max.y}, {x, max.y + width * 1.1f}});
        canvas.Fill(cone.Grown(3), Darker(roof, 0.35f));
        canvas.Fill(cone, Paints::Linear({min.x, 0}, Darker(roof, 0.15f), {max.x, 0}, roof));
        canvas.Fill(Shape2D::RoundedRect({x - 6, base + height * 0.45f}, {x + 6, base + height * 0.7f}, 5),
                    Color::Hex(0x3B2A1E));
    };
    tower(c.x, c.y + 10, 120, 60);  // the keep
    wall({c.x - 80, c.y}, {c.x + 80, c.y + 60});
    canvas.Fill(Shape2D::RoundedRect({c.x - 16, c.y}, {c.x + 16, c.y + 40}, 14), Color::Hex(0x4A3322));
    tower(c.x - 92, c.y - 6, 92, 44);
    tower(c.x + 92, c.y - 6, 92, 44);
    const Vec2 pole{c.x, c.y + 196};
    canvas.Fill(Shape2D::Segment(pole - Vec2{0, 20}, pole + Vec2{0, 40}, 4), UiStyle::WOOD_DARK);
    canvas.Fill(Shape2D::Polygon({pole + Vec2{2, 40}, pole + Vec2{46, 30}, pole + Vec2{2, 18}}), UiStyle::GOLD);
    return canvas.ToSprite(name);
}

// A range of mountains on the horizon, its foot at the bottom edge: peaks
// in `rock`, capped with `snow` down to `snowLine` of their height. Every
// peak's slopes reach the foot inside the picture, so the range is a whole
// silhouette wherever it ends (the outer peaks are kept low for it), and
// ranges laid side by side overlap into one longer range. The sunlit left
// faces are lighter than the right ones.
Engine::Sprite Mountains(const std::string& name, Color rock, Color snow, float snowLine, unsigned seed) {
    Canvas2D canvas(640, 260);
    const float width = canvas.Size().x, top = canvas.Size().y - 4;
    constexpr float SLOPE = 0.9f;  // half the foot's width per unit of height
    struct Peak {
        float x, height;  // as shares of the width and of the top
    };
    // The far range first, lighter and lower, then the near one over it; an
    // odd `seed` mirrors the range, for a second look of it.
    const std::vector<Peak> ranges[2] = {{{0.18f, 0.62f}, {0.42f, 0.86f}, {0.64f, 0.7f}, {0.84f, 0.58f}},
                                         {{0.28f, 0.78f}, {0.52f, 1.0f}, {0.74f, 0.74f}}};
    for (int layer = 0; layer < 2; ++layer) {
        const Color tone = layer == 0 ? Lighter(rock, 0.22f) : rock;
        for (const Peak& peak : ranges[layer]) {
            const float x = width * (seed % 2 == 1 ? 1 - peak.x : peak.x);
            const float h = std::min({top * peak.height * (layer == 0 ? 0.82f : 1.0f), (x - 2) / SLOPE,
                                      (width - 2 - x) / SLOPE});
            const float half = h * SLOPE;
            const Shape2D body = Shape2D::Polygon({{x - half, 0}, {x + half, 0}, {x + 3, h}, {x - 3, h}});
            canvas.Fill(body, Paints::Linear({x - half, 0}, Darker(tone, 0.12f), {x, h}, Lighter(tone, 0.06f)));
            // The shaded face, from the ridge down to the right foot.
            canvas.Fill(Shape2D::Polygon({{x, 0}, {x + half, 0}, {x + 3, h}, {x, h}}), Color(0, 0, 0, 0.16f));
            if (snowLine <= 0) continue;
            const float capY = h * (1 - snowLine), capHalf = half * snowLine;
            canvas.Fill(Shape2D::Polygon({{x - capHalf, capY}, {x - capHalf * 0.45f, capY - 9}, {x - capHalf * 0.1f, capY + 3},
                                          {x + capHalf * 0.4f, capY - 11}, {x + capHalf, capY}, {x + 3, h}, {x - 3, h}}),
                        snow);
            canvas.Fill(Shape2D::Polygon({{x, capY - 4}, {x + capHalf * 0.4f, capY - 11}, {x + capHalf, capY}, {x + 3, h},
                                          {x, h}}),
                        Color(0.35f, 0.45f, 0.65f, 0.18f));
        }
    }
    return canvas.ToSprite(name);
}

// A soft edge: white, clear at the left and whole at the right (smoothly),
// tinted and stretched where one location's sky or sea fades into the next.
Engine::Sprite Fade(const std::string& name) {
    Canvas2D canvas(256, 4);
    canvas.Fill(Shape2D::Rect({0, 0}, canvas.Size()), [&](Vec2 p) {
        const float t = std::clamp(p.x / canvas.Size().x, 0.0f, 1.0f);
        return Color(1, 1, 1, t * t * (3 - 2 * t));
    });
    return canvas.ToSprite(name);
}

// A rocky islet with a grass top and a few pines, its waterline at the bottom.
Engine::Sprite Islet(const std::string& name) {
    Canvas2D canvas(300, 170);
    const Shape2D rock = Shape2D::Polygon({{10, 0}, {290, 0}, {250, 70}, {190, 110}, {120, 104}, {60, 70}});
    canvas.Fill(rock, Paints::Linear({0, 0}, Color::Hex(0x4F565C), {0, 110}, Color::Hex(0x858C91)));
    canvas.Fill(Shape2D::Polygon({{60, 70}, {120, 104}, {190, 110}, {250, 70}, {210, 84}, {130, 88}}),
                Color::Hex(0x6E9A5A));
    for (float x : {110.0f, 150.0f, 200.0f}) {
        const float base = 92;
        canvas.Fill(Shape2D::Polygon({{x - 16, base}, {x + 16, base}, {x, base + 58}}), Color::Hex(0x2F5A46));
    }
    canvas.Fill(Shape2D::Rect({14, 0}, {286, 8}), Color(1, 1, 1, 0.35f));  // surf
    return canvas.ToSprite(name);
}

// A heavy storm cloud, for the stormy isles' sky.
Engine::Sprite StormCloud(const std::string& name) {
    Canvas2D canvas(360, 150);
    const Shape2D cloud = Shape2D::Circle({90, 60}, 48) | Shape2D::Circle({160, 84}, 62) | Shape2D::Circle({240, 70}, 52) |
                          Shape2D::Circle({300, 54}, 36) | Shape2D::RoundedRect({50, 16}, {330, 64}, 24);
    canvas.Fill(cloud, Paints::Linear({0, 16}, Color::Hex(0x3C4654), {0, 146}, Color::Hex(0x6D7886)));
    canvas.InnerRim(cloud, Color(1, 1, 1, 0.12f), 10);
    return canvas.ToSprite(name);
}

// A flat floe of sea ice, seen a little from above: white top, a pale blue
// edge where it meets the water.
Engine::Sprite IceFloe(const std::string& name) {
    Canvas2D canvas(260, 90);
    const Shape2D top = Shape2D::Polygon({{20, 40}, {70, 74}, {170, 80}, {240, 56}, {226, 30}, {120, 22}, {44, 24}});
    canvas.Fill(top.Moved({0, -14}), Color::Hex(0x9CC7DE));
    canvas.Fill(top, Paints::Linear({0, 22}, Color::Hex(0xDDEFF8), {0, 80}, Color::Hex(0xFFFFFF)));
    canvas.Fill(Shape2D::Polygon({{80, 60}, {150, 66}, {120, 50}}), Color(0.8f, 0.9f, 1.0f, 0.8f));
    return canvas.ToSprite(name);
}

// A curtain of the northern lights: rays rising from a wavy hem, green low
// and fading to violet as they rise, its ends fading out, so that curtains
// laid apart read each as its own.
Engine::Sprite Aurora(const std::string& name) {
    Canvas2D canvas(520, 200);
    const Vec2 size = canvas.Size();
    const Color low = Color::Hex(0x5CF2B4), high = Color::Hex(0x9A7CF0);
    canvas.Fill(Shape2D::Rect({0, 0}, size), [&](Vec2 p) {
        const float u = p.x / size.x;
        const float ends = std::pow(std::sin(3.14159265f * std::clamp(u, 0.0f, 1.0f)), 2.0f);
        const float hem = 46 + 22 * std::sin(p.x * 0.014f) + 8 * std::sin(p.x * 0.041f + 1.3f);
        const float reach = 90 + 40 * std::sin(p.x * 0.009f + 0.7f);
        const float rays = 0.65f + 0.35f * std::sin(p.x * 0.21f) * std::sin(p.x * 0.057f);
        const float above = p.y - hem;
        const float glow = above < 0 ? std::exp(above / 5.0f) : std::exp(-above / reach) * rays;
        const Color tone = Color::Lerp(low, high, std::clamp(above / (reach * 1.6f), 0.0f, 1.0f));
        return Color(tone.r, tone.g, tone.b, 0.8f * glow * ends);
    });
    return canvas.ToSprite(name);
}

// A snowflake: a soft white dot, brightest in its middle.
Engine::Sprite Snowflake(const std::string& name) {
    Canvas2D canvas(32, 32);
    const Vec2 c = canvas.Centre();
    canvas.Fill(Shape2D::Circle(c, 15), Paints::Radial(c, 15, Color(1, 1, 1, 1), Color(1, 1, 1, 0)));
    return canvas.ToSprite(name);
}

}  // namespace

std::vector<SpriteRecipe> SceneryRecipes() {
    using namespace Sprites;
    return {
        {TITLE_SHIP, [] { return TitleShip(TITLE_SHIP); }},
        {TITLE_CASTLE, [] { return TitleCastle(TITLE_CASTLE); }},
        {SCENERY_FJORD_MOUNTAINS,
         [] { return Mountains(SCENERY_FJORD_MOUNTAINS, Color::Hex(0x4E7A55), Color::Hex(0xEAF4F8), 0.25f, 0); }},
        {SCENERY_ISLET, [] { return Islet(SCENERY_ISLET); }},
        {SCENERY_STORM_CLOUD, [] { return StormCloud(SCENERY_STORM_CLOUD); }},
        {SCENERY_NORTH_MOUNTAINS,
         [] { return Mountains(SCENERY_NORTH_MOUNTAINS, Color::Hex(0x6F7FA8), Color::Hex(0xF4F8FC), 0.6f, 1); }},
        {SCENERY_ICE_FLOE, [] { return IceFloe(SCENERY_ICE_FLOE); }},
        {SCENERY_AURORA, [] { return Aurora(SCENERY_AURORA); }},
        {SCENERY_FADE, [] { return Fade(SCENERY_FADE); }},
        {SNOWFLAKE, [] { return Snowflake(SNOWFLAKE); }},
    };
}

}  // namespace Orvik::Scenes::Art
