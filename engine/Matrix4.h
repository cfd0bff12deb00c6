#pragma once
// A small 4x4 matrix for poses, views and projections.
//
// Storage is column-major (element at row r, column c is m[c * 4 + r]), the
// layout GL reads as is, so the renderer hands Data() straight to a uniform.
// Matrices act on column vectors: (A * B) * p applies B first, then A.

#include <optional>

#include "engine/Math.h"

namespace Engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vec3 XYZ() const { return {x, y, z}; }
    constexpr bool operator==(const Vec4&) const = default;
};

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vec3 offset);
    static Matrix4 Rotation(Quat rotation);
    static Matrix4 Scaling(Vec3 scale);
    // Translation * Rotation * Scaling: scale first, then turn, then move.
    static Matrix4 Pose(Vec3 position, Quat rotation, Vec3 scale = Vec3::One());
    // The inverse of Pose(position, rotation, scale), built directly (cheaper
    // and more exact than inverting); nothing when a scale is zero.
    static std::optional<Matrix4> InversePose(Vec3 position, Quat rotation, Vec3 scale = Vec3::One());
    // GL perspective projection for a right-handed eye space looking down -z:
    // vertical field of view in degrees, width / height, near and far distances.
    // Depth maps to -1 at the near plane and +1 at the far plane.
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearDistance, float farDistance);

    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& At(int row, int column) { return m[column * 4 + row]; }
    const float* Data() const { return m; }

    Matrix4 operator*(const Matrix4& b) const;
    Vec4 operator*(Vec4 v) const;
    // Affine use: the point gets the translation, the direction does not.
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const;

    Matrix4 Transposed() const;
    // Nothing when the matrix is singular (a zero scale, for one).
    std::optional<Matrix4> Inverse() const;

    bool operator==(const Matrix4&) const = default;
};

}  // namespace Engine
