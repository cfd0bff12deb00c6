/*
 * Checks matrices against the quaternion and vector operations they stand in for, so both paths
 * must agree on where a point lands. Poses are built from position, rotation and scale, then
 * inverted in two ways, and the projection is tested after the divide by w. Comparisons allow
 * small float errors, except where stored elements are read back directly.
 */
#include <gtest/gtest.h>

#include "engine/Matrix4.h"
#include "support/MathExpect.h"

using namespace Engine;
using TestSupport::ExpectNear;

namespace {
void ExpectNearIdentity(const Matrix4& m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(m.At(r, c), r == c ? 1.0f : 0.0f, 1e-5f) << r << "," << c;
}
}  // namespace

TEST(Matrix4, RotationTurnsLikeTheQuaternion) {
    const Vec3 eulers[] = {{0, 0, 0}, {0, 60, 0}, {30, 0, 0}, {45, 120, 10}, {-80, 300, 200}};
    // Three unequal components with mixed signs make a swapped axis or a flipped sign show up in
    // the result.
    const Vec3 probe{0.3f, -1.2f, 2.5f};
    for (Vec3 e : eulers) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quat q = Quat::FromEuler(e);
        ExpectNear(Matrix4::Rotation(q).TransformPoint(probe), q * probe);
    }
}

TEST(Matrix4, PoseScalesThenTurnsThenMoves) {
    Vec3 position{4, 1, -2};
    Quat rotation = Quat::FromEuler(0, 90, 0);
    Vec3 scale{2, 3, 0.5f};
    Matrix4 pose = Matrix4::Pose(position, rotation, scale);
    Vec3 p{1, 1, 1};
    // Scaling gives (2, 3, 0.5), the 90 degree yaw turns that into (0.5, 3, -2), and the move ends
    // at (4.5, 4, -4).
    ExpectNear(pose.TransformPoint(p), position + rotation * Vec3::Scale(scale, p));
    // Directions ignore the translation.
    ExpectNear(pose.TransformDirection(p), rotation * Vec3::Scale(scale, p));
    // The same as the three factors multiplied, rightmost applied first.
    Matrix4 product = Matrix4::Translation(position) * Matrix4::Rotation(rotation) * Matrix4::Scaling(scale);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(pose.m[i], product.m[i], 1e-5f) << i;
}

TEST(Matrix4, StorageIsColumnMajorForGl) {
    // GL expects the translation in elements 12, 13, 14.
    Matrix4 t = Matrix4::Translation({5, 6, 7});
    EXPECT_EQ(t.Data()[12], 5);
    EXPECT_EQ(t.Data()[13], 6);
    EXPECT_EQ(t.Data()[14], 7);
    // Element 3 would hold the x translation in a row-major layout.
    EXPECT_EQ(t.Data()[3], 0);
}

TEST(Matrix4, InverseUndoesAPose) {
    // The scale is uneven and mirrors z, so a transpose of the rotation part could not pass for
    // the inverse.
    const Vec3 position{3, -1, 8}, scale{0.5f, 2, -1.5f};
    const Quat rotation = Quat::FromEuler(20, 135, -15);
    Matrix4 pose = Matrix4::Pose(position, rotation, scale);
    std::optional<Matrix4> inverse = pose.Inverse();
    std::optional<Matrix4> direct = Matrix4::InversePose(position, rotation, scale);
    ASSERT_TRUE(inverse);
    ASSERT_TRUE(direct);
    for (const Matrix4& m : {*inverse, *direct}) {
        ExpectNearIdentity(pose * m);
        // Both orders are checked, and both inverses go through the same loop.
        ExpectNearIdentity(m * pose);
        Vec3 p{1, 2, 3};
        ExpectNear(m.TransformPoint(pose.TransformPoint(p)), p);
    }
}

// A zero scale on one axis is enough to lose a dimension for good. The tiny scale at the end has a
// determinant of about 1e-12, so a coarse cutoff on the determinant would wrongly reject it.
TEST(Matrix4, SingularMatricesHaveNoInverse) {
    EXPECT_FALSE(Matrix4::Pose({1, 2, 3}, Quat::FromEuler(0, 30, 0), {1, 0, 1}).Inverse());
    EXPECT_FALSE(Matrix4::InversePose({1, 2, 3}, Quat::FromEuler(0, 30, 0), {1, 0, 1}));
    Matrix4 zero;
    for (float& v : zero.m) v = 0;
    EXPECT_FALSE(zero.Inverse());
    // A tiny but real scale is not singular.
    EXPECT_TRUE(Matrix4::Scaling({1e-4f, 1e-4f, 1e-4f}).Inverse());
}

TEST(Matrix4, PerspectiveMapsTheFrustumToTheUnitCube) {
    const float nearDistance = 0.5f, farDistance = 50.0f, fov = 60.0f, aspect = 2.0f;
    Matrix4 p = Matrix4::Perspective(fov, aspect, nearDistance, farDistance);
    auto ndc = [&](Vec3 eye) {
        Vec4 clip = p * Vec4(eye, 1);
        return clip.XYZ() / clip.w;
    };
    // For 60 degrees this is about 0.577, so at depth 10 the top edge lies at y = 5.77 and, with
    // aspect 2, the right edge at x = 11.5.
    float h = std::tan(fov * 0.5f * DegToRad);  // half height per unit of depth
    // GL's eye space looks down -z.
    EXPECT_NEAR(ndc({0, 0, -nearDistance}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(ndc({0, 0, -farDistance}).z, 1.0f, 1e-4f);
    // Depth is the same across a plane facing the camera, so the centre point at depth 10 supplies
    // the expected z.
    ExpectNear(ndc({0, 10 * h, -10}), {0, 1, ndc({0, 0, -10}).z});
    ExpectNear(ndc({10 * h * aspect, 0, -10}), {1, 0, ndc({0, 0, -10}).z});
}
