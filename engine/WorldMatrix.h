#pragma once
// The full local-to-world matrix of a transform: every position, rotation and
// scale up the chain of parents, multiplied out. Unlike WorldScale() it is
// exact for a non-uniformly scaled parent under rotation (the shape shears),
// so colliders and meshes drawn with it sit exactly where the points of
// Transform::PointToWorld are.

#include <optional>

#include "engine/Matrix4.h"
#include "engine/Transform.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const Transform& transform);
// Its inverse, chained from the inverse of each pose; nothing when a scale on
// the way is zero (the shape is flat and has no inside).
std::optional<Matrix4> WorldToLocalMatrix(const Transform& transform);

}  // namespace Engine
