#include "Scenes/Art/TileArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Game/Core/Transitions.h"
#include "Scenes/Art/MeshBuilder.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Mesh;
using Engine::Vec2;
using Engine::Vec3;
using Game::Core::Transition;
using Game::Core::Transitions;
using Levels::TileTemplateData;

namespace {

constexpr float PI = Engine::Pi;
constexpr float TWO_PI = 2 * Engine::Pi;
constexpr float SIXTH = Engine::Pi / 3;  // 60 degrees
constexpr float COS30 = 0.8660254f;      // apothem of a hex of circumradius 1
constexpr float FAR = 1e4f;              // "the channel runs on for ever" along its axis
constexpr float MAX_SPOKE_STEP = 6.0f * Engine::DegToRad;
constexpr float SIDE_BAND = 0.035f;       // turf or sand edge on the island's side faces
constexpr float QUAY_DROP = 0.03f;        // a quay's top below the grass
constexpr float QUAY_HALF_ANGLE = 50.0f * Engine::DegToRad;
constexpr float CONTENT_CLEARANCE = 0.32f;  // decorations keep this far from a content's anchor

// Board-plane angles in this file run counterclockwise from +x seen from above
// (the order of the sides), unlike yaw.
Vec3 Dir(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

float Wrap(float a) {
    a = std::fmod(a + PI, TWO_PI);
    if (a < 0) a += TWO_PI;
    return a - PI;
}

// The distance from the centre to a hex's boundary along an angle.
float HexReach(float angle, float circumradius) {
    float nearestSide = std::round(angle / SIXTH) * SIXTH;
    return circumradius * COS30 / std::cos(angle - nearestSide);
}

// A region around the tile's centre made of straight channels (capsules from
// the centre outward) and a round basin. Every ray from the centre leaves it
// exactly once, which lets the island be built spoke by spoke.
struct Outline {
    std::vector<float> channels;  // axis angles
    float halfWidth = 0;
    float basin = 0;  // never below halfWidth

    // How far the region reaches along a ray (unclipped; FAR along an axis).
    float Reach(float angle) const {
        float r = basin;
        for (float axis : channels) {
            float d = Wrap(angle - axis);
            if (std::fabs(d) >= PI / 2) continue;
            float s = std::fabs(std::sin(d));
            r = std::max(r, s * FAR < halfWidth ? FAR : halfWidth / s);
        }
        return r;
    }

    // Signed distance from a board point (x, z) to the region; negative inside.
    float Distance(Vec2 p) const {
        float d = p.Length() - basin;
        for (float axis : channels) {
            Vec2 u{std::cos(axis), std::sin(axis)};
            float along = Vec2::Dot(p, u);
            float across = std::fabs(p.x * u.y - p.y * u.x);
            d = std::min(d, (along < 0 ? p.Length() : across) - halfWidth);
        }
        return d;
    }

    // The angles where the region's boundary turns a corner or leaves the rim
    // hex (apothem `rimApothem`): spokes there keep every corner exact.
    void AddCorners(std::vector<float>& angles, float rimApothem) const {
        for (std::size_t i = 0; i < channels.size(); ++i) {
            float axis = channels[i];
            angles.push_back(axis);
            if (halfWidth < basin) {
                float a = std::asin(halfWidth / basin);
                angles.push_back(axis + a);
                angles.push_back(axis - a);
            }
            float m = std::atan(halfWidth / rimApothem);
            angles.push_back(axis + m);
            angles.push_back(axis - m);
            for (std::size_t j = i + 1; j < channels.size(); ++j) {
                float mid = axis + Wrap(channels[j] - axis) * 0.5f;
                angles.push_back(mid);
                angles.push_back(mid + PI);
            }
        }
    }
};

// One ray of the island from the centre to its rim, with the radii where the
// surface changes: deep water, waterline, back of the sand strip, top of the
// grass bank, rim. Each radius has its height; radii past the rim are cut
// back to it, with the height the surface has there.
struct Spoke {
    float angle = 0;
    Vec3 dir;
    float deep = 0, water = 0, sand = 0, bank = 0, rim = 0;
    float quayHeight = 0;  // top of the quay wall at the waterline (= water height without one)
    float sandHeight = 0, bankHeight = 0, rimHeight = 0;
    bool quay = false;
};

struct TileLayout {
    std::vector<float> channels;
    float waterHeight = TileTemplateData::WATER_HEIGHT;
    float landHeight = TileTemplateData::LAND_HEIGHT;
    Outline deep, water, sand, bank;
    bool hasQuay = false;
    float quayAngle = 0;
    bool hasPier = false;
    Vec3 pierOrigin;  // the waiting ship's anchor
    Vec3 pierForward, pierLeft;
};

TileLayout Layout(const TileTemplateData& tile) {
    TileLayout layout;
    const auto& sides = Transitions::AllTransitions();
    Transitions open = tile.OriginTransitions();
    for (std::size_t k = 0; k < sides.size(); ++k)
        if (open.Has(sides[k])) layout.channels.push_back(static_cast<float>(k) * SIXTH);
    for (const auto& point : tile.points) {
        if (point.transition == Transition::Center) continue;
        layout.waterHeight = point.position.y;
        break;
    }
    const float w = TileShape::CHANNEL_HALF_WIDTH;
    // A dead end widens into a pond and a junction into a basin that rounds
    // its corners; a straight run stays straight.
    const bool straight = layout.channels.size() == 2 && std::fabs(std::fabs(Wrap(layout.channels[1] - layout.channels[0])) - PI) < 1e-3f;
    const float basin = layout.channels.size() == 1 ? TileShape::POND_RADIUS : (straight ? w : TileShape::BASIN_RADIUS);
    layout.water = {layout.channels, w, basin};
    layout.deep = {layout.channels, w - TileShape::SHALLOW_WIDTH, basin - TileShape::SHALLOW_WIDTH};
    layout.sand = {layout.channels, w + TileShape::SAND_WIDTH, basin + TileShape::SAND_WIDTH};
    layout.bank = {layout.channels, w + TileShape::BEACH_WIDTH, basin + TileShape::BEACH_WIDTH};
    // A tile with no channel at all still gets its basin: a little lake.

    if (const auto* castle = tile.GetPlacement(Game::TileContentType::Castle)) {
        layout.hasQuay = true;
        layout.quayAngle = std::atan2(castle->position.z, castle->position.x);
    }
    if (const auto* ship = tile.GetPlacement(Game::TileContentType::Drakkar)) {
        layout.hasPier = true;
        layout.pierOrigin = ship->position;
        layout.pierForward = YawDirection(ship->yaw);
        Vec3 right = Vec3::Cross(Vec3::Up(), layout.pierForward);
        layout.pierLeft = -right;
    }
    return layout;
}

std::vector<float> SpokeAngles(const TileLayout& layout) {
    const float rimApothem = TileShape::ISLAND_RADIUS * COS30;
    std::vector<float> angles;
    for (int k = 0; k < 6; ++k) {
        angles.push_back(static_cast<float>(k) * SIXTH);           // edge middles
        angles.push_back(static_cast<float>(k) * SIXTH + SIXTH / 2);  // hex corners
    }
    layout.deep.AddCorners(angles, rimApothem);
    layout.water.AddCorners(angles, rimApothem);
    layout.sand.AddCorners(angles, rimApothem);
    layout.bank.AddCorners(angles, rimApothem);
    if (layout.hasQuay) {
        angles.push_back(layout.quayAngle + QUAY_HALF_ANGLE);
        angles.push_back(layout.quayAngle - QUAY_HALF_ANGLE);
    }
    for (float& a : angles) {
        a = std::fmod(a, TWO_PI);
        if (a < 0) a += TWO_PI;
    }
    std::sort(angles.begin(), angles.end());
    std::vector<float> unique;
    for (float a : angles)
        if (unique.empty() || a - unique.back() > 1e-4f) unique.push_back(a);
    if (unique.size() > 1 && unique.front() + TWO_PI - unique.back() <= 1e-4f) unique.pop_back();
    // Fill long stretches so round shapes (basins, ponds) come out round enough.
    std::vector<float> spokes;
    for (std::size_t i = 0; i < unique.size(); ++i) {
        float a = unique[i];
        float b = i + 1 < unique.size() ? unique[i + 1] : unique.front() + TWO_PI;
        int steps = std::max(1, static_cast<int>(std::ceil((b - a) / MAX_SPOKE_STEP)));
        for (int s = 0; s < steps; ++s) spokes.push_back(a + (b - a) * static_cast<float>(s) / static_cast<float>(steps));
    }
    return spokes;
}

Spoke MakeSpoke(const TileLayout& layout, float angle) {
    Spoke s;
    s.angle = angle;
    s.dir = Dir(angle);
    s.rim = HexReach(angle, TileShape::ISLAND_RADIUS);
    const float wd = layout.deep.Reach(angle), ww = layout.water.Reach(angle);
    const float ws = layout.sand.Reach(angle), wb = layout.bank.Reach(angle);
    s.deep = std::min(wd, s.rim);
    s.water = std::min(ww, s.rim);
    s.sand = std::min(ws, s.rim);
    s.bank = std::min(wb, s.rim);
    s.quay = layout.hasQuay && std::fabs(Wrap(angle - layout.quayAngle)) <= QUAY_HALF_ANGLE + 1e-4f;
    // A gently rising strip of sand, then a short steep bank up to the grass.
    // A quay replaces the sand by flat paving just below the grass.
    const float hw = layout.waterHeight, hl = layout.landHeight;
    const float sandFrom = s.quay ? hl - QUAY_DROP : hw;
    const float sandTo = s.quay ? hl - QUAY_DROP : hw + TileShape::SAND_RISE;
    auto heightAt = [&](float r) {
        if (r <= ww) return hw;
        if (r <= ws) return Engine::Lerp(sandFrom, sandTo, (r - ww) / (ws - ww));
        if (r <= wb) return Engine::Lerp(sandTo, hl, (r - ws) / (wb - ws));
        return hl;
    };
    s.quayHeight = ww < s.rim ? sandFrom : hw;
    s.sandHeight = ws < s.rim ? sandTo : heightAt(s.rim);
    s.bankHeight = wb < s.rim ? hl : heightAt(s.rim);
    s.rimHeight = ww < s.rim ? heightAt(s.rim) : hw;
    return s;
}

Vec3 At(const Spoke& s, float r, float y) { return {s.dir.x * r, y, s.dir.z * r}; }

// Each facet of a surface gets its own slight shade: the low-poly sparkle.
void Facet(MeshBuilder& b, Vec3 p0, Vec3 p1, Vec3 p2, Color color, float vary, Vec3 facing) {
    b.Triangle(p0, p1, p2, Vary(color, vary, (p0 + p1 + p2) / 3.0f, 11), facing);
}
void FacetQuad(MeshBuilder& b, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Color color, float vary, Vec3 facing) {
    Facet(b, p0, p1, p2, color, vary, facing);
    Facet(b, p0, p2, p3, color, vary, facing);
}

void BuildIsland(MeshBuilder& b, const TileLayout& layout, const Palette& palette) {
    const std::vector<float> angles = SpokeAngles(layout);
    std::vector<Spoke> spokes;
    for (float a : angles) spokes.push_back(MakeSpoke(layout, a));

    const float hw = layout.waterHeight, hl = layout.landHeight;
    const Vec3 centre{0, hw, 0};
    const Color quayStone = Color::Lerp(palette.rock, Color::White(), 0.3f);
    const Color quayWall = Color::Lerp(palette.rock, Color::White(), 0.1f);
    const Color bankGrass = Color::Lerp(palette.grass, palette.grassDark, 0.55f);
    for (std::size_t i = 0; i < spokes.size(); ++i) {
        const Spoke& s0 = spokes[i];
        const Spoke& s1 = spokes[(i + 1) % spokes.size()];
        const Vec3 out = (s0.dir + s1.dir).Normalized();
        const Vec3 up = Vec3::Up();
        // Water: deep middle, light rim.
        b.Triangle(centre, At(s0, s0.deep, hw), At(s1, s1.deep, hw), palette.water, up);
        b.Quad(At(s0, s0.deep, hw), At(s1, s1.deep, hw), At(s1, s1.water, hw), At(s0, s0.water, hw),
               palette.waterShallow, up);
        // The quay's stone face stands at the waterline and looks over the
        // water; its blocks take turns in shade from spoke to spoke.
        const bool paved = s0.quay && s1.quay;
        if (s0.quay || s1.quay)
            b.Quad(At(s0, s0.water, hw), At(s1, s1.water, hw), At(s1, s1.water, s1.quayHeight),
                   At(s0, s0.water, s0.quayHeight), i % 2 == 0 ? quayWall : quayWall * 0.9f, -out);
        // Sand (or paving), the bank, then grass out to the rim.
        b.Quad(At(s0, s0.water, s0.quayHeight), At(s1, s1.water, s1.quayHeight), At(s1, s1.sand, s1.sandHeight),
               At(s0, s0.sand, s0.sandHeight), paved ? quayStone : palette.sand, up);
        b.Quad(At(s0, s0.sand, s0.sandHeight), At(s1, s1.sand, s1.sandHeight), At(s1, s1.bank, s1.bankHeight),
               At(s0, s0.bank, s0.bankHeight), paved ? quayWall : bankGrass, up);
        b.Quad(At(s0, s0.bank, s0.bankHeight), At(s1, s1.bank, s1.bankHeight), At(s1, s1.rim, s1.rimHeight),
               At(s0, s0.rim, s0.rimHeight), palette.grass, up);
        // The island's side: a turf (or sand) band over earth, down to the base.
        const float top0 = s0.rimHeight, top1 = s1.rimHeight;
        if (top0 <= hw + 1e-4f && top1 <= hw + 1e-4f) {
            b.Quad(At(s0, s0.rim, top0), At(s1, s1.rim, top1), At(s1, s1.rim, 0), At(s0, s0.rim, 0), palette.waterDeep,
                   out);
            continue;
        }
        const bool turf = top0 >= hl - 1e-4f && top1 >= hl - 1e-4f;
        const float band0 = std::max(0.0f, top0 - SIDE_BAND), band1 = std::max(0.0f, top1 - SIDE_BAND);
        b.Quad(At(s0, s0.rim, top0), At(s1, s1.rim, top1), At(s1, s1.rim, band1), At(s0, s0.rim, band0),
               turf ? palette.grassDark : palette.sand * 0.9f, out);
        FacetQuad(b, At(s0, s0.rim, band0), At(s1, s1.rim, band1), At(s1, s1.rim, 0), At(s0, s0.rim, 0), palette.earth,
                  0.05f, out);
    }
}

// Where a channel leaves the island, its water runs on across the gap between
// the island's rim and the hex edge, so that it meets the neighbour's water at
// the exact middle of the shared edge.
void BuildChannelMouths(MeshBuilder& b, const TileLayout& layout, const Palette& palette) {
    const float hw = layout.waterHeight;
    const float w = TileShape::CHANNEL_HALF_WIDTH, inner = w - TileShape::SHALLOW_WIDTH;
    const float from = TileShape::ISLAND_RADIUS * COS30 - 0.002f, to = COS30;
    for (float axis : layout.channels) {
        const Vec3 u = Dir(axis), v = Dir(axis + PI / 2);
        auto p = [&](float along, float across, float y) { return u * along + v * across + Vec3::Up() * y; };
        const float lanes[4] = {-w, -inner, inner, w};
        for (int k = 0; k < 3; ++k)
            b.Quad(p(from, lanes[k], hw), p(to, lanes[k], hw), p(to, lanes[k + 1], hw), p(from, lanes[k + 1], hw),
                   k == 1 ? palette.water : palette.waterShallow, Vec3::Up());
        b.Quad(p(from, -w, hw), p(to, -w, hw), p(to, -w, 0), p(from, -w, 0), palette.waterDeep, -v);
        b.Quad(p(from, w, hw), p(to, w, hw), p(to, w, 0), p(from, w, 0), palette.waterDeep, v);
        b.Quad(p(to, -w, hw), p(to, w, hw), p(to, w, 0), p(to, -w, 0), palette.waterDeep, u);
    }
}

// The start tile's wooden pier along the waiting ship's left side, behind its
// middle, reaching out from the bank over the beach.
void BuildPier(MeshBuilder& b, const TileLayout& layout) {
    const Color plank = Color::Hex(0xB98A5A), plankDark = Color::Hex(0x9A7048), post = Color::Hex(0x6E4C30);
    const float w = TileShape::CHANNEL_HALF_WIDTH;
    const float deck = layout.waterHeight + 0.04f;
    const Vec3 f = layout.pierForward, l = layout.pierLeft;
    auto p = [&](float along, float across, float y) {
        Vec3 q = layout.pierOrigin + f * along + l * across;
        return Vec3{q.x, y, q.z};
    };
    const float start = -0.46f, end = -0.14f, nearSide = w - 0.015f, farSide = w + 0.085f;
    const int planks = 8;
    const float pitch = (end - start) / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        float a0 = start + pitch * static_cast<float>(i) + 0.003f, a1 = a0 + pitch - 0.006f;
        Color c = i % 2 == 0 ? plank : plankDark;
        Vec3 c00 = p(a0, nearSide, deck), c10 = p(a1, nearSide, deck), c11 = p(a1, farSide, deck),
             c01 = p(a0, farSide, deck);
        const Vec3 down{0, -0.012f, 0};
        b.Quad(c00, c10, c11, c01, c, Vec3::Up());
        b.Quad(c00, c10, c10 + down, c00 + down, c * 0.8f, -l);
        b.Quad(c00, c01, c01 + down, c00 + down, c * 0.8f, -f);
        b.Quad(c10, c11, c11 + down, c10 + down, c * 0.8f, f);
    }
    for (float along : {start + 0.015f, (start + end) * 0.5f, end - 0.015f}) {
        Vec3 base = p(along, nearSide + 0.008f, layout.waterHeight - 0.01f);
        b.Prism(base, 4, 0.011f, 0.011f, deck + 0.03f - base.y, post, post * 1.2f, 45.0f);
    }
}

// Decorations where the island has room: small pines, rocks and bushes.
void BuildDecorations(MeshBuilder& b, const TileLayout& layout, const TileTemplateData& tile, const Palette& palette) {
    std::uint32_t salt = 0;
    for (float axis : layout.channels) salt = salt * 7u + static_cast<std::uint32_t>(std::lround(axis * 10) + 1);
    if (layout.hasQuay) salt += 101;
    if (layout.hasPier) salt += 211;

    const float rimApothem = TileShape::ISLAND_RADIUS * COS30;
    std::vector<Vec2> placed;
    const int maxCount = 3;
    for (int ring = 0; ring < 3 && static_cast<int>(placed.size()) < maxCount; ++ring) {
        const float radius = 0.42f + 0.15f * static_cast<float>(ring);
        for (int step = 0; step < 18 && static_cast<int>(placed.size()) < maxCount; ++step) {
            const float angle = (static_cast<float>(step) * 20.0f + static_cast<float>(ring) * 10.0f) * Engine::DegToRad;
            const Vec2 p{radius * std::cos(angle), radius * std::sin(angle)};
            const Vec3 key{p.x, static_cast<float>(salt % 997), p.y};
            if (Noise01(key, 1) > 0.4f) continue;
            if (layout.water.Distance(p) < TileShape::BEACH_WIDTH + 0.07f) continue;
            float rimGap = rimApothem;
            for (int k = 0; k < 6; ++k) {
                Vec3 n = Dir(static_cast<float>(k) * SIXTH);
                rimGap = std::min(rimGap, rimApothem - (p.x * n.x + p.y * n.z));
            }
            if (rimGap < 0.08f) continue;
            bool clear = true;
            for (const auto& placement : tile.contentPlacements)
                if (Vec2::Distance(p, {placement.position.x, placement.position.z}) < CONTENT_CLEARANCE) clear = false;
            for (const Vec2& q : placed)
                if (Vec2::Distance(p, q) < 0.2f) clear = false;
            if (!clear) continue;
            placed.push_back(p);

            const Vec3 base{p.x, layout.landHeight, p.y};
            const float kind = Noise01(key, 2), size = 0.8f + 0.4f * Noise01(key, 3), turn = 360.0f * Noise01(key, 4);
            const bool snowy = Noise01(key, 5) < palette.snowCover;
            if (kind < 0.6f) {
                b.Prism(base, 5, 0.013f * size, 0.011f * size, 0.045f * size, palette.earth * 0.8f, palette.earth, turn);
                const float tiers[3][3] = {{0.03f, 0.06f, 0.085f}, {0.075f, 0.046f, 0.075f}, {0.12f, 0.03f, 0.06f}};
                for (int t = 0; t < 3; ++t) {
                    Color c = snowy && t == 2 ? palette.snow : Vary(palette.foliage, 0.08f, base, 20 + t);
                    b.Prism(base + Vec3::Up() * (tiers[t][0] * size), 6, tiers[t][1] * size, 0, tiers[t][2] * size, c, c,
                            turn + 30.0f * static_cast<float>(t), true);
                }
            } else if (kind < 0.85f) {
                Color c = Vary(palette.rock, 0.1f, base, 30);
                b.Prism(base - Vec3::Up() * 0.01f, 5, 0.055f * size, 0.032f * size, 0.05f * size, c,
                        snowy ? palette.snow : c * 1.12f, turn);
            } else {
                Color c = Vary(palette.grassDark, 0.08f, base, 40);
                b.Prism(base, 7, 0.045f * size, 0.03f * size, 0.035f * size, c, c * 1.1f, turn);
                b.Prism(base + Vec3::Up() * (0.035f * size), 7, 0.03f * size, 0, 0.02f * size, c * 1.1f, c, turn);
            }
        }
    }
}

}  // namespace

Mesh BuildTile(const TileTemplateData& tile, const Palette& palette) {
    Mesh mesh;
    MeshBuilder b(mesh);
    const TileLayout layout = Layout(tile);
    BuildIsland(b, layout, palette);
    BuildChannelMouths(b, layout, palette);
    if (layout.hasPier) BuildPier(b, layout);
    BuildDecorations(b, layout, tile, palette);
    return mesh;
}

Mesh BuildHexBase(const Palette& palette) {
    Mesh mesh;
    MeshBuilder b(mesh);
    const float depth = TileShape::BASE_DEPTH, earthBand = 0.12f;
    const Color top = palette.earth * 0.7f;
    auto corner = [](int k, float radius, float y) {
        Vec3 d = Dir(static_cast<float>(k) * SIXTH + SIXTH / 2);
        return Vec3{d.x * radius, y, d.z * radius};
    };
    for (int k = 0; k < 6; ++k) {
        const Vec3 out = Dir(static_cast<float>(k) * SIXTH + SIXTH);
        b.Triangle({0, 0, 0}, corner(k, 1.0f, 0), corner(k + 1, 1.0f, 0), top, Vec3::Up());
        // Each side face in two columns and two bands: earth over rock, tapering a little.
        const float radii[3] = {1.0f, 0.99f, 0.94f};
        const float heights[3] = {0, -earthBand, -depth};
        for (int band = 0; band < 2; ++band) {
            Vec3 a0 = corner(k, radii[band], heights[band]), a1 = corner(k + 1, radii[band], heights[band]);
            Vec3 c0 = corner(k, radii[band + 1], heights[band + 1]), c1 = corner(k + 1, radii[band + 1], heights[band + 1]);
            Vec3 am = (a0 + a1) * 0.5f, cm = (c0 + c1) * 0.5f;
            Color c = band == 0 ? palette.earth : palette.rock;
            FacetQuad(b, a0, am, cm, c0, c, 0.07f, out);
            FacetQuad(b, am, a1, c1, cm, c, 0.07f, out);
        }
        // A collar of foam where the base stands in the sea. Under a board the
        // collars of neighbours hide inside each other's rock; only the
        // board's outer shore shows them.
        const float y = TileShape::SEA_LEVEL + 0.012f;
        const float at = Engine::Lerp(radii[1], radii[2], (-y - earthBand) / (depth - earthBand)) - 0.005f;
        b.Quad(corner(k, at, y), corner(k + 1, at, y), corner(k + 1, at + 0.07f, y), corner(k, at + 0.07f, y),
               palette.foam, Vec3::Up());
    }
    return mesh;
}

Mesh BuildHexWall(const Palette& palette) {
    Mesh mesh;
    MeshBuilder b(mesh);
    // Corners at 210, 270 and 330 degrees bound the two lower sides. The cliff
    // is a grid of columns along them and bands down to the sea floor; inner
    // columns bulge out by a fixed pattern. The end columns lean straight down
    // the board (-z) by an amount that depends on the height alone, so the
    // 330-degree end of one wall is the 210-degree end of its right-hand
    // neighbour's and the two meet without a gap.
    const int perSide = 3;
    const float rows[5] = {0.0f, -0.22f, -0.5f, -0.85f, -TileShape::WALL_DEPTH};
    const Color bands[4] = {palette.earth, palette.rock, palette.rockDark, palette.rock * 0.85f};
    std::vector<Vec3> columns;  // points on the hex outline, from 210 to 330 degrees
    std::vector<Vec3> normals;
    for (int side = 0; side < 2; ++side) {
        const float a0 = (210.0f + 60.0f * static_cast<float>(side)) * Engine::DegToRad;
        const float a1 = a0 + SIXTH;
        const Vec3 p0 = Dir(a0), p1 = Dir(a1);
        const Vec3 n = Dir((a0 + a1) * 0.5f);
        for (int i = side == 0 ? 0 : 1; i <= perSide; ++i) {
            columns.push_back(Vec3::Lerp(p0, p1, static_cast<float>(i) / perSide));
            const bool end = (side == 0 && i == 0) || (side == 1 && i == perSide);
            normals.push_back(end || (side == 0 && i == perSide) ? Dir(270.0f * Engine::DegToRad) : n);
        }
    }
    auto point = [&](std::size_t column, int row) {
        const bool end = column == 0 || column + 1 == columns.size();
        float bulge = 0.012f + 0.02f * static_cast<float>(row) / 4.0f;
        if (!end) bulge += 0.035f * Noise01(columns[column] + Vec3::Up() * rows[row], 50);
        else bulge *= 0.5f;
        if (row == 0) bulge = end ? 0.004f : 0.012f;
        Vec3 p = columns[column] + normals[column] * bulge;
        return Vec3{p.x, rows[row], p.z};
    };
    for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
        const Vec3 out = (normals[c] + normals[c + 1]).Normalized();
        for (int r = 0; r < 4; ++r) {
            FacetQuad(b, point(c, r), point(c + 1, r), point(c + 1, r + 1), point(c, r + 1), bands[r], 0.08f, out);
        }
    }
    // A narrow lip of turf on top hides the seam between the wall and the base.
    for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
        Vec3 a = point(c, 0), d = point(c + 1, 0);
        Vec3 bIn{columns[c].x, 0, columns[c].z}, cIn{columns[c + 1].x, 0, columns[c + 1].z};
        b.Quad(bIn, cIn, d, a, palette.earth * 0.7f, Vec3::Up());
    }
    return mesh;
}

}  // namespace Orvik::Scenes::Art
