#include "engine/CameraView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
float EffectiveVerticalFov(const CameraLens& lens, float aspect) {
    if (lens.minHorizontalFov <= 0.0f) return lens.verticalFov;
    float tanHalfHorizontal = std::tan(lens.minHorizontalFov * DegToRad * 0.5f);
    float neededVertical = 2.0f * std::atan(tanHalfHorizontal / aspect) * RadToDeg;
    return std::max(lens.verticalFov, neededVertical);
}
}  // namespace

CameraView::CameraView(Vec3 position, Quat rotation, CameraLens lens, Vec2 screenSize)
    : position_(position),
      rotation_(rotation.Normalized()),
      lens_(lens),
      screen_(std::max(screenSize.x, 1.0f), std::max(screenSize.y, 1.0f)),
      verticalFov_(EffectiveVerticalFov(lens, screen_.x / screen_.y)),
      tanHalfFov_(std::tan(verticalFov_ * DegToRad * 0.5f)) {}

Ray CameraView::RayFromScreen(Vec2 point) const {
    // Normalised device coordinates: -1 at the left and bottom edges, +1 at the
    // right and top. Screen y already grows upward, so no flip is needed.
    float ndcX = point.x / screen_.x * 2.0f - 1.0f;
    float ndcY = point.y / screen_.y * 2.0f - 1.0f;
    // The point on the plane one unit in front of the camera.
    Vec3 local{ndcX * tanHalfFov_ * Aspect(), ndcY * tanHalfFov_, 1.0f};
    Ray ray;
    ray.origin = position_ + rotation_ * (local * lens_.nearDistance);
    ray.direction = (rotation_ * local).Normalized();
    return ray;
}

Vec3 CameraView::WorldToScreen(Vec3 point) const {
    Vec3 local = rotation_.Inverse() * (point - position_);
    float depth = local.z;
    // A point in the camera's own plane has no place on the screen; keep the
    // arithmetic finite and let the depth tell the caller.
    float divisor = std::fabs(depth) < 1e-6f ? (depth < 0 ? -1e-6f : 1e-6f) : depth;
    float ndcX = local.x / (divisor * tanHalfFov_ * Aspect());
    float ndcY = local.y / (divisor * tanHalfFov_);
    return {(ndcX + 1.0f) * 0.5f * screen_.x, (ndcY + 1.0f) * 0.5f * screen_.y, depth};
}

Matrix4 CameraView::ViewMatrix() const {
    return Matrix4::Scaling({1, 1, -1}) * Matrix4::Rotation(rotation_.Inverse()) * Matrix4::Translation(-position_);
}

Matrix4 CameraView::ProjectionMatrix() const {
    return Matrix4::Perspective(verticalFov_, Aspect(), lens_.nearDistance, lens_.farDistance);
}

}  // namespace Engine
