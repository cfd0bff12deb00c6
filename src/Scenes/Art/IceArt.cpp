#include "Scenes/Art/IceArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Scenes/Art/MeshBuilder.h"
#include "Scenes/Art/Palette.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Vec3;

namespace {

constexpr float TOP = 0.05f;     // over the sea's middle: clear of its swell
constexpr float BOTTOM = -0.06f;  // under it: the rim shows all round
constexpr float MOST_IN = 0.7f, MOST_OUT = 1.3f;
constexpr float FAR_SIDE_NARROWING = 0.75f;  // of the ring's width, straight up the board  // a floe's corners' radii, as shares of its size

// A floe's outline: `corners` points around its middle at radii of `radius`
// give or take 30 per cent, picked by the floe's seed.
std::vector<Vec3> Outline(Vec3 middle, float radius, int corners, std::uint32_t seed) {
    std::vector<Vec3> points;
    const float turn = 360.0f / static_cast<float>(corners);
    const float start = Noise01(middle, seed) * turn;
    for (int k = 0; k < corners; ++k) {
        const float r = radius * (MOST_IN + (MOST_OUT - MOST_IN) * Noise01(middle + Vec3(static_cast<float>(k), 0, 0), seed + 1));
        points.push_back(middle + YawDirection(start + turn * static_cast<float>(k)) * r);
    }
    return points;
}

}  // namespace

Engine::Mesh BuildIceFloes(const Palette& palette, const IceRing& ring, int count) {
    Engine::Mesh mesh;
    MeshBuilder b(mesh);
    const float band = std::max(0.0f, ring.outer - ring.inner);
    for (int i = 0; i < count; ++i) {
        const auto seed = static_cast<std::uint32_t>(i) * 7u + 101u;
        const Vec3 key(static_cast<float>(i), 0, 0);
        // Spread round the ring, each one off its share's middle a little.
        const float yaw = (static_cast<float>(i) + 0.8f * Noise01(key, seed)) * 360.0f / static_cast<float>(count);
        const float size = 0.25f + 0.7f * Noise01(key, seed + 2);
        const float reach = size * MOST_OUT;  // its outline's farthest corner
        // Up the board (toward the top of the screen, where the heads-up bar
        // lies over the far sea) the ring is narrower, so the floes there
        // show between the board and the bar.
        const Vec3 along = YawDirection(yaw);
        const float wide = band * (1.0f - FAR_SIDE_NARROWING * std::max(0.0f, along.z));
        const float distance = ring.inner + reach + std::max(0.0f, wide - 2 * reach) * Noise01(key, seed + 3);
        const Vec3 middle = ring.centre + along * distance;
        const std::vector<Vec3> rim = Outline(middle, size, 6 + static_cast<int>(Noise01(key, seed + 4) * 3), seed);
        const Color top = Vary(palette.ice, 0.04f, middle, seed), side = palette.iceEdge;
        const Vec3 up = Vec3::Up() * TOP, down = Vec3::Up() * BOTTOM;
        for (std::size_t k = 0; k < rim.size(); ++k) {
            const Vec3 a = rim[k], c = rim[(k + 1) % rim.size()];
            b.Triangle(middle + up, a + up, c + up, top, Vec3::Up());
            const Vec3 out = ((a + c) * 0.5f - middle).Normalized();
            b.Quad(a + up, c + up, c + down, a + down, side, out);
        }
    }
    return mesh;
}

}  // namespace Orvik::Scenes::Art
