/*
 * Builds the sea as one square mesh in two passes: the first fills a grid of points raised by
 * noise, the second splits each cell into two triangles. The triangles take their corners from
 * that grid, and each gets one colour from its midpoint.
 */
#include "Scenes/Art/SeaArt.h"

#include <algorithm>
#include <vector>

#include "Scenes/Art/MeshBuilder.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Mesh;
using Engine::Vec3;

Mesh BuildSea(const SeaColors& colors, SeaOptions options) {
    Mesh mesh;
    MeshBuilder b(mesh);
    // Zero or negative cells become one, so the step below never divides by zero.
    const int n = std::max(1, options.cells);
    const float step = options.size / static_cast<float>(n), half = options.size * 0.5f;
    // Grid heights first, so that neighbouring facets share their corners.
    std::vector<Vec3> grid(static_cast<std::size_t>((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = -half + step * static_cast<float>(i), z = -half + step * static_cast<float>(j);
            const float y = (Noise01({x, 0, z}, 70) * 2 - 1) * options.swell;
            grid[static_cast<std::size_t>(j * (n + 1) + i)] = {x, y, z};
        }
    // Must match the index used in the fill: with 64 cells a row holds 65 points, so at(2, 1) is
    // element 67.
    auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(j * (n + 1) + i)]; };
    auto shade = [&](Vec3 a, Vec3 c, Vec3 d) {
        const Vec3 mid = (a + c + d) / 3.0f;
        // Height -swell gives 0, y = 0 gives 0.5, +swell gives 1; without swell the division is
        // skipped.
        const float crest = options.swell > 0 ? Engine::Clamp01(0.5f + mid.y / (2 * options.swell)) : 0.5f;
        return Vary(Color::Lerp(colors.deep, colors.shallow, 0.3f + 0.4f * crest), colors.variation, mid, 71);
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const Vec3 p00 = at(i, j), p10 = at(i + 1, j), p01 = at(i, j + 1), p11 = at(i + 1, j + 1);
            // Alternate the diagonal for a woven look instead of parallel streaks.
            if ((i + j) % 2 == 0) {
                b.Triangle(p00, p10, p11, shade(p00, p10, p11), Vec3::Up());
                b.Triangle(p00, p11, p01, shade(p00, p11, p01), Vec3::Up());
            } else {
                // Odd cells split from p10 to p01, even ones from p00 to p11.
                b.Triangle(p00, p10, p01, shade(p00, p10, p01), Vec3::Up());
                b.Triangle(p10, p11, p01, shade(p10, p11, p01), Vec3::Up());
            }
        }
    return mesh;
}

}  // namespace Orvik::Scenes::Art
