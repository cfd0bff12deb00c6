// Buttons, windows, the heads-up plates and bars, the level map's shields and
// the studio logo: the wood, parchment and paint of the menus.

#include <cmath>

#include "Scenes/Art/Canvas2D.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::SpriteBorders;
using Engine::Vec2;

namespace {

// `face` and `light` are the bottom and top of the face's gradient; `dark` paints the lip and,
// darkened further, the outline.
struct ButtonColors {
    Color face, light, dark;
};
constexpr ButtonColors PRIMARY{UiStyle::PRIMARY, UiStyle::PRIMARY_LIGHT, UiStyle::PRIMARY_DARK};
constexpr ButtonColors SECONDARY{UiStyle::SECONDARY, UiStyle::SECONDARY_LIGHT, UiStyle::SECONDARY_DARK};

// Scales the colour channels and leaves alpha alone: `by` = 0.25 turns 0.8 into 0.6. Keep `by`
// within 0..1, since a larger value makes the channels negative.
Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

// Angles run counter-clockwise from +x with y pointing up, so 90 is straight above the centre and
// 270 straight below.
Vec2 Polar(Vec2 centre, float radius, float degrees) {
    const float a = degrees * Engine::DegToRad;
    return centre + Vec2{std::cos(a), std::sin(a)} * radius;
}

// A face on a lip: the lip is the same shape moved down, so the button seems
// to stand a little off the screen; a dark outline holds both, a soft shadow
// falls below and a gloss lights the top of the face.
void PaintRaised(Canvas2D& canvas, const Shape2D& face, float lip, const ButtonColors& colors, float gloss) {
    const Shape2D lower = face.Moved({0, -lip});
    // Shadow and outline use the union of face and lip, so both read as one solid body. The layers
    // go from back to front: outline, lip, then the face, which hides all of the lip but its lower
    // edge.
    const Shape2D whole = face | lower;
    canvas.Shadow(whole, Color(0, 0, 0, 0.35f), {0, -4}, 8);
    canvas.Fill(whole.Grown(3), Darker(colors.dark, 0.25f));
    canvas.Fill(lower, colors.dark);
    // Gradient and gloss are measured from the face's bounds, so the same code fits a circle and a
    // rounded rectangle.
    const Engine::Box2 box = face.Bounds();
    canvas.Fill(face, Paints::Linear({0, box.min.y}, colors.face, {0, box.max.y}, colors.light));
    canvas.InnerRim(face, Color(1, 1, 1, 0.25f), 5);
    if (gloss > 0) {
        // For the round button the box is 148 px square with its top at y 169, so the gloss
        // centres at about 139 with radii of about 47 and 18. Intersecting with the shrunken face
        // keeps it 6 px clear of the edge.
        const Vec2 top{box.Center().x, box.max.y - box.Height() * 0.2f};
        const Shape2D shine = Shape2D::Ellipse(top, {box.Width() * 0.32f, box.Height() * 0.12f}) & face.Grown(-6);
        canvas.Fill(shine, Color(1, 1, 1, gloss));
    }
}

Engine::Sprite RoundButton(const std::string& name, const ButtonColors& colors) {
    Canvas2D canvas(180, 180);
    // The circle sits 5 px above the canvas centre to leave room below: the face ends at y 21, the
    // lip at 13 and the outline at 10, with the shadow under that.
    PaintRaised(canvas, Shape2D::Circle({90, 95}, 74), 8, colors, 0.22f);
    return canvas.ToSprite(name);
}

Engine::Sprite RectButton(const std::string& name, const ButtonColors& colors) {
    Canvas2D canvas(160, 150);
    PaintRaised(canvas, Shape2D::RoundedRect({12, 26}, {148, 138}, 34), 8, colors, 0.18f);
    const int b = UiStyle::BUTTON_RECT_BORDER;
    // The borders mark the edge strips that keep their size when the sprite is stretched. One side
    // has its own value, 56; the other three share the style constant.
    return canvas.ToSprite(name, SpriteBorders{b, b, b, 56});
}

Engine::Sprite ToggleBox(const std::string& name) {
    Canvas2D canvas(112, 112);
    const Shape2D box = Shape2D::RoundedRect({14, 16}, {98, 100}, 20);
    canvas.Shadow(box, Color(0, 0, 0, 0.3f), {0, -3}, 5);
    canvas.Fill(box.Grown(4), UiStyle::WOOD_DARK);
    canvas.Fill(box, UiStyle::PARCHMENT);
    // Pressed in: shade under the top edge.
    canvas.InnerShadow(box, Color::Hex(0x5A3518, 0.4f), {0, -6}, 4);
    return canvas.ToSprite(name);
}

// The corner curves end at x = 8 + 40 = 48, exactly the border width, so widening the bar
// stretches straight edges and leaves the corners round.
Engine::Sprite HudBar(const std::string& name) {
    Canvas2D canvas(128, 128);
    const Shape2D plate = Shape2D::RoundedRect({8, 10}, {120, 120}, 40);
    canvas.Shadow(plate, Color(0, 0, 0, 0.25f), {0, -4}, 6);
    canvas.Fill(plate, Color::Hex(0x1F2D3D, 0.62f));
    canvas.Stroke(plate.Grown(-2), 3, Color(1, 1, 1, 0.14f));
    return canvas.ToSprite(name, SpriteBorders{48, 48, 48, 48});
}

// The countdown's disc: night blue in a gold ring, so the white figures stand
// out over light water and pale land.
Engine::Sprite CountdownBacking(const std::string& name) {
    Canvas2D canvas(256, 256);
    const Shape2D disc = Shape2D::Circle({128, 132}, 108);
    canvas.Shadow(disc, Color(0, 0, 0, 0.4f), {0, -6}, 10);
    // The ring is made of whole discs stacked under the night-blue one: radii 116, 112 and 108
    // leave two gold bands of 4 px each. The top disc is 92% opaque, so a trace of gold tints it.
    canvas.Fill(disc.Grown(8), UiStyle::GOLD_DARK);
    canvas.Fill(disc.Grown(4), UiStyle::GOLD);
    canvas.Fill(disc, Paints::Linear({0, 24}, Color::Hex(0x142231, 0.92f), {0, 240}, Color::Hex(0x2C4057, 0.92f)));
    canvas.InnerShadow(disc, Color(0, 0, 0, 0.35f), {0, -6}, 6);
    return canvas.ToSprite(name);
}

// The hint's mark over a tile: a glowing gold hexagon ring, pointy top like
// the tiles, open in the middle so the tile's channels show through.
Engine::Sprite HintRing(const std::string& name) {
    Canvas2D canvas(256, 256);
    // The start angle of 90 puts a corner at the top. Glow, shadow and fills all derive from the
    // outlined ring, not from the filled hexagon, which is what keeps the middle open.
    const Shape2D ring = Shape2D::RegularPolygon({128, 128}, 104, 6, 90).Outline(18);
    canvas.Fill(ring.Grown(10), Color::Hex(0xFFF3B0, 0.35f));
    canvas.Shadow(ring, Color(0, 0, 0, 0.45f), {0, -4}, 6);
    canvas.Fill(ring.Grown(3), UiStyle::GOLD_DARK);
    canvas.Fill(ring, Paints::Linear({0, 30}, UiStyle::GOLD, {0, 226}, UiStyle::GOLD_LIGHT));
    return canvas.ToSprite(name);
}

Engine::Sprite StarPanel(const std::string& name, bool highlight) {
    Canvas2D canvas(144, 112);
    const Shape2D face = Shape2D::RoundedRect({12, 20}, {132, 100}, 26);
    // The glow goes down first, so the raised panel covers its middle and a halo remains. Grown by
    // 10 it spans x 2..142 of 144, so a wider glow needs a larger canvas.
    if (highlight) canvas.Fill(face.Grown(10), Color::Hex(0xFFF3B0, 0.45f));
    // The plain look has no third parchment tone, so its lip is derived at 70% of PARCHMENT_DARK;
    // PaintRaised darkens that by another quarter for the outline, to about 53%.
    const ButtonColors colors =
        highlight ? ButtonColors{UiStyle::GOLD, UiStyle::GOLD_LIGHT, UiStyle::GOLD_DARK}
                  : ButtonColors{UiStyle::PARCHMENT_DARK, UiStyle::PARCHMENT, Darker(UiStyle::PARCHMENT_DARK, 0.3f)};
    PaintRaised(canvas, face, 6, colors, highlight ? 0.3f : 0.15f);
    return canvas.ToSprite(name, SpriteBorders{44, 44, 44, 44});
}

Engine::Sprite BarFrame(const std::string& name) {
    Canvas2D canvas(160, 64);
    const Shape2D outer = Shape2D::RoundedRect({4, 6}, {156, 60}, 27);
    canvas.Shadow(outer, Color(0, 0, 0, 0.3f), {0, -3}, 4);
    canvas.Fill(outer, Paints::Linear({0, 6}, UiStyle::WOOD_DARK, {0, 60}, UiStyle::WOOD));
    // The trough is the outer shape moved in by 6 px on each side, and its radius drops by the
    // same 6 (27 to 21), so the wooden rim is equally thick round the curves.
    const Shape2D trough = Shape2D::RoundedRect({10, 12}, {150, 54}, 21);
    canvas.Fill(trough, Color::Hex(0x2A1A0C, 0.85f));
    canvas.InnerShadow(trough, Color(0, 0, 0, 0.5f), {0, -5}, 3);
    return canvas.ToSprite(name, SpriteBorders{32, 30, 32, 30});
}

// Shares its canvas size and borders with BarFrame, so the two line up when stretched to the same
// size. The fill lies 2 px inside the trough, with radius 19 against 21; change both sprites
// together.
Engine::Sprite BarFill(const std::string& name) {
    Canvas2D canvas(160, 64);
    const Shape2D fill = Shape2D::RoundedRect({12, 14}, {148, 52}, 19);
    canvas.Fill(fill, Paints::Linear({0, 14}, Color::Hex(0xC9CED6), {0, 52}, Color::White()));
    // A gloss strip in the upper half of the bar. Its radius is half its height of 9 px, which
    // makes the ends fully round.
    canvas.Fill(Shape2D::RoundedRect({22, 38}, {138, 47}, 4.5f), Color(1, 1, 1, 0.7f));
    return canvas.ToSprite(name, SpriteBorders{32, 30, 32, 30});
}

// All offsets scale with `radius`, so the highlight stays on the head at any size: its far edge
// reaches about 0.77 of the radius, up and to the left.
void Stud(Canvas2D& canvas, Vec2 at, float radius) {
    canvas.Shadow(Shape2D::Circle(at, radius), Color(0, 0, 0, 0.35f), {0, -2}, 2);
    canvas.Fill(Shape2D::Circle(at, radius),
                Paints::Linear(at - Vec2{0, radius}, UiStyle::IRON_DARK, at + Vec2{0, radius}, UiStyle::IRON));
    canvas.Fill(Shape2D::Circle(at + Vec2{-radius * 0.3f, radius * 0.3f}, radius * 0.35f), Color(1, 1, 1, 0.6f));
}

Engine::Sprite WindowPanel(const std::string& name) {
    Canvas2D canvas(320, 320);
    const Shape2D frame = Shape2D::RoundedRect({12, 16}, {308, 308}, 46);
    canvas.Shadow(frame, Color(0, 0, 0, 0.4f), {0, -6}, 10);
    canvas.Fill(frame.Grown(3), UiStyle::WOOD_DARK);
    // The last two arguments are the grain width and the noise seed. The seed is fixed, so the
    // pattern is the same each time the sprite is drawn.
    canvas.Fill(frame, Paints::Wood(UiStyle::WOOD_LIGHT, UiStyle::WOOD, 9, 11));
    canvas.InnerRim(frame, Color::Hex(0x2E1A08, 0.4f), 7);
    // A thin bevel 4 px inside the frame, brightest near the top and fully transparent at y 120,
    // so it reads as light from above.
    canvas.Fill(frame.Grown(-4).Outline(2),
                Paints::Linear({0, 120}, Color(1, 1, 1, 0), {0, 300}, Color(1, 1, 1, 0.22f)));

    const Shape2D paper = Shape2D::RoundedRect({38, 40}, {282, 282}, 24);
    canvas.Fill(paper.Grown(3), Color::Hex(0x3E240E, 0.7f));
    canvas.Fill(paper, Paints::Grain(Paints::Solid(UiStyle::PARCHMENT), 40, 0.025f, 5));
    // Aged edges, darker toward the frame; the middle, which stretches, stays even.
    canvas.InnerRim(paper, Color::Hex(0xC9A162, 0.55f), 26);
    canvas.InnerShadow(paper, Color(0, 0, 0, 0.25f), {0, -7}, 5);

    // Studs go on after the paper and sit on the wooden corners. They reach x = 30 + 8 = 38, where
    // the paper begins, and the borders have to cover that much or stretching would distort them.
    for (Vec2 at : {Vec2{30, 34}, Vec2{290, 34}, Vec2{30, 290}, Vec2{290, 290}}) Stud(canvas, at, 8);
    const int b = UiStyle::WINDOW_BORDER;
    return canvas.ToSprite(name, SpriteBorders{b, b, b, b});
}

Engine::Sprite TitlePlaque(const std::string& name) {
    Canvas2D canvas(240, 112);
    const Shape2D plank = Shape2D::RoundedRect({10, 16}, {230, 102}, 26);
    canvas.Shadow(plank, Color(0, 0, 0, 0.38f), {0, -4}, 6);
    canvas.Fill(plank.Grown(3), UiStyle::WOOD_DARK);
    canvas.Fill(plank, Paints::Wood(Color::Hex(0xA36A34), Color::Hex(0x7A4A22), 7, 23));
    canvas.InnerRim(plank, Color::Hex(0x2E1A08, 0.45f), 6);
    canvas.Fill(plank.Grown(-5).Outline(2), Paints::Linear({0, 50}, Color(1, 1, 1, 0), {0, 96}, Color(1, 1, 1, 0.25f)));
    // Both studs sit at mid height, (16 + 102) / 2 = 59. The left one ends at x 37 and the right
    // one starts at 203, both within the 52 px side borders, so a wider plaque keeps them round.
    Stud(canvas, {30, 59}, 7);
    Stud(canvas, {210, 59}, 7);
    return canvas.ToSprite(name, SpriteBorders{52, 48, 52, 48});
}

Engine::Sprite WindowInset(const std::string& name) {
    Canvas2D canvas(96, 96);
    const Shape2D inset = Shape2D::RoundedRect({6, 6}, {90, 90}, 20);
    // This light copy lies 2 px lower and goes down first, so it shows as a lip under the bottom
    // edge. The inset above it is translucent, so it also brightens the inside a little.
    canvas.Fill(inset.Moved({0, -2}), Color(1, 1, 1, 0.5f));
    canvas.Fill(inset, Color::Hex(0xD9BC85, 0.55f));
    canvas.InnerShadow(inset, Color::Hex(0x5A3518, 0.3f), {0, -5}, 4);
    return canvas.ToSprite(name, SpriteBorders{30, 30, 30, 30});
}

// Bunting: a rope sagging between two pegs with pennants hanging from it.
Engine::Sprite EndFlags(const std::string& name) {
    Canvas2D canvas(384, 176);
    // The circle's centre lies far above the canvas, and the rope is a short arc around its lowest
    // point at 270 degrees. The rope hangs at y 120 in the middle and rises to about 164 at the
    // ends, near x 10 and 374.
    const Vec2 centre{192, 520};
    const float radius = 400;
    const float from = 243, to = 297;  // the rope's arc, sagging in the middle
    const Shape2D rope = Shape2D::Arc(centre, radius, from, to, 5);
    const Color colors[] = {UiStyle::ENEMY, UiStyle::GOLD, UiStyle::SECONDARY, UiStyle::FRIEND,
                            UiStyle::ENEMY, UiStyle::GOLD, UiStyle::SECONDARY};
    // Must not exceed the number of entries in `colors`, which the loop indexes directly.
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // The added half step centres each pennant in its own seventh of the arc, so none hangs on
        // a peg. The first is at about 246.9 degrees, the fourth at 270; neighbours are about 54
        // px apart along the rope.
        const float a = from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const Vec2 top = Polar(centre, radius, a);
        const Vec2 down = (centre - top) / radius;  // toward the centre: up; pennants hang away from it
        // Already of length 1, because `top` lies exactly `radius` from the centre. For the middle
        // pennant this is straight down, so its tip lands at y 120 - 62 = 58.
        const Vec2 hang = -down;
        const Vec2 along{-hang.y, hang.x};
        const Shape2D pennant = Shape2D::Polygon({top + along * 20, top + hang * 62, top - along * 20}).Grown(2);
        canvas.Shadow(pennant, Color(0, 0, 0, 0.25f), {0, -4}, 4);
        canvas.Fill(pennant.Grown(2), Darker(colors[i], 0.35f));
        canvas.Fill(pennant, Paints::Linear(top, colors[i], top + hang * 62, Darker(colors[i], 0.15f)));
        canvas.Fill(Shape2D::Circle(top + hang * 22, 6), Color(1, 1, 1, 0.85f));
    }
    // The rope is painted after the pennants to cover their top edges, and the pegs after the rope
    // to cover its ends.
    canvas.Shadow(rope, Color(0, 0, 0, 0.25f), {0, -3}, 3);
    canvas.Fill(rope, Color::Hex(0x6B4A2A));
    for (float a : {from, to}) {
        const Vec2 peg = Polar(centre, radius, a);
        canvas.Fill(Shape2D::Circle(peg, 9), UiStyle::WOOD_DARK);
        canvas.Fill(Shape2D::Circle(peg, 6), UiStyle::WOOD_LIGHT);
    }
    return canvas.ToSprite(name);
}

enum class ShieldLook { Open, Selected, Locked };

// A round Norse shield: an iron rim with rivets, planks, and a plate in the
// middle where the level's number goes.
Engine::Sprite MapShield(const std::string& name, ShieldLook look) {
    Canvas2D canvas(176, 176);
    const Vec2 c{88, 90};
    const bool locked = look == ShieldLook::Locked;
    // The look decides the rim's two tones here; the outline and the rivets are then derived from
    // `rimDark`, so they follow along.
    const Color rimLight =
        look == ShieldLook::Selected ? UiStyle::GOLD_LIGHT : (locked ? Color::Hex(0x8C9299) : UiStyle::IRON);
    const Color rimDark =
        look == ShieldLook::Selected ? UiStyle::GOLD_DARK : (locked ? Color::Hex(0x50565E) : UiStyle::IRON_DARK);
    const Shape2D rim = Shape2D::Circle(c, 76);
    if (look == ShieldLook::Selected) canvas.Fill(rim.Grown(9), Color::Hex(0xFFF1A8, 0.55f));
    canvas.Shadow(rim, Color(0, 0, 0, 0.38f), {0, -5}, 7);
    canvas.Fill(rim.Grown(3), Darker(rimDark, 0.3f));
    canvas.Fill(rim, Paints::Linear(c - Vec2{0, 76}, rimDark, c + Vec2{0, 76}, rimLight));

    const Shape2D face = Shape2D::Circle(c, 62);
    canvas.Fill(face.Grown(2), Color(0, 0, 0, 0.35f));
    if (locked) {
        canvas.Fill(face, Paints::Grain(Paints::Solid(Color::Hex(0x8E949B)), 14, 0.06f, 3));
    } else {
        const Paint wood = Paints::Wood(UiStyle::WOOD_LIGHT, UiStyle::WOOD, 6, 17);
        // Paints::Wood runs its planks along x. Swapping the coordinates before asking for the
        // colour turns the grain upright without a second paint.
        canvas.Fill(face, [wood](Vec2 p) { return wood({p.y, p.x}); });  // planks stand upright
        // Seams 3 px wide at every 20 px. The rectangles run the full canvas height and are cut to
        // the face, so they need no lengths of their own.
        for (float x : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f})
            canvas.Fill(Shape2D::Rect({c.x + x - 1.5f, 0}, {c.x + x + 1.5f, 176}) & face,
                        Color(0.2f, 0.1f, 0.03f, 0.45f));
    }
    canvas.InnerRim(face, Color(0, 0, 0, 0.3f), 8);
    for (int k = 0; k < 8; ++k) {
        // Radius 69 is midway between the face at 62 and the rim at 76. Starting at 22.5 degrees
        // leaves the top, bottom and sides free of rivets.
        const Vec2 at = Polar(c, 69, 22.5f + 45.0f * static_cast<float>(k));
        canvas.Fill(Shape2D::Circle(at, 4.5f), Darker(rimDark, 0.2f));
        canvas.Fill(Shape2D::Circle(at + Vec2{-1, 1}, 2.5f), Color(1, 1, 1, 0.5f));
    }

    const Shape2D plate = Shape2D::Circle(c, 44);
    canvas.Shadow(plate, Color(0, 0, 0, 0.35f), {0, -3}, 4);
    canvas.Fill(plate.Grown(3), locked ? Color::Hex(0x5F656C) : UiStyle::WOOD_DARK);
    // The light spot sits up and to the left. The farthest point of the plate is 44 + 15.6, about
    // 59.6 px, from it, so a radius of 60 spreads the blend over the whole plate.
    canvas.Fill(plate, locked ? Paints::Solid(Color::Hex(0xB9BEC4))
                              : Paints::Radial(c + Vec2{-10, 12}, 60, UiStyle::PARCHMENT, UiStyle::PARCHMENT_DARK));
    return canvas.ToSprite(name);
}

}  // namespace

// A round emblem: a longship under a striped sail on night-blue water,
// ringed in gold. Drawn in a frame of 320 units, whatever the pixel size.
Engine::Sprite Emblem(const std::string& name, int size) {
    // The scale maps the 320-unit frame onto the pixels: a size of 160 gives 0.5. All coordinates
    // below are in those units and stay as they are for any size.
    Canvas2D canvas(size, size, static_cast<float>(size) / 320.0f);
    const Vec2 c{160, 160};
    const Shape2D disc = Shape2D::Circle(c, 146);
    canvas.Shadow(disc, Color(0, 0, 0, 0.4f), {0, -6}, 10);
    canvas.Fill(disc.Grown(6), UiStyle::GOLD_DARK);
    canvas.Fill(disc, Paints::Linear({0, 20}, Color::Hex(0x12263A), {0, 300}, Color::Hex(0x2F5577)));
    canvas.Stroke(disc.Grown(-10), 4, UiStyle::GOLD);
    for (Vec2 at : {Vec2{92, 236}, Vec2{118, 262}, Vec2{214, 250}, Vec2{240, 222}, Vec2{196, 274}})
        canvas.Fill(Shape2D::Star(at, 7, 3, 4), Color(1, 1, 1, 0.8f));

    // The sea: two wave bands across the lower part of the disc.
    const Shape2D inside = disc.Grown(-14);
    std::vector<Vec2> wave1, wave2;
    for (int i = 0; i <= 24; ++i) {
        const float x = 10 + 300.0f * static_cast<float>(i) / 24.0f;
        wave1.push_back({x, 98 + 7 * std::sin(x * 0.09f)});
        // The phase shift of 2 keeps the crests of the lower band from lining up with those of the
        // upper one.
        wave2.push_back({x, 70 + 6 * std::sin(x * 0.09f + 2)});
    }
    // Closes the wave line into an area by way of the two bottom corners, right one first, because
    // the points run left to right. The other order would make the outline cross itself.
    std::vector<Vec2> sea = wave1;
    sea.push_back({310, 0});
    sea.push_back({10, 0});
    canvas.Fill(Shape2D::Polygon(sea) & inside, Color::Hex(0x1C4E78));
    canvas.Fill(Shape2D::Polyline(wave1, 8) & inside, UiStyle::SECONDARY_LIGHT);
    canvas.Fill(Shape2D::Polyline(wave2, 7) & inside, Color::Hex(0x4FA8DF, 0.8f));

    // Mast and sail.
    canvas.Fill(Shape2D::Segment({160, 118}, {160, 250}, 7), UiStyle::WOOD_DARK);
    const Shape2D sail = Shape2D::Polygon({{104, 140}, {216, 140}, {206, 232}, {114, 232}}).Grown(4);
    canvas.Shadow(sail, Color(0, 0, 0, 0.3f), {0, -4}, 4);
    canvas.Fill(sail, [](Vec2 p) {
        // Stripes are 19 units wide, counted from x 104. The grown sail starts at about x 100,
        // where floor gives -1 and so parchment; a plain cast would round to 0 and widen the first
        // red stripe.
        const int stripe = static_cast<int>(std::floor((p.x - 104) / 19.0f));
        return stripe % 2 == 0 ? UiStyle::ENEMY : UiStyle::PARCHMENT;
    });
    canvas.InnerRim(sail, Color(0, 0, 0, 0.2f), 8);

    // The hull, bow and stern curling up into a dragon's neck and a tail.
    const Shape2D hull = Shape2D::Polygon({{70, 132}, {250, 132}, {226, 102}, {94, 102}}).Grown(4) |
                         Shape2D::Arc({238, 152}, 22, 270, 110, 12) |
                         Shape2D::Arc({82, 150}, 20, 90, 270, 11).MirroredX(82).Moved({-2, 0});
    canvas.Fill(hull.Grown(3), UiStyle::WOOD_DARK);
    canvas.Fill(hull, Paints::Linear({0, 100}, UiStyle::WOOD, {0, 140}, UiStyle::WOOD_LIGHT));
    // Four round shields spaced 32 units apart, centred on the mast at x 160.
    for (float x : {112.0f, 144.0f, 176.0f, 208.0f}) {
        canvas.Fill(Shape2D::Circle({x, 124}, 10), UiStyle::GOLD_DARK);
        canvas.Fill(Shape2D::Circle({x, 124}, 7), UiStyle::GOLD);
    }
    // Lies on the curve of the first hull arc, about 22.4 units from its centre at {238, 152}, so
    // it has to move along with that arc.
    canvas.Fill(Shape2D::Circle({228, 172}, 3), UiStyle::GOLD_LIGHT);  // the dragon's eye
    return canvas.ToSprite(name);
}

// Pairs each name with a function that draws the sprite when called, so building the list paints
// nothing. The name appears twice in an entry, as its key and as the name given to the sprite;
// keep the two equal.
std::vector<SpriteRecipe> PanelRecipes() {
    using namespace Sprites;
    return {
        {BUTTON_ROUND_PRIMARY, [] { return RoundButton(BUTTON_ROUND_PRIMARY, PRIMARY); }},
        {BUTTON_ROUND_SECONDARY, [] { return RoundButton(BUTTON_ROUND_SECONDARY, SECONDARY); }},
        {BUTTON_RECT_PRIMARY, [] { return RectButton(BUTTON_RECT_PRIMARY, PRIMARY); }},
        {BUTTON_RECT_SECONDARY, [] { return RectButton(BUTTON_RECT_SECONDARY, SECONDARY); }},
        {TOGGLE_BOX, [] { return ToggleBox(TOGGLE_BOX); }},
        {HUD_BAR, [] { return HudBar(HUD_BAR); }},
        {STAR_PANEL, [] { return StarPanel(STAR_PANEL, false); }},
        {STAR_PANEL_HIGHLIGHT, [] { return StarPanel(STAR_PANEL_HIGHLIGHT, true); }},
        {BAR_FRAME, [] { return BarFrame(BAR_FRAME); }},
        {BAR_FILL, [] { return BarFill(BAR_FILL); }},
        {COUNTDOWN_BACKING, [] { return CountdownBacking(COUNTDOWN_BACKING); }},
        {HINT_RING, [] { return HintRing(HINT_RING); }},
        {WINDOW_PANEL, [] { return WindowPanel(WINDOW_PANEL); }},
        {WINDOW_TITLE, [] { return TitlePlaque(WINDOW_TITLE); }},
        {WINDOW_INSET, [] { return WindowInset(WINDOW_INSET); }},
        {END_FLAGS, [] { return EndFlags(END_FLAGS); }},
        {MAP_LEVEL, [] { return MapShield(MAP_LEVEL, ShieldLook::Open); }},
        {MAP_LEVEL_SELECTED, [] { return MapShield(MAP_LEVEL_SELECTED, ShieldLook::Selected); }},
        {MAP_LEVEL_LOCKED, [] { return MapShield(MAP_LEVEL_LOCKED, ShieldLook::Locked); }},
        {STUDIO_LOGO, [] { return Emblem(STUDIO_LOGO, 320); }},
    };
}

}  // namespace Orvik::Scenes::Art
