/*
 * Widens a line into a triangle strip that faces the camera. It first drops points that coincide,
 * then derives a direction and a sideways vector at each remaining point and emits a vertex on
 * either side.
 */
#include "platform/gles/Ribbon.h"

namespace Engine::Gles {

namespace {

constexpr float EPSILON = 1e-6f;

// Some direction square to `d`, for when nothing better is known.
Vec3 AnyPerpendicular(Vec3 d) {
    // An axis almost parallel to the direction would give a cross product near zero, so a steep
    // direction is crossed with the right axis instead.
    Vec3 axis = std::fabs(d.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    return Vec3::Cross(d, axis).Normalized();
}

}  // namespace

std::vector<RibbonVertex> BuildRibbon(std::span<const RibbonPoint> input, Vec3 cameraPosition) {
    std::vector<RibbonPoint> points;
    points.reserve(input.size());
    for (const RibbonPoint& p : input) {
        // The distance is measured from the last point kept, so many tiny steps still yield a
        // point once they add up.
        if (!points.empty() && (p.position - points.back().position).SqrLength() < EPSILON * EPSILON) continue;
        points.push_back(p);
    }
    std::vector<RibbonVertex> out;
    if (points.size() < 2) return out;
    out.reserve(points.size() * 2);

    Vec3 previousSide;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from its two neighbours; an end point has one
        // neighbour and stands in for the other itself.
        Vec3 before = points[i == 0 ? 0 : i - 1].position;
        Vec3 after = points[i + 1 < points.size() ? i + 1 : i].position;
        Vec3 along = (after - before).Normalized();
        Vec3 toCamera = (cameraPosition - points[i].position).Normalized();
        Vec3 side = Vec3::Cross(along, toCamera);
        if (side.SqrLength() < EPSILON) {
            side = i == 0 ? AnyPerpendicular(along) : previousSide;
        } else {
            side = side.Normalized();
        }
        previousSide = side;

        // A width of 2 puts the vertices 1 to either side of the point.
        Vec3 half = side * (points[i].width * 0.5f);
        out.push_back({points[i].position - half, points[i].color});
        out.push_back({points[i].position + half, points[i].color});
    }
    return out;
}

}  // namespace Engine::Gles
