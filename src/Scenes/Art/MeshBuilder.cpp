/*
 * Builds flat-coloured solids and sheets as single triangles on a mesh that the caller owns and
 * must keep alive while the builder is in use. Boxes, prisms, discs and tubes work out their
 * corners and an outward direction, then pass through Triangle, which drops slivers and settles
 * the winding. The builder keeps no state besides the mesh reference, so shapes can be added in
 * any order. The free functions at the end derive repeatable colour variations and directions from
 * a point or an angle.
 */
#include "Scenes/Art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Vec3;

namespace {
// Twice the area below which a triangle counts as a sliver: far below the
// smallest facet any art builds (a few millimetres on a tile one unit across).
constexpr float MIN_DOUBLE_AREA = 1e-7f;
// How far the back of a two-sided sheet sits behind its front.
constexpr float SHEET_GAP = 0.0015f;
}  // namespace

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 facing) {
    // The cross product's length is twice the triangle's area, and its direction is the side that
    // the given order faces.
    Vec3 n = Vec3::Cross(b - a, c - a);
    if (n.Length() < MIN_DOUBLE_AREA) return;
    // Only the sign counts, so `facing` may be rough and of any length. For a = (0,0,0), b =
    // (1,0,0), c = (0,0,1) the normal is (0,-1,0); facing up gives -1, and b and c change places.
    // A facing within the triangle's plane keeps the order as given.
    if (Vec3::Dot(n, facing) < 0) std::swap(b, c);
    mesh_.AddFlatTriangle(a, b, c, color);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec3 facing) {
    // Each half is wound and checked for area on its own, so a quad with two equal neighbouring
    // corners still yields one triangle.
    Triangle(a, b, c, color, facing);
    Triangle(a, c, d, color, facing);
}

void MeshBuilder::TwoSidedTriangle(Vec3 a, Vec3 b, Vec3 c, Color front, Color back, Vec3 facing) {
    Vec3 n = Vec3::Cross(b - a, c - a);
    if (n.Length() < MIN_DOUBLE_AREA) return;
    // The normal must point to the front before the gap is taken from it, or the back sheet would
    // land in front. The area check above also keeps Normalized from seeing a zero vector.
    if (Vec3::Dot(n, facing) < 0) n = -n;
    Vec3 gap = n.Normalized() * SHEET_GAP;
    Triangle(a, b, c, front, n);
    Triangle(a - gap, b - gap, c - gap, back, -n);
}

void MeshBuilder::TwoSidedQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color front, Color back, Vec3 facing) {
    TwoSidedTriangle(a, b, c, front, back, facing);
    TwoSidedTriangle(a, c, d, front, back, facing);
}

void MeshBuilder::Box(Vec3 min, Vec3 max, Color sides, Color top, bool bottom) {
    // The digits stand for x, y and z: 0 takes the value from `min`, 1 from `max`. Each `min`
    // value must not exceed its `max`, since the facings below are fixed and a swapped pair would
    // turn faces inward.
    const Vec3 p000{min.x, min.y, min.z}, p100{max.x, min.y, min.z}, p010{min.x, max.y, min.z},
        p110{max.x, max.y, min.z}, p001{min.x, min.y, max.z}, p101{max.x, min.y, max.z},
        p011{min.x, max.y, max.z}, p111{max.x, max.y, max.z};
    Quad(p010, p110, p111, p011, top, Vec3::Up());
    if (bottom) Quad(p000, p100, p101, p001, sides, -Vec3::Up());
    Quad(p000, p100, p110, p010, sides, -Vec3::Forward());
    Quad(p001, p101, p111, p011, sides, Vec3::Forward());
    Quad(p000, p001, p011, p010, sides, -Vec3::Right());
    Quad(p100, p101, p111, p110, sides, Vec3::Right());
}

void MeshBuilder::Prism(Vec3 base, int sides, float bottomRadius, float topRadius, float height, Color side,
                        Color top, float startDegrees, bool bottomCap) {
    const Vec3 up = Vec3::Up() * height;
    const Vec3 topCenter = base + up;
    for (int i = 0; i < sides; ++i) {
        // Radii are measured to the corners, not the faces. Four sides from 0 degrees put corners
        // at 0, 90, 180 and 270, with the first face looking toward 45; a start of 45 lines the
        // faces up with the axes.
        float a0 = startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = startDegrees + 360.0f * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 d0 = YawDirection(a0), d1 = YawDirection(a1);
        Vec3 b0 = base + d0 * bottomRadius, b1 = base + d1 * bottomRadius;
        Vec3 t0 = topCenter + d0 * topRadius, t1 = topCenter + d1 * topRadius;
        Vec3 out = YawDirection((a0 + a1) * 0.5f);
        if (topRadius > 0) {
            Quad(b0, b1, t1, t0, side, out);
            Triangle(topCenter, t0, t1, top, Vec3::Up());
        } else {
            // The small upward part decides the winding of a cone without height, whose normal is
            // vertical and has nothing along `out`.
            Triangle(b0, b1, topCenter, side, out + Vec3::Up() * 0.01f);
        }
        if (bottomCap) Triangle(base, b0, b1, side, -Vec3::Up());
    }
}

void MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, int sides, Color color, float startDegrees) {
    Vec3 n = normal.Normalized();
    // Two directions across the disc: any vector not along the normal will do.
    Vec3 helper = std::fabs(n.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    // With the normal straight up, u is +z and v is +x, so the angles run as yaw does. With the
    // normal along +z, the first corner lies toward +x instead.
    Vec3 u = Vec3::Cross(helper, n).Normalized();
    Vec3 v = Vec3::Cross(n, u);
    for (int i = 0; i < sides; ++i) {
        float a0 = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * Engine::DegToRad;
        float a1 = (startDegrees + 360.0f * static_cast<float>(i + 1) / static_cast<float>(sides)) * Engine::DegToRad;
        Vec3 p0 = center + (u * std::cos(a0) + v * std::sin(a0)) * radius;
        Vec3 p1 = center + (u * std::cos(a1) + v * std::sin(a1)) * radius;
        Triangle(center, p0, p1, color, n);
    }
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& halfWidths, Vec3 across,
                       Color color) {
    if (path.size() < 2) return;
    const Vec3 x = across.Normalized();
    std::vector<Vec3> corners;  // four per path point
    std::vector<Vec3> sideways; // the in-plane normal per path point
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Inner points use the line from the previous to the next point, the ends their single
        // neighbour. Neighbouring segments thus share four corners and bends close without gaps.
        // The path must not run along `across`, or the cross product below vanishes.
        Vec3 tangent = (path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]).Normalized();
        Vec3 n = Vec3::Cross(tangent, x).Normalized();
        // The last half width serves all further points, so one entry gives an even tube; the list
        // must not be empty.
        float h = halfWidths[std::min(i, halfWidths.size() - 1)];
        sideways.push_back(n);
        // The corners go round the square, so k and k + 1 share an edge and the caps can hand all
        // four to Quad in this order.
        corners.push_back(path[i] + x * h + n * h);
        corners.push_back(path[i] - x * h + n * h);
        corners.push_back(path[i] - x * h - n * h);
        corners.push_back(path[i] + x * h - n * h);
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
            std::size_t k1 = (k + 1) % 4;
            Vec3 a = corners[i * 4 + k], b = corners[i * 4 + k1];
            Vec3 c = corners[(i + 1) * 4 + k1], d = corners[(i + 1) * 4 + k];
            Vec3 mid = (path[i] + path[i + 1]) * 0.5f;
            // From the segment's middle to the face's centre, which points out of the tube
            // whichever way the path runs.
            Vec3 out = (a + b + c + d) * 0.25f - mid;
            Quad(a, b, c, d, color, out);
        }
    }
    auto cap = [&](std::size_t i, Vec3 facing) {
        Quad(corners[i * 4], corners[i * 4 + 1], corners[i * 4 + 2], corners[i * 4 + 3], color, facing);
    };
    cap(0, path[0] - path[1]);
    cap(path.size() - 1, path[path.size() - 1] - path[path.size() - 2]);
}

std::uint32_t HashPoint(Vec3 p, std::uint32_t salt) {
    // Quantised to a fifth of a millimetre: points built by the same arithmetic
    // land in the same cell, and the hash is the same on every machine.
    auto q = [](float v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 5000.0f))); };
    std::uint32_t h = salt * 0x9E3779B9u + 0x7F4A7C15u;
    // The axes are mixed in one after another, so points with swapped coordinates get different
    // values. Coordinates must stay within about 429,000 units for the scaled value to fit 32
    // bits.
    for (std::uint32_t v : {q(p.x), q(p.y), q(p.z)}) {
        h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
    }
    return h;
}

float Noise01(Vec3 p, std::uint32_t salt) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result stays below 1
    // instead of rounding up to it.
    return static_cast<float>(HashPoint(p, salt) >> 8) / static_cast<float>(1u << 24);
}

Color Vary(Color color, float amount, Vec3 p, std::uint32_t salt) {
    // Noise of 0.75 with an amount of 0.05 gives a factor of 1.025. One factor for all three
    // channels keeps the hue until a channel hits the clamp.
    float f = 1.0f + (Noise01(p, salt) * 2.0f - 1.0f) * amount;
    return {Engine::Clamp01(color.r * f), Engine::Clamp01(color.g * f), Engine::Clamp01(color.b * f), color.a};
}

Vec3 YawDirection(float degrees) {
    float r = degrees * Engine::DegToRad;
    return {std::sin(r), 0, std::cos(r)};
}

}  // namespace Orvik::Scenes::Art
