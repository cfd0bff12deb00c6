/*
 * Pins down the rotation conventions by turning known axes and comparing the results: y is up,
 * forward is +z, and Euler angles are degrees in the order pitch, yaw, roll. Quaternions are
 * compared as rotations rather than by component, since q and -q turn a vector the same way. Later
 * cases cover the inverse, look directions and the stepping helpers.
 */
#include <gtest/gtest.h>

#include "engine/Math.h"
#include "support/MathExpect.h"

using namespace Engine;
using TestSupport::ExpectNear;
using TestSupport::ExpectSameRotation;

TEST(Math, YawTurnsForwardTowardRight) {
    ExpectNear(Quat::FromEuler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    // A tile at rotation 1 is yawed 60 degrees clockwise seen from above.
    ExpectNear(Quat::FromEuler(0, 60, 0) * Vec3::Forward(), {std::sin(60 * DegToRad), 0, std::cos(60 * DegToRad)});
}

TEST(Math, PositivePitchTipsForwardDown) {
    ExpectNear(Quat::FromEuler(90, 0, 0) * Vec3::Forward(), -Vec3::Up());
    // A partial pitch shows the sign as well as the end point: at 30 degrees forward is about (0,
    // -0.5, 0.87), below the horizon yet still ahead.
    Vec3 v = Quat::FromEuler(30, 0, 0) * Vec3::Forward();
    EXPECT_LT(v.y, 0);
    EXPECT_GT(v.z, 0);
}

TEST(Math, EulerComposesYawPitchRoll) {
    // The rightmost factor acts first, so a vector is rolled, then pitched, then yawed.
    Quat composed = Quat::FromEuler(0, 40, 0) * Quat::FromEuler(25, 0, 0) * Quat::FromEuler(0, 0, 70);
    ExpectSameRotation(Quat::FromEuler(25, 40, 70), composed);
}

TEST(Math, EulerRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {89, 180, 45}, {-45, 300, 10}, {60, -120, 270}, {-89, 5, 355}};
    for (Vec3 e : cases) {
        Quat q = Quat::FromEuler(e);
        Vec3 back = q.ToEuler();
        // fmod keeps the sign of its input, so -45 stays -45 and needs 360 added to become the
        // expected 315.
        auto wrap = [](float d) { d = std::fmod(d, 360.0f); return d < 0 ? d + 360.0f : d; };
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        EXPECT_NEAR(back.x, wrap(e.x), 1e-2f);
        EXPECT_NEAR(back.y, wrap(e.y), 1e-2f);
        EXPECT_NEAR(back.z, wrap(e.z), 1e-2f);
        ExpectSameRotation(Quat::FromEuler(back), q);
    }
}

TEST(Math, EulerRoundTripKeepsRotationPastStraightDown) {
    Quat q = Quat::FromEuler(90, 30, 20);
    ExpectSameRotation(Quat::FromEuler(q.ToEuler()), q);
    // Pitch 120 with yaw 10 is the same rotation as pitch 60, yaw 190, roll 180, so the angles
    // themselves may come back different.
    Quat beyond = Quat::FromEuler(120, 10, 0);
    ExpectSameRotation(Quat::FromEuler(beyond.ToEuler()), beyond);
}

TEST(Math, InverseUndoes) {
    Quat q = Quat::FromEuler(33, 71, -12);
    ExpectNear(q.Inverse() * (q * Vec3{1, 2, 3}), {1, 2, 3});
}

TEST(Math, LookAlongFacesDirectionWithRightFromUpCrossForward) {
    Vec3 dir = Vec3{1, -1, 2}.Normalized();
    Quat q = Quat::LookAlong(dir, Vec3::Up());
    ExpectNear(q * Vec3::Forward(), dir);
    ExpectNear(q * Vec3::Right(), Vec3::Cross(Vec3::Up(), dir).Normalized());
    ExpectSameRotation(Quat::LookAlong(Vec3::Right()), Quat::FromEuler(0, 90, 0));
}

TEST(Math, TurnTowardAndAngle) {
    Quat a = Quat::Identity();
    Quat b = Quat::FromEuler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(a, b), 90, 1e-3);
    EXPECT_NEAR(Quat::Angle(a, Quat::TurnToward(a, b, 30)), 30, 1e-2);
    // The 120 degree step is longer than the 90 that remain, so it must stop at b.
    ExpectSameRotation(Quat::TurnToward(a, b, 120), b);
}

TEST(Math, StepTowardAndClamp) {
    ExpectNear(Vec3::StepToward({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    ExpectNear(Vec3::StepToward({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    EXPECT_FLOAT_EQ(StepToward(5.0f, 0.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Clamp(7, 0, 5), 5);
    EXPECT_NEAR(Vec3::Angle(Vec3::Right(), Vec3::Forward()), 90, 1e-3);
}
