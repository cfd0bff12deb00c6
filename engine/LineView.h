#pragma once
// A polyline drawn as a ribbon (engine/RibbonView.h). Its colour runs from the
// start colour at the first point to the end colour at the last, by distance
// along the line.
//
// The points live in one array that keeps its storage: changing the count
// within what was reserved, or rewriting single points, never allocates, so
// a line that follows a moving object every frame costs no memory traffic.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/RibbonView.h"

namespace Engine {

class LineView final : public RibbonView {
public:
    LineView() : RibbonView(RenderViewKind::Line, 0.1f, Color::White(), Color::White()) {}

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

    // World space (the default): the points are where they are drawn.
    // Otherwise they are in the entity's local frame and move with it.
    bool WorldSpace() const { return worldSpace_; }
    void SetWorldSpace(bool worldSpace) { worldSpace_ = worldSpace; }

private:
    std::vector<Vec3> points_;
    bool worldSpace_ = true;
};

}  // namespace Engine
