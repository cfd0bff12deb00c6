/*
 * Bounds-checked access to single points of a line; reads and writes share one check.
 */
#include "engine/LineView.h"

#include <stdexcept>
#include <string>

namespace Engine {

namespace {
// Valid indices run from 0 to count - 1: with 3 points index 3 throws, and an empty line rejects
// every index.
void CheckIndex(std::size_t index, std::size_t count, const char* what) {
    if (index >= count)
        throw std::out_of_range(std::string(what) + ": point " + std::to_string(index) + " of a line with " +
                                std::to_string(count) + " points");
}
}  // namespace

Vec3 LineView::Point(std::size_t index) const {
    CheckIndex(index, points_.size(), "LineView::Point");
    return points_[index];
}

void LineView::SetPoint(std::size_t index, Vec3 point) {
    CheckIndex(index, points_.size(), "LineView::SetPoint");
    points_[index] = point;
}

}  // namespace Engine
