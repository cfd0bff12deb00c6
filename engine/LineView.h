#pragma once
// A polyline drawn as a flat ribbon of a fixed width that the backend turns
// to face the camera. Its colour runs from the start colour at the first point
// to the end colour at the last, by distance along the line.
//
// The points live in one array that keeps its storage: changing the count
// within what was reserved, or rewriting single points, never allocates, so
// a line that follows a moving object every frame costs no memory traffic.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/RenderView.h"

namespace Engine {

class LineView final : public RenderView {
public:
    LineView() : RenderView(RenderViewKind::Line) {}

    std::size_t PointCount() const { return points_.size(); }
    // New points (past the old count) start at the origin.
    void SetPointCount(std::size_t count) { points_.resize(count); }
    // Room for `count` points without allocating again.
    void Reserve(std::size_t count) { points_.reserve(count); }
    std::size_t Capacity() const { return points_.capacity(); }

    // Both throw std::out_of_range for an index at or past PointCount().
    Vec3 Point(std::size_t index) const;
    void SetPoint(std::size_t index, Vec3 point);
    // Count and points at once.
    void SetPoints(std::span<const Vec3> points) { points_.assign(points.begin(), points.end()); }
    std::span<const Vec3> Points() const { return points_; }

    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }

    // World space (the default): the points are where they are drawn.
    // Otherwise they are in the entity's local frame and move with it.
    bool WorldSpace() const { return worldSpace_; }
    void SetWorldSpace(bool worldSpace) { worldSpace_ = worldSpace; }

private:
    std::vector<Vec3> points_;
    float width_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool worldSpace_ = true;
};

}  // namespace Engine
