#include "Scenes/Art/ShipArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Scenes/Art/MeshBuilder.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Mesh;
using Engine::Vec3;

namespace {

const Color KEEL = Color::Hex(0x6A4529);
const Color HULL = Color::Hex(0x8C5D38);
const Color HULL_LIGHT = Color::Hex(0xA9744A);
const Color INNER = Color::Hex(0x5E3E25);
const Color DECK = Color::Hex(0xC0945E);
const Color DECK_DARK = Color::Hex(0xAE8352);
const Color MAST = Color::Hex(0x6B4A2E);
const Color GOLD = Color::Hex(0xE9B949);
const Color ROPE = Color::Hex(0xD9C9A0);
const Color SAIL_RED = Color::Hex(0xD8413A);
const Color SAIL_CREAM = Color::Hex(0xF6ECD6);
const Color BOSS = Color::Hex(0xC2C4C8);
const Color SHIELDS[4] = {Color::Hex(0xE04A3F), Color::Hex(0xF4C24E), Color::Hex(0x3C7CC6), Color::Hex(0xF3EFE4)};
const Color FOAM = Color::Hex(0xF4FBFD);

// The hull runs between the two stems; the curls stand beyond them.
constexpr float HULL_HALF = 0.29f;
constexpr int STATIONS = 14;
constexpr float DECK_Y = 0.028f;

// The hull's lines along its length, t from -1 (stern) to +1 (bow).
float HalfBeam(float t) { return 0.09f * std::pow(std::max(0.0f, 1 - t * t), 0.55f); }
float Gunwale(float t) { return 0.055f + 0.05f * t * t * t * t; }
float Keel(float t) { return -0.045f * (1 - t * t) + 0.02f * t * t; }

// The cross-section of one side (side = +1 starboard, -1 port) from keel to gunwale.
std::vector<Vec3> Section(float t, float side) {
    const float b = HalfBeam(t), g = Gunwale(t), k = Keel(t), z = t * HULL_HALF;
    return {{0, k, z},
            {side * 0.62f * b, k + (g - k) * 0.22f, z},
            {side * 0.92f * b, k + (g - k) * 0.58f, z},
            {side * b, g, z}};
}

// How far the hull's outside reaches from the middle line at a height.
float HalfWidthAt(const std::vector<Vec3>& section, float y) {
    if (y <= section.front().y) return 0;
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        const Vec3 a = section[i], b = section[i + 1];
        if (y <= b.y) return std::fabs(Engine::Lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
    }
    return std::fabs(section.back().x);
}

// A scroll: up the stem, then curling back over the ship. `dir` is +1 at the
// bow (curling toward -z) and -1 at the stern.
std::vector<Vec3> Curl(float dir, float stemZ, float centreY, float radius) {
    std::vector<Vec3> path;
    path.push_back({0, 0.035f, dir * (stemZ - 0.008f)});
    path.push_back({0, 0.09f, dir * (stemZ + 0.01f)});
    const float cz = stemZ + 0.004f;
    const float start = -0.6f, sweep = 1.75f * Engine::Pi;
    const int steps = 14;
    for (int i = 0; i <= steps; ++i) {
        float u = static_cast<float>(i) / steps;
        float beta = start + sweep * u;
        float r = radius * (1 - 0.55f * u);
        path.push_back({0, centreY + r * std::sin(beta), dir * (cz + r * std::cos(beta))});
    }
    return path;
}

}  // namespace

Mesh BuildDrakkar() {
    Mesh mesh;
    MeshBuilder b(mesh);
    // Hull: three strakes a side between stations along the length.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < STATIONS; ++i) {
            const float t0 = -1 + 2.0f * static_cast<float>(i) / STATIONS;
            const float t1 = -1 + 2.0f * static_cast<float>(i + 1) / STATIONS;
            const auto s0 = Section(t0, side), s1 = Section(t1, side);
            const Color strakes[3] = {KEEL, HULL, HULL_LIGHT};
            // The planking is seen from inside too where the bulwark meets
            // the stems, so it is two-sided, tarred dark within.
            for (int k = 0; k < 3; ++k)
                b.TwoSidedQuad(s0[k], s1[k], s1[k + 1], s0[k + 1], strakes[k], INNER, {side, k == 0 ? -0.8f : 0.0f, 0});
            // The inside of the bulwark, from the gunwale down to the deck.
            const float d0 = std::max(0.0f, HalfWidthAt(s0, DECK_Y) - 0.004f);
            const float d1 = std::max(0.0f, HalfWidthAt(s1, DECK_Y) - 0.004f);
            const Vec3 e0{side * d0, DECK_Y, s0[0].z}, e1{side * d1, DECK_Y, s1[0].z};
            // Two-sided: near the stems the bulwark turns so sharply that
            // either face may be the one in view.
            b.TwoSidedQuad(s0[3], s1[3], e1, e0, INNER, INNER, {-side, 0.3f, 0});
            if (side > 0)
                b.Quad({-d0, DECK_Y, s0[0].z}, {-d1, DECK_Y, s1[0].z}, e1, e0, i % 2 == 0 ? DECK : DECK_DARK, Vec3::Up());
        }
    }
    // A dark rail along each gunwale outlines the hull from above, and rowing
    // benches cross the deck.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> rail;
        for (int i = 1; i < STATIONS; ++i) rail.push_back(Section(-1 + 2.0f * static_cast<float>(i) / STATIONS, side)[3]);
        b.Tube(rail, {0.0045f}, Vec3::Up(), KEEL);
    }
    for (int i = 0; i < 5; ++i) {
        const float z = -0.17f + 0.07f * static_cast<float>(i);
        if (std::fabs(z - 0.02f) < 0.03f) continue;  // the mast stands there
        const float half = HalfWidthAt(Section(z / HULL_HALF, 1), DECK_Y + 0.02f) - 0.002f;
        b.Box({-half, DECK_Y, z - 0.009f}, {half, DECK_Y + 0.018f, z + 0.009f}, INNER, KEEL);
    }
    // The curled prow and a smaller curl at the stern, gold at their tips.
    {
        auto prow = Curl(1, HULL_HALF, 0.2f, 0.034f);
        std::vector<float> widths;
        for (std::size_t i = 0; i < prow.size(); ++i)
            widths.push_back(Engine::Lerp(0.013f, 0.0065f, static_cast<float>(i) / static_cast<float>(prow.size() - 1)));
        b.Tube(prow, widths, Vec3::Right(), HULL);
        b.Prism(prow.back() - Vec3::Up() * 0.008f, 6, 0.009f, 0.009f, 0.016f, GOLD, GOLD);
        auto stern = Curl(-1, HULL_HALF, 0.165f, 0.025f);
        std::vector<float> sternWidths;
        for (std::size_t i = 0; i < stern.size(); ++i)
            sternWidths.push_back(Engine::Lerp(0.012f, 0.006f, static_cast<float>(i) / static_cast<float>(stern.size() - 1)));
        b.Tube(stern, sternWidths, Vec3::Right(), HULL);
    }
    // Shields along both sides, their colours taking turns.
    for (float side : {-1.0f, 1.0f}) {
        for (int j = 0; j < 6; ++j) {
            const float z = -0.18f + 0.072f * static_cast<float>(j), t = z / HULL_HALF;
            const Vec3 centre{side * (HalfBeam(t) + 0.003f), Gunwale(t) - 0.006f, z};
            const Vec3 out{side, 0.12f, 0};
            b.Disc(centre, out, 0.026f, 8, SHIELDS[(j + (side > 0 ? 1 : 0)) % 4], 22.5f);
            b.Disc(centre - out.Normalized() * 0.002f, -out, 0.026f, 8, INNER, 22.5f);
            b.Disc(centre + out.Normalized() * 0.003f, out, 0.008f, 6, BOSS);
        }
    }
    // Mast, yard and the striped square sail, bellied forward by the wind.
    const float mastZ = 0.02f, mastTop = 0.45f, yardY = 0.405f, yardZ = mastZ + 0.014f;
    b.Prism({0, DECK_Y, mastZ}, 4, 0.011f, 0.008f, mastTop - DECK_Y, MAST, MAST, 45.0f);
    b.Tube({{-0.165f, yardY, yardZ}, {0.165f, yardY, yardZ}}, {0.0065f}, Vec3::Up(), MAST);
    {
        const int columns = 6, rows = 3;
        const float top = yardY - 0.006f, bottom = 0.175f, halfTop = 0.155f, halfBottom = 0.145f;
        auto at = [&](int c, int r) {
            float u = static_cast<float>(c) / columns, v = static_cast<float>(r) / rows;
            float half = Engine::Lerp(halfTop, halfBottom, v);
            float belly = 0.05f * std::sin(Engine::Pi * u) * (0.25f + 0.75f * std::sin(Engine::Pi * 0.5f * v + 0.4f));
            return Vec3{(u * 2 - 1) * half, Engine::Lerp(top, bottom, v), yardZ + 0.006f + belly};
        };
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                Color cloth = c % 2 == 0 ? SAIL_RED : SAIL_CREAM;
                b.TwoSidedQuad(at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1), cloth, cloth * 0.92f,
                               Vec3::Forward());
            }
        // Sheets from the sail's lower corners to the gunwale, stays fore and aft.
        const float sheetT = -0.05f / HULL_HALF;
        for (float side : {-1.0f, 1.0f}) {
            Vec3 corner = at(side > 0 ? columns : 0, rows);
            b.Tube({corner, {side * HalfBeam(sheetT) * 0.9f, Gunwale(sheetT), -0.05f}}, {0.002f}, Vec3::Forward(), ROPE);
        }
        b.Tube({{0, mastTop - 0.01f, mastZ}, {0, 0.13f, HULL_HALF - 0.005f}}, {0.002f}, Vec3::Right(), ROPE);
        b.Tube({{0, mastTop - 0.01f, mastZ}, {0, 0.12f, -HULL_HALF + 0.005f}}, {0.002f}, Vec3::Right(), ROPE);
    }
    return mesh;
}

Mesh BuildWaterPlume() {
    Mesh mesh;
    MeshBuilder b(mesh);
    // Two foam arms in a V, fading toward their ends, over a faint churned
    // middle. Enough segments along the length for a shader to ripple it.
    const int segments = 8;
    const float y = 0.004f, length = ShipShape::PLUME_LENGTH, spread = ShipShape::PLUME_HALF_WIDTH;
    auto arm = [&](float side, float t, float offset) {
        float w = 0.012f + 0.035f * t;
        return Vec3{side * (spread * t + offset * w), y, -length * t};
    };
    for (int i = 0; i < segments; ++i) {
        const float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        Color foam0 = FOAM, foam1 = FOAM;
        foam0.a = Engine::Lerp(0.95f, 0.15f, t0);
        foam1.a = Engine::Lerp(0.95f, 0.15f, t1);
        Color foam = Color::Lerp(foam0, foam1, 0.5f);
        for (float side : {-1.0f, 1.0f})
            b.Quad(arm(side, t0, -0.5f), arm(side, t1, -0.5f), arm(side, t1, 0.5f), arm(side, t0, 0.5f), foam,
                   Vec3::Up());
        Color churn = FOAM;
        churn.a = Engine::Lerp(0.45f, 0.0f, (t0 + t1) * 0.5f);
        b.Quad(arm(-1, t0, 0.5f), arm(-1, t1, 0.5f), arm(1, t1, -0.5f), arm(1, t0, -0.5f), churn, Vec3::Up());
    }
    return mesh;
}

}  // namespace Orvik::Scenes::Art
