#include "engine/Shapes.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

// The interval of a ray inside a convex shape, in local units of the ray's
// parameter (which equal world distances, see IntersectRay).
struct Span {
    float enter = -Unlimited;
    float exit = Unlimited;
    Vec3 enterNormal;  // local, outward normal of the face the ray enters by
};

// Clips the span to the slab |dot(p - center, n)| <= halfWidth. False when the
// ray misses the slab altogether.
bool ClipToSlab(Span& span, Vec3 origin, Vec3 direction, Vec3 center, Vec3 n, float halfWidth) {
    halfWidth = std::fabs(halfWidth);
    float along = Vec3::Dot(direction, n);
    float offset = Vec3::Dot(origin - center, n);
    if (std::fabs(along) < 1e-12f) {
        // Parallel to the faces: inside the slab for the whole ray, or never.
        return std::fabs(offset) <= halfWidth;
    }
    float t1 = (-halfWidth - offset) / along;  // crossing the face at -n
    float t2 = (halfWidth - offset) / along;   // crossing the face at +n
    Vec3 n1 = -n;
    if (t1 > t2) {
        std::swap(t1, t2);
        n1 = n;
    }
    if (t1 > span.enter) {
        span.enter = t1;
        span.enterNormal = n1;
    }
    if (t2 < span.exit) span.exit = t2;
    return span.enter <= span.exit;
}

std::optional<Span> SpanOf(const HexPrismShape& hex, Vec3 origin, Vec3 direction) {
    // Three pairs of side faces, each at the apothem from the centre, and the
    // top and bottom caps.
    const float apothem = hex.radius * std::sqrt(3.0f) * 0.5f;
    const float c = 0.5f, s = std::sqrt(3.0f) * 0.5f;
    const Vec3 sideNormals[3] = {{1, 0, 0}, {c, 0, s}, {-c, 0, s}};
    Span span;
    for (Vec3 n : sideNormals)
        if (!ClipToSlab(span, origin, direction, hex.center, n, apothem)) return std::nullopt;
    if (!ClipToSlab(span, origin, direction, hex.center, Vec3::Up(), hex.height * 0.5f)) return std::nullopt;
    return span;
}

std::optional<Span> SpanOf(const BoxShape& box, Vec3 origin, Vec3 direction) {
    Span span;
    if (!ClipToSlab(span, origin, direction, box.center, Vec3::Right(), box.size.x * 0.5f)) return std::nullopt;
    if (!ClipToSlab(span, origin, direction, box.center, Vec3::Up(), box.size.y * 0.5f)) return std::nullopt;
    if (!ClipToSlab(span, origin, direction, box.center, Vec3::Forward(), box.size.z * 0.5f)) return std::nullopt;
    return span;
}

std::optional<Span> SpanOf(const SphereShape& sphere, Vec3 origin, Vec3 direction) {
    // |origin + t * direction - center|^2 = r^2, with a direction that the pose
    // may have stretched (so not unit length here).
    Vec3 rel = origin - sphere.center;
    float a = Vec3::Dot(direction, direction);
    float b = Vec3::Dot(rel, direction);
    float c = Vec3::Dot(rel, rel) - sphere.radius * sphere.radius;
    float disc = b * b - a * c;
    if (a <= 0 || disc < 0) return std::nullopt;
    float root = std::sqrt(disc);
    Span span;
    span.enter = (-b - root) / a;
    span.exit = (-b + root) / a;
    span.enterNormal = (origin + direction * span.enter - sphere.center).Normalized();
    return span;
}

}  // namespace

std::optional<ShapeHit> IntersectRay(const Shape& shape, const Matrix4& localToWorld, const Ray& ray,
                                     float maxDistance) {
    std::optional<Matrix4> worldToLocal = localToWorld.Inverse();
    if (!worldToLocal) return std::nullopt;
    return IntersectRayLocal(shape, *worldToLocal, ray, maxDistance);
}

std::optional<ShapeHit> IntersectRayLocal(const Shape& shape, const Matrix4& worldToLocal, const Ray& ray,
                                          float maxDistance) {
    Vec3 direction = ray.direction.Normalized();
    if (direction.SqrLength() == 0 || !(maxDistance >= 0)) return std::nullopt;

    // An affine map keeps the ray's parameter: the local point at t is the
    // image of the world point at t. So t found locally is the world distance.
    Vec3 localOrigin = worldToLocal.TransformPoint(ray.origin);
    Vec3 localDirection = worldToLocal.TransformDirection(direction);
    std::optional<Span> span = std::visit([&](const auto& s) { return SpanOf(s, localOrigin, localDirection); }, shape);
    if (!span || span->exit < 0 || span->enter > maxDistance) return std::nullopt;

    ShapeHit hit;
    if (span->enter <= 0) {
        hit.distance = 0;
        hit.point = ray.origin;
        hit.normal = -direction;
        return hit;
    }
    hit.distance = span->enter;
    hit.point = ray.origin + direction * span->enter;
    // Normals go to the world through the inverse transpose, so they stay
    // perpendicular to a face that a non-uniform scale has slanted.
    hit.normal = worldToLocal.Transposed().TransformDirection(span->enterNormal).Normalized();
    return hit;
}

}  // namespace Engine
