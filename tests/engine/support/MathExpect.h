#pragma once
// Approximate comparisons of engine maths values, shared by the test files.

#include <gtest/gtest.h>

#include "engine/Math.h"

namespace TestSupport {

inline void ExpectNear(Engine::Vec3 actual, Engine::Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Two quaternions name the same rotation when they turn every axis alike
// (q and -q are one rotation).
inline void ExpectSameRotation(Engine::Quat a, Engine::Quat b, float eps = 1e-4f) {
    ExpectNear(a * Engine::Vec3::Right(), b * Engine::Vec3::Right(), eps);
    ExpectNear(a * Engine::Vec3::Up(), b * Engine::Vec3::Up(), eps);
    ExpectNear(a * Engine::Vec3::Forward(), b * Engine::Vec3::Forward(), eps);
}

}  // namespace TestSupport
