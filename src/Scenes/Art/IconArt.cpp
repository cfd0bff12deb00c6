// The white icons: bold, rounded glyphs with a soft shadow, drawn on a 128 px
// square so that they read on a phone at arm's length on either button colour.

#include <cmath>

#include "Scenes/Art/Canvas2D.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Vec2;

namespace {

constexpr int SIZE = 128;
// Coordinates run with y upward: the roof ridge in HomeGlyph sits at y 104, while its door starts
// at y 18.
constexpr Vec2 C{64, 64};

// Angles count counter-clockwise from +x because y points up: Polar(C, 32, 90) gives {64, 96},
// straight above the centre.
Vec2 Polar(Vec2 centre, float radius, float degrees) {
    const float a = degrees * Engine::DegToRad;
    return centre + Vec2{std::cos(a), std::sin(a)} * radius;
}

// A polygon with its corners rounded by `round` pixels (its outline stays
// where the corners say, give or take the rounding).
Shape2D Rounded(std::vector<Vec2> corners, float round) { return Shape2D::Polygon(std::move(corners)).Grown(round); }

// An arrowhead whose tip lies `length` ahead of `base` along `direction`.
Shape2D ArrowHead(Vec2 base, Vec2 direction, float length, float width, float round) {
    // Scaling to unit length keeps `length` and `width` in pixels however long `direction` is; it
    // must not be zero. The rounding then pushes the tip `round` pixels further out.
    const Vec2 d = direction / direction.Length();
    const Vec2 side{-d.y, d.x};
    return Rounded({base + side * (width * 0.5f), base + d * length, base - side * (width * 0.5f)}, round);
}

Shape2D PlayGlyph() { return Rounded({{46, 34}, {46, 94}, {96, 64}}, 7); }

Shape2D FastForwardGlyph() {
    return Rounded({{24, 38}, {24, 90}, {62, 64}}, 6) | Rounded({{64, 38}, {64, 90}, {102, 64}}, 6);
}

Shape2D PauseGlyph() {
    return Shape2D::RoundedRect({36, 30}, {56, 98}, 7) | Shape2D::RoundedRect({72, 30}, {92, 98}, 7);
}

Shape2D RestartGlyph() {
    // A circular arrow turning clockwise, its head at the top right.
    const float r = 32, w = 15;
    const float from = 75, to = 335;  // the arc runs counter-clockwise from its head round to the gap
    const Vec2 end = Polar(C, r, from);
    // The tangent at the arc's start, a quarter turn clockwise from the radius. At 75 degrees it
    // is about {0.97, -0.26}, so the head points right and slightly down, into the 100 degree gap
    // between 335 and 75.
    const Vec2 clockwise{std::sin(from * Engine::DegToRad), -std::cos(from * Engine::DegToRad)};
    // The head's base is set back 4 pixels along the arc so that the two shapes overlap and no
    // seam shows; its tip then lies 26 pixels past the arc's end, before rounding.
    return Shape2D::Arc(C, r, from, to, w) | ArrowHead(end - clockwise * 4, clockwise, 30, 38, 3);
}

Shape2D InfoGlyph() {
    // The dot ends at y 85 and the stem starts at y 76, which leaves a gap of 9 pixels that must
    // stay open for the letter to read.
    return Shape2D::Circle({64, 96}, 11) | Shape2D::RoundedRect({54, 26}, {74, 76}, 6) |
           Shape2D::RoundedRect({44, 26}, {84, 36}, 5) | Shape2D::RoundedRect({46, 66}, {74, 76}, 5);
}

Shape2D UndoGlyph() {
    // A U-turn arrow: its head at the top left points back the way a turn
    // came, its tail runs round the right and ends at the bottom left.
    const Vec2 bend{72, 60};
    const float r = 28, w = 16;
    return Shape2D::Arc(bend, r, -90, 90, w) | Shape2D::Segment({30, bend.y - r}, {bend.x, bend.y - r}, w) |
           ArrowHead({50, bend.y + r}, {-1, 0}, 34, 46, 3) | Shape2D::Segment({48, bend.y + r}, {bend.x, bend.y + r}, w);
}

Shape2D HintGlyph() {
    // A light bulb: the glass, its neck and the screw base in two rings.
    const Shape2D glass = Shape2D::Circle({64, 78}, 32);
    const Shape2D neck = Rounded({{46, 60}, {82, 60}, {76, 42}, {52, 42}}, 3);
    const Shape2D base = Shape2D::RoundedRect({48, 28}, {80, 38}, 5) | Shape2D::RoundedRect({54, 14}, {74, 24}, 5);
    const Shape2D shine = Shape2D::Arc({64, 78}, 20, 110, 170, 7);
    return (glass | neck | base) - shine;
}

Shape2D HomeGlyph() {
    const Shape2D roof = Rounded({{18, 62}, {64, 104}, {110, 62}}, 5);
    const Shape2D chimney = Shape2D::RoundedRect({82, 76}, {96, 102}, 3);
    const Shape2D body = Shape2D::RoundedRect({32, 22}, {96, 70}, 6);
    // The door reaches 4 pixels below the body, whose lower edge is at y 22, so cutting it out
    // opens the bottom edge instead of leaving a strip of wall.
    const Shape2D door = Shape2D::RoundedRect({54, 18}, {74, 52}, 7);
    return (roof | chimney | body) - door;
}

// The shaft ends at x 76, inside the head, so its end is hidden. The back icon mirrors this glyph
// about x 64, so changes here show in both.
Shape2D NextGlyph() { return Shape2D::Segment({26, 64}, {76, 64}, 20) | Rounded({{66, 30}, {104, 64}, {66, 98}}, 6); }

Shape2D CloseGlyph() { return Shape2D::Segment({36, 36}, {92, 92}, 20) | Shape2D::Segment({36, 92}, {92, 36}, 20); }

Shape2D GearGlyph() {
    Shape2D gear = Shape2D::Circle(C, 34);
    // Eight teeth, one every 45 degrees. The upright one spans 24 to 46 pixels from the centre and
    // so is rooted 10 pixels inside the disc of radius 34, which keeps the teeth joined to it.
    for (int k = 0; k < 8; ++k)
        gear = gear | Shape2D::RoundedRect({55, 88}, {73, 110}, 4).Turned(45.0f * static_cast<float>(k), C);
    return gear - Shape2D::Circle(C, 14);
}

Shape2D MusicGlyph() {
    const Shape2D heads = Shape2D::Ellipse({40, 36}, {16, 12}).Turned(20, {40, 36}) |
                          Shape2D::Ellipse({88, 46}, {16, 12}).Turned(20, {88, 46});
    // The stems stop just under the beam's sloping upper edge (y 102 at the left, 112 at the
    // right), so neither pokes out above it. Moving the beam means moving these ends too.
    const Shape2D stems = Shape2D::Rect({48, 38}, {58, 100}) | Shape2D::Rect({96, 48}, {106, 110});
    const Shape2D beam = Rounded({{48, 88}, {106, 100}, {106, 112}, {48, 102}}, 2);
    return heads | stems | beam;
}

// Shared by the sound and sound-off glyphs. With its rounding it ends at x 70, and both draw their
// own marks to the right of that.
Shape2D SpeakerGlyph() {
    return Shape2D::RoundedRect({18, 46}, {44, 82}, 5) | Rounded({{38, 48}, {66, 24}, {66, 104}, {38, 80}}, 4);
}

Shape2D SoundGlyph() {
    const Vec2 mouth{66, 64};
    return SpeakerGlyph() | Shape2D::Arc(mouth, 18, -50, 50, 10) | Shape2D::Arc(mouth, 36, -50, 50, 10);
}

Shape2D SoundOffGlyph() {
    return SpeakerGlyph() | Shape2D::Segment({82, 46}, {110, 82}, 11) | Shape2D::Segment({82, 82}, {110, 46}, 11);
}

// A glyph with a slash through it, cut free of the glyph by a gap.
Shape2D SlashedOut(const Shape2D& glyph) {
    // The order matters: the widened slash is cut from the glyph first and the slash is added
    // afterwards. Cutting after the union would remove the slash as well.
    const Shape2D slash = Shape2D::Segment({26, 20}, {102, 108}, 12);
    return (glyph - slash.Grown(6)) | slash;
}

Shape2D GlobeGlyph() {
    const float r = 42;
    const Shape2D disc = Shape2D::Circle(C, r);
    const Shape2D lines = Shape2D::Circle(C, r).Outline(9) | Shape2D::Ellipse(C, {18, r}).Outline(8) |
                          Shape2D::Segment({64, 22}, {64, 106}, 8) | Shape2D::Segment({22, 64}, {106, 64}, 8) |
                          Shape2D::Segment({26, 86}, {102, 86}, 7) | Shape2D::Segment({26, 42}, {102, 42}, 7);
    // The upper and lower lines reach 38 pixels to each side, but the disc is only about 36 wide
    // there (the root of 42² - 22²), so their ends need trimming. Clipping at 42 + 4.5 keeps the
    // outer half of the 9 pixel rim.
    return lines & disc.Grown(4.5f);
}

// A letter A, its feet on `base`, `height` tall.
Shape2D LetterA(Vec2 base, float height, float stroke) {
    const float half = height * 0.42f;
    const Vec2 top = base + Vec2{0, height};
    return Shape2D::Polyline({base + Vec2{-half, 0}, top, base + Vec2{half, 0}}, stroke) |
           Shape2D::Segment(base + Vec2{-half * 0.5f, height * 0.38f}, base + Vec2{half * 0.5f, height * 0.38f},
                            stroke * 0.8f);
}

// A large and a small letter: the size of the text.
Shape2D TextSizeGlyph() { return LetterA({40, 26}, 76, 15) | LetterA({104, 26}, 42, 10); }

// A ball running to the right, trailing speed lines.
Shape2D MotionGlyph() {
    return Shape2D::Circle({88, 64}, 24) | Shape2D::Segment({18, 84}, {52, 84}, 11) |
           Shape2D::Segment({10, 64}, {52, 64}, 11) | Shape2D::Segment({18, 44}, {52, 44}, 11);
}

Shape2D LockGlyph() {
    // The half ring ends at x 42 and 86 on y 72, and the two legs carry it down to y 62, 10 pixels
    // into the body, so the parts join without a notch.
    const Shape2D shackle = Shape2D::Arc({64, 72}, 22, 0, 180, 13) | Shape2D::Segment({42, 72}, {42, 62}, 13) |
                            Shape2D::Segment({86, 72}, {86, 62}, 13);
    const Shape2D body = Shape2D::RoundedRect({28, 18}, {100, 72}, 12);
    const Shape2D keyhole = Shape2D::Circle({64, 50}, 8) | Rounded({{60, 30}, {68, 30}, {66, 48}, {62, 48}}, 2);
    return (shackle | body) - keyhole;
}

Shape2D CheckGlyph() { return Shape2D::Polyline({{28, 66}, {52, 40}, {100, 92}}, 21); }

Engine::Sprite WhiteIcon(const std::string& name, const Shape2D& glyph) {
    Canvas2D canvas(SIZE, SIZE);
    // The shadow goes down first so that the glyph covers all of it but the part showing at its
    // edge.
    canvas.Shadow(glyph, UiStyle::SHADOW, {0, -4}, 4);
    // A whisper of shade toward the bottom so the glyph does not look cut out.
    canvas.Fill(glyph, Paints::Linear({0, 20}, Color::Hex(0xE6ECF4), {0, 100}, Color::White()));
    return canvas.ToSprite(name);
}

Engine::Sprite CrossOut(const std::string& name) {
    Canvas2D canvas(SIZE, SIZE);
    const Shape2D slash = Shape2D::Segment({24, 18}, {104, 110}, 14);
    canvas.Shadow(slash, UiStyle::SHADOW, {0, -3}, 3);
    // The widened slash leaves a 4 pixel white rim around the coloured one, which must be filled
    // after it to stay visible.
    canvas.Fill(slash.Grown(4), Color::White());
    canvas.Fill(slash, UiStyle::ENEMY);
    return canvas.ToSprite(name);
}

Shape2D StarShape(Vec2 centre, float radius) {
    // The inner corners lie at half the radius, and the growth rounds the tips but also enlarges
    // the star: radius 52 reaches up to 57.2 pixels from the centre.
    return Shape2D::Star(centre, radius, radius * 0.5f, 5).Grown(radius * 0.1f);
}

Engine::Sprite FullStar(const std::string& name) {
    Canvas2D canvas(SIZE, SIZE);
    const Vec2 c{64, 62};
    const Shape2D star = StarShape(c, 52);
    canvas.Shadow(star, UiStyle::SHADOW, {0, -5}, 5);
    // The dark rim is the outermost layer, up to 52 + 5.2 + 4 = 61.2 pixels from the centre.
    // Around y 62 that spans 0.8 to 123.2, so a larger star or rim would run off the square.
    canvas.Fill(star.Grown(4), UiStyle::GOLD_DARK);
    canvas.Fill(star, Paints::Linear({0, 20}, UiStyle::GOLD_DARK, {0, 110}, UiStyle::GOLD_LIGHT));
    canvas.Fill(StarShape(c, 40), Paints::Linear({0, 30}, UiStyle::GOLD, {0, 100}, UiStyle::GOLD_LIGHT));
    // A glint on the upper left arm.
    canvas.Fill(Shape2D::Ellipse({46, 80}, {9, 5}).Turned(35, {46, 80}), Color(1, 1, 1, 0.75f));
    return canvas.ToSprite(name);
}

Engine::Sprite EmptyStar(const std::string& name) {
    Canvas2D canvas(SIZE, SIZE);
    // The same centre and radius as in FullStar, so that the full star lands exactly on its
    // socket.
    const Vec2 c{64, 62};
    const Shape2D star = StarShape(c, 52);
    // A socket pressed into the surface: dark inside, shaded at the top, a
    // light lip below.
    canvas.Fill(star.Moved({0, -3}), Color(1, 1, 1, 0.45f));
    canvas.Fill(star, Color::Hex(0x3B2A1A, 0.45f));
    canvas.InnerShadow(star, Color::Hex(0x1E140A, 0.45f), {0, -6}, 4);
    return canvas.ToSprite(name);
}

// Nothing is drawn here; the glyph is built when the recipe's function runs. The lambda keeps the
// `name` pointer, so the text must outlive the recipe. `glyph` is a plain function pointer, which
// only lambdas without captures convert to.
SpriteRecipe Icon(const char* name, Shape2D (*glyph)()) {
    return {name, [name, glyph] { return WhiteIcon(name, glyph()); }};
}

}  // namespace

std::vector<SpriteRecipe> IconRecipes() {
    return {
        Icon(Sprites::ICON_PLAY, PlayGlyph),
        Icon(Sprites::ICON_FAST_FORWARD, FastForwardGlyph),
        Icon(Sprites::ICON_PAUSE, PauseGlyph),
        Icon(Sprites::ICON_RESTART, RestartGlyph),
        Icon(Sprites::ICON_INFO, InfoGlyph),
        Icon(Sprites::ICON_INFO_OFF, [] { return SlashedOut(InfoGlyph()); }),
        Icon(Sprites::ICON_UNDO, UndoGlyph),
        Icon(Sprites::ICON_HINT, HintGlyph),
        Icon(Sprites::ICON_HOME, HomeGlyph),
        Icon(Sprites::ICON_NEXT, NextGlyph),
        Icon(Sprites::ICON_BACK, [] { return NextGlyph().MirroredX(64); }),
        Icon(Sprites::ICON_CLOSE, CloseGlyph),
        Icon(Sprites::ICON_SETTINGS, GearGlyph),
        Icon(Sprites::ICON_MUSIC, MusicGlyph),
        Icon(Sprites::ICON_MUSIC_OFF, [] { return SlashedOut(MusicGlyph()); }),
        Icon(Sprites::ICON_SOUND, SoundGlyph),
        Icon(Sprites::ICON_SOUND_OFF, SoundOffGlyph),
        Icon(Sprites::ICON_LANGUAGE, GlobeGlyph),
        Icon(Sprites::ICON_TEXT_SIZE, TextSizeGlyph),
        Icon(Sprites::ICON_MOTION, MotionGlyph),
        Icon(Sprites::ICON_LOCK, LockGlyph),
        Icon(Sprites::ICON_CHECK, CheckGlyph),
        {Sprites::ICON_CROSS_OUT, [] { return CrossOut(Sprites::ICON_CROSS_OUT); }},
        {Sprites::STAR_FULL, [] { return FullStar(Sprites::STAR_FULL); }},
        {Sprites::STAR_EMPTY, [] { return EmptyStar(Sprites::STAR_EMPTY); }},
    };
}

}  // namespace Orvik::Scenes::Art
