/*
 * Fills in complete colour sets for three sea scenes and picks one of them by location number.
 * Each factory starts from a default-constructed Palette, overwrites the fields its scene needs
 * and returns it by value, so calls share nothing and a caller may change its copy. Fields a
 * factory skips keep the struct's defaults: only AuroraSea sets the ice colours and the counts of
 * floes and snowflakes, which stay 0 in the other two.
 */
#include "Scenes/Art/Palette.h"

namespace Orvik::Scenes::Art {

using Engine::Color;

Palette Palette::Fjord() {
    Palette p;
    p.name = "fjord";
    p.sky = Color::Hex(0x9FD4F0);
    p.horizon = Color::Hex(0xDDF1FA);
    p.fog = Color::Hex(0xCFE9F5);
    p.fogAmount = 0.15f;
    // `variation` is left out here, so this sea keeps the default of SeaColors, while the other
    // two set their own.
    p.sea = {.deep = Color::Hex(0x1E5E96), .shallow = Color::Hex(0x2F7DB8)};
    p.foam = Color::Hex(0xEAF7FB);
    p.water = Color::Hex(0x3CC2E0);
    p.waterShallow = Color::Hex(0x86DDEA);
    p.waterDeep = Color::Hex(0x2A77A8);
    p.grass = Color::Hex(0x86C95C);
    p.grassDark = Color::Hex(0x5FA446);
    p.sand = Color::Hex(0xEEDCA2);
    p.rock = Color::Hex(0xA19E95);
    p.rockDark = Color::Hex(0x737069);
    p.earth = Color::Hex(0x94704E);
    p.foliage = Color::Hex(0x3D8C4C);
    p.snow = Color::Hex(0xF5F8FA);
    p.snowCover = 0.0f;
    p.lightColor = Color::Hex(0xFFF3DC) * 0.6f;
    // Negative y points down into the scene. Normalising leaves pure direction, so the light's
    // strength rests on the factor applied to `lightColor`.
    p.lightDirection = Engine::Vec3(0.45f, -1.0f, 0.55f).Normalized();
    p.ambient = Color::Hex(0x9FB4C4) * 0.78f;
    return p;
}

Palette Palette::MistySea() {
    Palette p;
    p.name = "misty";
    p.sky = Color::Hex(0xB9C6CD);
    p.horizon = Color::Hex(0xD9E1E4);
    p.fog = Color::Hex(0xC7D2D7);
    p.fogAmount = 0.45f;
    // A stormy sea: dark slate, its swell more broken than the fjord's.
    p.sea = {.deep = Color::Hex(0x3A5866), .shallow = Color::Hex(0x5E7F8C), .variation = 0.025f};
    p.foam = Color::Hex(0xDDE6EA);
    p.water = Color::Hex(0x78C9D8);
    p.waterShallow = Color::Hex(0xAEE0E6);
    p.waterDeep = Color::Hex(0x456F80);
    p.grass = Color::Hex(0x93AE7C);
    p.grassDark = Color::Hex(0x72906A);
    p.sand = Color::Hex(0xD6CDB0);
    p.rock = Color::Hex(0x949A9D);
    p.rockDark = Color::Hex(0x656C71);
    p.earth = Color::Hex(0x75695A);
    p.foliage = Color::Hex(0x3F6E5D);
    p.snow = Color::Hex(0xF0F4F6);
    p.snowCover = 0.6f;
    p.lightColor = Color::Hex(0xE4ECF0) * 0.45f;
    p.lightDirection = Engine::Vec3(0.25f, -1.0f, 0.35f).Normalized();
    p.ambient = Color::Hex(0xB3C0C8) * 0.8f;
    return p;
}

Palette Palette::AuroraSea() {
    Palette p;
    p.name = "aurora";
    p.sky = Color::Hex(0x2A2D62);
    p.horizon = Color::Hex(0xF08A6C);
    p.fog = Color::Hex(0x5C6A9E);
    p.fogAmount = 0.25f;
    // A frosted sea: cold steel blue, its facets more uneven than open water's.
    p.sea = {.deep = Color::Hex(0x2A4C78), .shallow = Color::Hex(0x5A84AE), .variation = 0.03f};
    p.foam = Color::Hex(0xEEF6FF);
    p.water = Color::Hex(0x62BCE0);
    p.waterShallow = Color::Hex(0xAEE4F4);
    p.waterDeep = Color::Hex(0x3A6C9C);
    p.grass = Color::Hex(0xD2E2EA);
    p.grassDark = Color::Hex(0xA6BFCC);
    p.sand = Color::Hex(0xF0C89C);
    p.rock = Color::Hex(0x948AA0);
    p.rockDark = Color::Hex(0x625A78);
    p.earth = Color::Hex(0x80605E);
    p.foliage = Color::Hex(0x2E6E60);
    p.snow = Color::Hex(0xF4F8FF);
    p.snowCover = 0.75f;
    p.ice = Color::Hex(0xF2F8FC);
    p.iceEdge = Color::Hex(0x9CC4DC);
    p.iceFloes = 24;
    p.snowflakes = 36;
    p.lightColor = Color::Hex(0xEAF0FF) * 0.7f;
    // With y at -0.6 against about 0.87 sideways, this light comes in at roughly 34 degrees above
    // the horizon; the fjord's stands near 55.
    p.lightDirection = Engine::Vec3(0.75f, -0.6f, 0.45f).Normalized();
    p.ambient = Color::Hex(0xA8B6E0) * 0.8f;
    return p;
}

Palette Palette::ForLocation(int locationIndex) {
    // The remainder keeps the sign of the index in C++, so -1 gives -1 and the next line lifts it
    // to 2, AuroraSea. Index 3 wraps to 0, Fjord.
    int i = locationIndex % 3;
    if (i < 0) i += 3;
    if (i == 0) return Fjord();
    if (i == 1) return MistySea();
    return AuroraSea();
}

}  // namespace Orvik::Scenes::Art
