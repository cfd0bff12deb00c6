#pragma once
// Collision shapes and where a ray meets them.
//
// A shape is described in its owner's local frame; a pose matrix (any affine
// map: position, rotation, scale, even a parent's skew) places it in the world.
// The ray is carried into the local frame instead of the shape into the world,
// so a scaled sphere is an ellipsoid and a squashed prism stays exact.

#include <limits>
#include <optional>
#include <variant>

#include "engine/Math.h"
#include "engine/Matrix4.h"

namespace Engine {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct Ray {
    Vec3 origin;
    // Unit length, so that distances along the ray are world units.
    Vec3 direction = Vec3::Forward();
    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

// A pointy-top hexagonal prism standing upright: its hexagon lies in the x-z
// plane with corners at +z and -z and flat sides facing +x and -x, so a radius
// of 1 gives a tile √3 wide and 2 from point to point. Its sides face the
// directions 0°, 60°, ..., 300° from +x toward +z, where the neighbours lie.
struct HexPrismShape {
    Vec3 center;
    float radius = 1.0f;  // centre to corner
    float height = 1.0f;  // along y, centred on `center`
};

struct BoxShape {
    Vec3 center;
    Vec3 size = Vec3::One();
};

struct SphereShape {
    Vec3 center;
    float radius = 0.5f;
};

using Shape = std::variant<HexPrismShape, BoxShape, SphereShape>;

struct ShapeHit {
    float distance = 0;  // along the ray, world units
    Vec3 point;          // world space
    Vec3 normal;         // world space, unit, facing the ray's origin
};

// The first point where the ray enters the posed shape, no farther than
// maxDistance. A ray that starts inside the shape hits it at once (distance 0,
// at its origin): a trace point sunk into a tile still finds that tile.
// Nothing for a miss, a zero direction or a pose that squashes the shape flat.
std::optional<ShapeHit> IntersectRay(const Shape& shape, const Matrix4& localToWorld, const Ray& ray,
                                     float maxDistance = Unlimited);
// The same with the pose given by its inverse, the form the ray needs: for
// callers that have it at hand without inverting a matrix.
std::optional<ShapeHit> IntersectRayLocal(const Shape& shape, const Matrix4& worldToLocal, const Ray& ray,
                                          float maxDistance = Unlimited);

}  // namespace Engine
