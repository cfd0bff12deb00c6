/*
 * Builds pose and projection matrices, multiplies them and inverts them. The builders start from
 * the identity that a default Matrix4 holds and overwrite just the elements that differ. Pose and
 * InversePose both start from Rotation and mirror each other, while Inverse handles general
 * matrices by elimination. Elements are reached through At(row, column), so the storage order
 * stays out of the arithmetic.
 */
#include "engine/Matrix4.h"

#include <cmath>
#include <utility>

namespace Engine {

Matrix4 Matrix4::Translation(Vec3 offset) {
    Matrix4 r;
    r.At(0, 3) = offset.x;
    r.At(1, 3) = offset.y;
    r.At(2, 3) = offset.z;
    return r;
}

Matrix4 Matrix4::Rotation(Quat q) {
    // A quaternion that has drifted from unit length would otherwise distort the matrix, since the
    // formulas below assume length 1.
    q = q.Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4 r;
    r.At(0, 0) = 1 - 2 * (yy + zz);
    r.At(0, 1) = 2 * (xy - wz);
    r.At(0, 2) = 2 * (xz + wy);
    r.At(1, 0) = 2 * (xy + wz);
    r.At(1, 1) = 1 - 2 * (xx + zz);
    r.At(1, 2) = 2 * (yz - wx);
    r.At(2, 0) = 2 * (xz - wy);
    r.At(2, 1) = 2 * (yz + wx);
    r.At(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

Matrix4 Matrix4::Scaling(Vec3 scale) {
    Matrix4 r;
    r.At(0, 0) = scale.x;
    r.At(1, 1) = scale.y;
    r.At(2, 2) = scale.z;
    return r;
}

Matrix4 Matrix4::Pose(Vec3 position, Quat rotation, Vec3 scale) {
    // Built directly rather than as three products: the rotation's columns
    // scaled, then the translation in the last column.
    Matrix4 r = Rotation(rotation);
    const float s[3] = {scale.x, scale.y, scale.z};
    // Scaling columns equals multiplying by the scale on the right, so it acts before the
    // rotation.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) r.At(row, c) *= s[c];
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

std::optional<Matrix4> Matrix4::InversePose(Vec3 position, Quat rotation, Vec3 scale) {
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return std::nullopt;
    // S^-1 * R^-1 * T^-1: the transposed rotation's rows divided by the
    // scale, and the position carried back through both.
    Matrix4 r = Rotation(rotation).Transposed();
    const float inv[3] = {1 / scale.x, 1 / scale.y, 1 / scale.z};
    // Here the inverse scale stands on the left, so rows are multiplied instead of columns.
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c) r.At(row, c) *= inv[row];
    // This must follow the row scaling, because the offset passes through both inverses. With no
    // turn, scale 2 and position x = 4, back.x is 2, and the point x = 4 maps to 4 * 0.5 - 2 = 0.
    Vec3 back = r.TransformDirection(position);
    r.At(0, 3) = -back.x;
    r.At(1, 3) = -back.y;
    r.At(2, 3) = -back.z;
    return r;
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearDistance, float farDistance) {
    float f = 1.0f / std::tan(verticalFovDegrees * DegToRad * 0.5f);
    Matrix4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // With near 1 and far 3 these two terms are -2 and -3: z = -1 gives -1 over w = 1, and z = -3
    // gives 3 over w = 3, the depths -1 and +1. Near and far must differ.
    r.At(2, 2) = (farDistance + nearDistance) / (nearDistance - farDistance);
    r.At(2, 3) = 2 * farDistance * nearDistance / (nearDistance - farDistance);
    // Puts -z into w for the perspective divide; the identity's 1 in the corner has to be cleared
    // for that.
    r.At(3, 2) = -1;
    r.At(3, 3) = 0;
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& b) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * b.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}

Vec4 Matrix4::operator*(Vec4 v) const {
    auto row = [&](int r) { return At(r, 0) * v.x + At(r, 1) * v.y + At(r, 2) * v.z + At(r, 3) * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

// The resulting w is dropped without dividing, so a projection needs the Vec4 product instead.
Vec3 Matrix4::TransformPoint(Vec3 p) const { return (*this * Vec4(p, 1)).XYZ(); }

Vec3 Matrix4::TransformDirection(Vec3 d) const { return (*this * Vec4(d, 0)).XYZ(); }

Matrix4 Matrix4::Transposed() const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.At(row, c) = At(c, row);
    return r;
}

std::optional<Matrix4> Matrix4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double precision so
    // that poses built from floats invert back to the same floats.
    double a[4][8];
    // The left half starts as this matrix and the right half as the identity; the row steps that
    // turn the left into the identity turn the right into the inverse.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = At(r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    // Singular relative to the matrix's own size, so tiny but valid scales
    // still invert.
    double largest = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) largest = std::fmax(largest, std::fabs(a[r][c]));
    // Rejects an all-zero matrix and infinite elements before the threshold is derived from them.
    if (!(largest > 0) || !std::isfinite(largest)) return std::nullopt;
    const double tiny = largest * 1e-12;

    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Only rows from col down compete, as those above already hold finished pivots. Taking the
        // largest limits rounding error and steps past a zero on the diagonal.
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (std::fabs(a[pivot][col]) <= tiny) return std::nullopt;
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            // Copied first, because the loop overwrites a[r][col] when c reaches col and later
            // columns still need the old value.
            double factor = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    Matrix4 result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result.At(r, c) = static_cast<float>(a[r][c + 4]);
    return result;
}

}  // namespace Engine
