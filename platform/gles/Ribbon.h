#pragma once
// Lines drawn as flat ribbons that face the camera: each point of the line
// becomes two vertices, half the width to either side, across both the line
// and the direction to the camera. The ribbon is drawn as a triangle strip
// with culling off, so its winding does not matter.

#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/RenderList.h"

namespace Engine::Gles {

struct RibbonVertex {
    Vec3 position;
    Color color;
};

// Two vertices per point, in strip order (left, right, left, right, ...).
// Points that repeat the previous one are skipped (they have no direction);
// fewer than two distinct points make no ribbon. The side turns smoothly with
// the line; where the line runs straight at the camera (no side to speak of)
// the previous point's side is kept.
std::vector<RibbonVertex> BuildRibbon(std::span<const RibbonPoint> points, Vec3 cameraPosition);

}  // namespace Engine::Gles
