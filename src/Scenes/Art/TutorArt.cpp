// The tutorial pictures' pieces: a cartoon hand that presses, hex tiles seen
// from above in the board's colours, and a curved arrow for "turn".

#include <cmath>

#include "Scenes/Art/Canvas2D.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Vec2;

namespace {

constexpr Color OUTLINE = Color::Hex(0x3B2A1A);
constexpr Color SKIN = Color::Hex(0xFFD9B5);
constexpr Color SKIN_SHADE = Color::Hex(0xF0B98C);

Vec2 Direction(float degrees) {
    const float a = degrees * Engine::DegToRad;
    return {std::cos(a), std::sin(a)};
}

// A hand pointing up with its index finger, the thumb folded across the
// curled fingers in front, as a pointing hand is drawn.
Engine::Sprite Hand(const std::string& name) {
    Canvas2D canvas(160, 160);
    const Shape2D finger = Shape2D::RoundedRect({52, 80}, {78, 154}, 13);
    const Shape2D palm = Shape2D::RoundedRect({48, 22}, {120, 96}, 24);
    const Shape2D knuckles = Shape2D::RoundedRect({74, 70}, {96, 104}, 11) |
                             Shape2D::RoundedRect({92, 66}, {112, 100}, 10) |
                             Shape2D::RoundedRect({106, 58}, {124, 92}, 9);
    const Shape2D thumb = Shape2D::RoundedRect({40, 44}, {100, 70}, 13).Turned(12, {70, 57});
    const Shape2D cuff = Shape2D::RoundedRect({54, 4}, {118, 28}, 7);
    const Shape2D hand = finger | palm | knuckles;

    canvas.Shadow(hand | thumb | cuff, Color(0, 0, 0, 0.3f), {4, -5}, 6);
    canvas.Fill((hand | thumb | cuff).Grown(4), OUTLINE);
    canvas.Fill(cuff, Paints::Linear({0, 4}, UiStyle::SECONDARY_DARK, {0, 28}, UiStyle::SECONDARY));
    canvas.Fill(hand, Paints::Linear({0, 20}, SKIN_SHADE, {0, 120}, SKIN));
    // Lines between the curled fingers.
    for (float x : {94.0f, 109.0f}) canvas.Fill(Shape2D::Segment({x, 76}, {x, 94}, 3), Color(0.35f, 0.2f, 0.1f, 0.6f));
    // The thumb lies over the fingers, with an outline of its own.
    canvas.Fill(thumb.Grown(3.5f), OUTLINE);
    canvas.Fill(thumb, Paints::Linear({0, 44}, SKIN_SHADE, {0, 72}, SKIN));
    // The nail and a glint.
    canvas.Fill(Shape2D::RoundedRect({58, 132}, {72, 148}, 6), Color::Hex(0xFFEBDD));
    canvas.Fill(Shape2D::Ellipse({60, 110}, {3, 12}), Color(1, 1, 1, 0.45f));
    return canvas.ToSprite(name);
}

// Sides by their angle (pointy-top: side midpoints at multiples of 60 degrees,
// 0 = Right, 60 = RightUp, 180 = Left, 300 = RightDown).
struct HexLook {
    std::vector<float> sides;
    std::vector<float> route;  // two sides the ship's route joins, or none
};

Engine::Sprite HexTile(const std::string& name, const HexLook& look) {
    Canvas2D canvas(192, 192);
    const Vec2 c{96, 98};
    const float radius = 86;
    const float apothem = radius * 0.8660254f;
    const Shape2D hex = Shape2D::RegularPolygon(c, radius - 4, 6).Grown(4);  // corners softly rounded
    canvas.Shadow(hex, Color(0, 0, 0, 0.3f), {0, -6}, 6);
    canvas.Fill(hex.Moved({0, -7}), Color::Hex(0x6E5B45));  // the rock under the island
    canvas.Fill(hex.Grown(1), Color::Hex(0x4F7F3A));
    const Shape2D island = Shape2D::RegularPolygon(c, radius - 5, 6);
    canvas.Fill(island, Paints::Grain(Paints::Linear({0, 20}, Color::Hex(0x67B255), {0, 180}, Color::Hex(0x8ACF6E)), 16,
                                      0.04f, 9));

    Shape2D water = Shape2D::Circle(c, 21);
    for (float side : look.sides) water = water | Shape2D::Segment(c, c + Direction(side) * (apothem + 4), 34);
    water = water & island;
    canvas.Fill(water.Grown(6) & island, Color::Hex(0xEBD8A0));  // sand banks
    canvas.Fill(water, Paints::Linear({0, 20}, Color::Hex(0x3E9FDC), {0, 180}, Color::Hex(0x5CC0EE)));
    canvas.InnerRim(water, Color(1, 1, 1, 0.35f), 5);

    if (look.route.size() == 2) {
        // The route as the game draws it on the water: a bright dashed line.
        std::vector<Vec2> path{c + Direction(look.route[0]) * apothem, c, c + Direction(look.route[1]) * apothem};
        std::vector<Shape2D> pieces;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Vec2 from = path[i], to = path[i + 1];
            const float length = (to - from).Length();
            for (float t = 6; t + 10 <= length; t += 19)
                pieces.push_back(
                    Shape2D::Segment(from + (to - from) * (t / length), from + (to - from) * ((t + 10) / length), 9));
        }
        Shape2D dashes = pieces.front();
        for (std::size_t i = 1; i < pieces.size(); ++i) dashes = dashes | pieces[i];
        canvas.Shadow(dashes, Color(0, 0, 0, 0.3f), {0, -2}, 2);
        canvas.Fill(dashes, Color::Hex(0xFFF6C8));
    }
    return canvas.ToSprite(name);
}

Engine::Sprite TurnArrow(const std::string& name) {
    Canvas2D canvas(128, 128);
    const Vec2 c{64, 62};
    const float r = 38, w = 14;
    const float head = -30;  // the arc runs counter-clockwise from the head round to its tail
    const Vec2 end = c + Direction(head) * r;
    const Vec2 clockwise{std::sin(head * Engine::DegToRad), -std::cos(head * Engine::DegToRad)};
    const Vec2 side{-clockwise.y, clockwise.x};
    const Shape2D tip = Shape2D::Polygon({end + side * 22, end + clockwise * 26, end - side * 22}).Grown(3);
    const Shape2D arrow = Shape2D::Arc(c, r, head, 200, w) | tip;
    canvas.Shadow(arrow, Color(0, 0, 0, 0.3f), {0, -4}, 4);
    canvas.Fill(arrow.Grown(4), Color::Hex(0x1F2D3D, 0.85f));
    canvas.Fill(arrow, Paints::Linear({0, 20}, Color::Hex(0xFFE07A), {0, 110}, Color::White()));
    return canvas.ToSprite(name);
}

}  // namespace

std::vector<SpriteRecipe> TutorRecipes() {
    using namespace Sprites;
    return {
        {TUTOR_HAND, [] { return Hand(TUTOR_HAND); }},
        {TUTOR_HEX_STRAIGHT,
         [] {
             return HexTile(TUTOR_HEX_STRAIGHT, {{180, 0}, {}});
         }},
        {TUTOR_HEX_STRAIGHT_ROUTED,
         [] {
             return HexTile(TUTOR_HEX_STRAIGHT_ROUTED, {{180, 0}, {180, 0}});
         }},
        {TUTOR_HEX_TRIPLE_UP,
         [] {
             return HexTile(TUTOR_HEX_TRIPLE_UP, {{180, 60, 300}, {180, 60}});
         }},
        {TUTOR_HEX_TRIPLE_DOWN,
         [] {
             return HexTile(TUTOR_HEX_TRIPLE_DOWN, {{180, 60, 300}, {180, 300}});
         }},
        {TUTOR_ARROW_TURN, [] { return TurnArrow(TUTOR_ARROW_TURN); }},
    };
}

}  // namespace Orvik::Scenes::Art
