#include "Scenes/Art/ContentArt.h"

#include <algorithm>
#include <cmath>

#include "Scenes/Art/MeshBuilder.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Mesh;
using Engine::Quat;
using Engine::Vec3;

namespace {

const Color STONE = Color::Hex(0xDCD6C8);
const Color STONE_SHADE = Color::Hex(0xBFB7A6);
const Color ROOF_RED = Color::Hex(0xD24B3F);
const Color ROOF_BLUE = Color::Hex(0x4571B8);
const Color FLAG_GOLD = Color::Hex(0xF4C44F);
const Color DOOR = Color::Hex(0x6B4A2E);
const Color WINDOW = Color::Hex(0x3B3A4A);
const Color DARK_STONE = Color::Hex(0x534E5E);
const Color DARK_STONE_LIGHT = Color::Hex(0x686273);
const Color SPIRE = Color::Hex(0x2F2B38);
const Color ENEMY_RED = Color::Hex(0xC9282E);
const Color EMBER = Color::Hex(0xFFB54A);
const Color WOOD = Color::Hex(0x9B6B43);
const Color WOOD_DARK = Color::Hex(0x6E4A2F);
const Color WOOD_RAW = Color::Hex(0xDDB886);
const Color ROPE = Color::Hex(0xD9C9A0);
const Color IRON = Color::Hex(0x5E6168);
const Color SACK = Color::Hex(0xD2B27C);
const Color ROCK = Color::Hex(0x8F8B85);

// A row of merlons along a wall top from a to b (ground-plane points at the top's height).
void Merlons(MeshBuilder& b, Vec3 from, Vec3 to, float size, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        Vec3 c = Vec3::Lerp(from, to, t);
        b.Box({c.x - size * 0.5f, c.y, c.z - size * 0.5f}, {c.x + size * 0.5f, c.y + size, c.z + size * 0.5f}, color,
              color * 1.05f);
    }
}

// A flag on a pole: a pennant with a swallowtail, seen from both sides.
void Flag(MeshBuilder& b, Vec3 foot, float poleHeight, float length, float height, Color color) {
    b.Prism(foot, 4, 0.006f, 0.005f, poleHeight, WOOD_DARK, FLAG_GOLD, 45.0f);
    const Vec3 top = foot + Vec3::Up() * (poleHeight - 0.005f);
    // The cloth flies toward +x and ripples a little along its length.
    const Vec3 p0 = top, p1 = top + Vec3{length * 0.5f, -0.004f, 0.01f}, p2 = top + Vec3{length, 0.0f, -0.004f};
    const Vec3 down{0, -height, 0}, notch{-length * 0.3f, -height * 0.5f, 0};
    const Vec3 side{0, 0, 1};
    b.TwoSidedQuad(p0, p1, p1 + down, p0 + down, color, color * 0.85f, side);
    b.TwoSidedTriangle(p1, p2, p2 + notch, color, color * 0.85f, side);
    b.TwoSidedTriangle(p1, p2 + notch, p1 + down, color, color * 0.85f, side);
    b.TwoSidedTriangle(p1 + down, p2 + notch, p2 + down, color, color * 0.85f, side);
}

// A barrel: an octagonal body with dark hoops.
void Barrel(MeshBuilder& b, Vec3 base, float radius, float height) {
    b.Prism(base, 8, radius * 0.9f, radius, height * 0.5f, WOOD, WOOD, 22.5f);
    b.Prism(base + Vec3::Up() * (height * 0.5f), 8, radius, radius * 0.9f, height * 0.5f, WOOD, WOOD * 1.15f, 22.5f);
    for (float at : {0.18f, 0.82f})
        b.Prism(base + Vec3::Up() * (height * at - 0.003f), 8, radius * 0.97f + 0.002f, radius * 0.97f + 0.002f, 0.006f,
                IRON, IRON, 22.5f);
}

// A crate: a box with darker edge boards on the faces that show.
void Crate(MeshBuilder& b, Vec3 centre, float half, float yaw) {
    Mesh crate;
    MeshBuilder c(crate);
    c.Box({-half, 0, -half}, {half, 2 * half, half}, WOOD_RAW, WOOD_RAW * 1.05f);
    const float t = half * 0.18f, o = 0.0015f;
    for (float side : {-1.0f, 1.0f}) {
        // Boards across the faces toward +-z and +-x.
        c.Box({-half, half - t, side * half - (side > 0 ? 0 : o)}, {half, half + t, side * half + (side > 0 ? o : 0)},
              WOOD, WOOD);
        c.Box({side * half - (side > 0 ? 0 : o), half - t, -half}, {side * half + (side > 0 ? o : 0), half + t, half},
              WOOD, WOOD);
    }
    b.Target().Append(crate, centre, Quat::FromEuler(0, yaw, 0));
}

}  // namespace

Mesh BuildCastle() {
    Mesh mesh;
    MeshBuilder b(mesh);
    const float ground = 0.015f;
    // A rocky footing so the castle does not float on the grass.
    b.Prism({0, -0.01f, 0}, 8, 0.2f, 0.19f, ground + 0.01f, ROCK, Color::Hex(0xA9A398), 22.5f);
    // Curtain wall: four walls around a square court, merlons on top.
    const float outer = 0.115f, thick = 0.024f, wallTop = 0.15f;
    const Vec3 wallMin{-outer, ground, -outer}, wallMax{outer, wallTop, outer};
    b.Box({wallMin.x, ground, wallMin.z}, {wallMax.x, wallTop, wallMin.z + thick}, STONE_SHADE, STONE);
    b.Box({wallMin.x, ground, wallMax.z - thick}, {wallMax.x, wallTop, wallMax.z}, STONE_SHADE, STONE);
    b.Box({wallMin.x, ground, wallMin.z}, {wallMin.x + thick, wallTop, wallMax.z}, STONE_SHADE, STONE);
    b.Box({wallMax.x - thick, ground, wallMin.z}, {wallMax.x, wallTop, wallMax.z}, STONE_SHADE, STONE);
    const float mid = outer - thick * 0.5f;
    Merlons(b, {-mid, wallTop, mid}, {mid, wallTop, mid}, 0.018f, 4, STONE);
    Merlons(b, {-mid, wallTop, -mid}, {mid, wallTop, -mid}, 0.018f, 4, STONE);
    Merlons(b, {-mid, wallTop, -mid}, {-mid, wallTop, mid}, 0.018f, 4, STONE);
    Merlons(b, {mid, wallTop, -mid}, {mid, wallTop, mid}, 0.018f, 4, STONE);
    // The gate toward +z: a wooden door under a pointed arch.
    const float gz = outer + 0.002f;
    b.Quad({-0.03f, ground, gz}, {0.03f, ground, gz}, {0.03f, 0.085f, gz}, {-0.03f, 0.085f, gz}, DOOR, Vec3::Forward());
    b.Triangle({-0.03f, 0.085f, gz}, {0.03f, 0.085f, gz}, {0, 0.11f, gz}, DOOR, Vec3::Forward());
    // Keep: a tall block with a red pyramid roof and a flag.
    const float kx = 0.065f, kz0 = -0.075f, kz1 = 0.045f, keepTop = 0.36f;
    b.Box({-kx, ground, kz0}, {kx, keepTop, kz1}, STONE, STONE);
    for (float x : {-0.03f, 0.03f}) {
        const float wz = kz1 + 0.002f;
        b.Quad({x - 0.011f, 0.25f, wz}, {x + 0.011f, 0.25f, wz}, {x + 0.011f, 0.3f, wz}, {x - 0.011f, 0.3f, wz},
               WINDOW, Vec3::Forward());
    }
    const Vec3 keepCentre{0, keepTop, (kz0 + kz1) * 0.5f};
    b.Prism(keepCentre, 4, 0.094f, 0, 0.12f, ROOF_RED, ROOF_RED, 45.0f);
    Flag(b, keepCentre + Vec3::Up() * 0.105f, 0.12f, 0.075f, 0.04f, FLAG_GOLD);
    // Corner towers with conical roofs, red at the front and blue at the back.
    for (float x : {-outer, outer}) {
        for (float z : {-outer, outer}) {
            const Vec3 foot{x, ground, z};
            b.Prism(foot, 8, 0.043f, 0.04f, 0.24f, STONE, STONE, 22.5f);
            b.Prism(foot + Vec3::Up() * 0.24f, 8, 0.05f, 0.05f, 0.012f, STONE_SHADE, STONE_SHADE, 22.5f);
            b.Prism(foot + Vec3::Up() * 0.252f, 8, 0.052f, 0, 0.11f, z > 0 ? ROOF_RED : ROOF_BLUE,
                    z > 0 ? ROOF_RED : ROOF_BLUE, 22.5f);
            const float face = z + 0.041f * (z > 0 ? 1.0f : -1.0f);
            b.Quad({x - 0.008f, 0.17f, face}, {x + 0.008f, 0.17f, face}, {x + 0.008f, 0.205f, face},
                   {x - 0.008f, 0.205f, face}, WINDOW, {0, 0, z});
        }
    }
    return mesh;
}

Mesh BuildTower() {
    Mesh mesh;
    MeshBuilder b(mesh);
    b.Prism({0, -0.01f, 0}, 7, 0.125f, 0.105f, 0.04f, Color::Hex(0x5B5763), Color::Hex(0x6A6572), 10.0f);
    // The shaft in three courses of slightly different stone, narrowing upward.
    const float courses[4] = {0.03f, 0.17f, 0.3f, 0.42f};
    const float radii[4] = {0.085f, 0.08f, 0.075f, 0.07f};
    for (int i = 0; i < 3; ++i) {
        Color c = i % 2 == 0 ? DARK_STONE : DARK_STONE_LIGHT;
        b.Prism({0, courses[i], 0}, 8, radii[i], radii[i + 1], courses[i + 1] - courses[i], c, c, 22.5f);
    }
    // An overhanging crown with merlons, and a dark spire with a red tip.
    const float crown = 0.42f;
    b.Prism({0, crown - 0.02f, 0}, 8, 0.07f, 0.095f, 0.02f, DARK_STONE, DARK_STONE, 22.5f);
    b.Prism({0, crown, 0}, 8, 0.095f, 0.095f, 0.04f, DARK_STONE_LIGHT, DARK_STONE, 22.5f);
    for (int i = 0; i < 8; ++i) {
        Vec3 d = YawDirection(22.5f + 45.0f * static_cast<float>(i)) * 0.082f;
        b.Box({d.x - 0.012f, crown + 0.04f, d.z - 0.012f}, {d.x + 0.012f, crown + 0.065f, d.z + 0.012f}, DARK_STONE_LIGHT,
              DARK_STONE_LIGHT);
    }
    b.Prism({0, crown + 0.04f, 0}, 8, 0.068f, 0, 0.15f, SPIRE, SPIRE, 22.5f);
    b.Prism({0, crown + 0.17f, 0}, 4, 0.012f, 0, 0.05f, ENEMY_RED, ENEMY_RED, 45.0f);
    // A glowing window slit and the red banner toward +z.
    const float face = 0.0735f;
    b.Quad({-0.01f, 0.33f, face}, {0.01f, 0.33f, face}, {0.01f, 0.375f, face}, {-0.01f, 0.375f, face}, EMBER,
           Vec3::Forward());
    const float bz = 0.082f, bw = 0.036f, bTop = 0.3f, bBottom = 0.12f;
    b.Box({-bw - 0.008f, bTop, bz - 0.006f}, {bw + 0.008f, bTop + 0.012f, bz + 0.006f}, SPIRE, SPIRE);
    const Vec3 f = Vec3::Forward();
    b.TwoSidedQuad({-bw, bTop, bz}, {bw, bTop, bz}, {bw, bBottom, bz + 0.004f}, {-bw, bBottom, bz + 0.004f}, ENEMY_RED,
                   ENEMY_RED * 0.7f, f);
    b.TwoSidedTriangle({-bw, bBottom, bz + 0.004f}, {0, bBottom, bz + 0.004f}, {-bw, bBottom - 0.035f, bz + 0.005f},
                       ENEMY_RED, ENEMY_RED * 0.7f, f);
    b.TwoSidedTriangle({0, bBottom, bz + 0.004f}, {bw, bBottom, bz + 0.004f}, {bw, bBottom - 0.035f, bz + 0.005f},
                       ENEMY_RED, ENEMY_RED * 0.7f, f);
    // A dark emblem on the banner: a downward chevron.
    const float ez = bz + 0.0045f;
    b.Triangle({-0.022f, 0.25f, ez}, {0.022f, 0.25f, ez}, {0, 0.2f, ez}, SPIRE, f);
    return mesh;
}

ShipyardArt BuildShipyard() {
    ShipyardArt art;
    MeshBuilder b(art.yard);
    // The slipway: two rails running down toward the water (+z) on posts,
    // with sleepers across.
    const float back = -0.17f, front = 0.21f, high = 0.06f, low = 0.012f;
    auto railY = [&](float z) { return Engine::Lerp(high, low, (z - back) / (front - back)); };
    for (float x : {-0.05f, 0.05f}) {
        const Vec3 a{x, railY(back), back}, c{x, railY(front), front};
        b.Tube({a, c}, {0.01f}, Vec3::Right(), WOOD_DARK);
        for (float z : {back + 0.02f, 0.02f}) b.Box({x - 0.008f, 0, z - 0.008f}, {x + 0.008f, railY(z), z + 0.008f}, WOOD_DARK, WOOD_DARK);
    }
    for (int i = 0; i < 6; ++i) {
        float z = back + 0.03f + 0.065f * static_cast<float>(i);
        float y = railY(z) - 0.012f;
        b.Box({-0.075f, y - 0.008f, z - 0.01f}, {0.075f, y + 0.004f, z + 0.01f}, WOOD, WOOD * 1.1f);
    }
    // A hull on the stocks: keel, stem and U-shaped ribs of fresh timber.
    const float keelLift = 0.022f;
    b.Tube({{0, railY(back + 0.03f) + keelLift, back + 0.03f}, {0, railY(front - 0.05f) + keelLift, front - 0.05f}},
           {0.008f}, Vec3::Right(), WOOD_RAW * 0.9f);
    {
        std::vector<Vec3> stem;
        const float z0 = front - 0.05f, y0 = railY(z0) + keelLift;
        for (int i = 0; i <= 5; ++i) {
            float a = static_cast<float>(i) / 5.0f * Engine::Pi * 0.5f;
            stem.push_back({0, y0 + 0.09f * std::sin(a), z0 + 0.03f * (1 - std::cos(a)) + 0.02f * std::sin(a)});
        }
        b.Tube(stem, {0.008f, 0.006f}, Vec3::Right(), WOOD_RAW * 0.9f);
    }
    // The lower strakes are on already; the ribs stand up out of them.
    {
        const float z0 = -0.13f, z1 = 0.13f;
        const int stations = 8;
        auto section = [&](float t, float side) {
            const float z = (z0 + z1) * 0.5f + t * (z1 - z0) * 0.5f;
            const float beam = 0.066f * std::sqrt(std::max(0.0f, 1 - t * t));
            const float y = railY(z) + keelLift;
            return std::vector<Vec3>{{0, y, z}, {side * 0.72f * beam, y + 0.016f, z}, {side * beam, y + 0.048f, z}};
        };
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < stations; ++i) {
                const float t0 = -1 + 2.0f * static_cast<float>(i) / stations;
                const float t1 = -1 + 2.0f * static_cast<float>(i + 1) / stations;
                const auto a = section(t0, side), c = section(t1, side);
                for (int k = 0; k < 2; ++k) {
                    const Color plank = k == 0 ? WOOD : WOOD_RAW * 0.95f;
                    b.TwoSidedQuad(a[k], c[k], c[k + 1], a[k + 1], plank, plank * 0.75f, {side, -0.4f, 0});
                }
            }
    }
    const float ribZ[4] = {-0.1f, -0.035f, 0.03f, 0.095f};
    const float ribHalf[4] = {0.055f, 0.07f, 0.068f, 0.05f};
    for (int r = 0; r < 4; ++r) {
        std::vector<Vec3> rib;
        const float z = ribZ[r], y0 = railY(z) + keelLift;
        for (int i = 0; i <= 8; ++i) {
            float a = Engine::Pi * static_cast<float>(i) / 8.0f;  // from one side over the keel to the other
            rib.push_back({-std::cos(a) * ribHalf[r], y0 + 0.085f * (1 - std::sin(a)), z});
        }
        b.Tube(rib, {0.006f}, Vec3::Forward(), WOOD_RAW);
    }
    // The crane: a post, a jib over the slipway and a load on its rope.
    const Vec3 foot{-0.155f, 0, -0.1f};
    b.Box({foot.x - 0.014f, 0, foot.z - 0.014f}, {foot.x + 0.014f, 0.31f, foot.z + 0.014f}, WOOD_DARK, WOOD);
    b.Prism(foot, 6, 0.04f, 0.032f, 0.02f, ROCK, ROCK * 1.1f);
    const Vec3 jibRoot{foot.x, 0.27f, foot.z}, jibEnd{0.0f, 0.33f, -0.03f};
    b.Tube({jibRoot, jibEnd}, {0.009f}, Vec3::Up(), WOOD);
    b.Tube({{foot.x, 0.15f, foot.z}, Vec3::Lerp(jibRoot, jibEnd, 0.55f)}, {0.006f}, Vec3::Up(), WOOD_DARK);
    // A green pennant on the crane's post: a friendly harbour, seen from afar.
    Flag(b, {foot.x, 0.31f, foot.z}, 0.09f, 0.06f, 0.032f, Color::Hex(0x4CB860));
    const Vec3 hook{jibEnd.x, 0.2f, jibEnd.z};
    b.Box({hook.x - 0.002f, hook.y, hook.z - 0.002f}, {hook.x + 0.002f, jibEnd.y, hook.z + 0.002f}, ROPE, ROPE);
    b.Box({hook.x - 0.018f, hook.y - 0.03f, hook.z - 0.018f}, {hook.x + 0.018f, hook.y, hook.z + 0.018f}, WOOD_RAW,
          WOOD_RAW);

    // The goods: crates, barrels and sacks, each pile its own mesh.
    {
        Mesh crates;
        MeshBuilder c(crates);
        Crate(c, {0.15f, 0, -0.085f}, 0.026f, 8.0f);
        Crate(c, {0.165f, 0, -0.02f}, 0.022f, -12.0f);
        Crate(c, {0.152f, 0.052f, -0.08f}, 0.02f, 30.0f);
        art.provisions.push_back(std::move(crates));
    }
    {
        Mesh barrels;
        MeshBuilder c(barrels);
        Barrel(c, {0.135f, 0, 0.075f}, 0.022f, 0.055f);
        Barrel(c, {0.165f, 0, 0.12f}, 0.02f, 0.05f);
        art.provisions.push_back(std::move(barrels));
    }
    {
        Mesh sacks;
        MeshBuilder c(sacks);
        for (const Vec3& p : {Vec3{-0.14f, 0, 0.06f}, Vec3{-0.17f, 0, 0.1f}}) {
            c.Prism(p, 6, 0.024f, 0.02f, 0.028f, SACK, SACK, 15.0f);
            c.Prism(p + Vec3::Up() * 0.028f, 6, 0.02f, 0.008f, 0.014f, SACK * 1.05f, ROPE, 15.0f);
        }
        art.provisions.push_back(std::move(sacks));
    }
    return art;
}

float FootprintRadius(Game::TileContentType type) {
    switch (type) {
        case Game::TileContentType::Castle: return 0.22f;
        case Game::TileContentType::Tower: return 0.16f;
        case Game::TileContentType::Shipyard: return 0.23f;
        case Game::TileContentType::Drakkar: return 0.36f;
        default: return 0.0f;
    }
}

float ShownScale(Game::TileContentType type) {
    switch (type) {
        case Game::TileContentType::Castle: return 1.15f;
        case Game::TileContentType::Tower: return 1.3f;
        default: return 1.0f;
    }
}

}  // namespace Orvik::Scenes::Art
