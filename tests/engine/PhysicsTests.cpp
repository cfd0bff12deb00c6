#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/Shapes.h"

using namespace Engine;

namespace {

const float Apothem = std::sqrt(3.0f) * 0.5f;  // centre to flat side of a unit hex

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

Ray RayFrom(Vec3 origin, Vec3 direction) { return Ray{origin, direction.Normalized()}; }

struct ShapeCase {
    std::string name;
    Shape shape;
    Matrix4 pose;
    Ray ray;
    float maxDistance;
    std::optional<Vec3> point;  // nothing: a miss
    Vec3 normal;
};

}  // namespace

TEST(Shapes, RayAgainstPosedShapes) {
    const HexPrismShape tile{{0, 0, 0}, 1.0f, 0.4f};
    const Matrix4 still = Matrix4::Identity();
    const float s30 = 0.5f, c30 = Apothem;
    const ShapeCase cases[] = {
        // Hex prism: flat sides face +-x, corners face +-z.
        {"hex side", tile, still, RayFrom({5, 0, 0}, {-1, 0, 0}), Unlimited, Vec3{Apothem, 0, 0}, {1, 0, 0}},
        {"hex slanted side", tile, still, RayFrom({0.2f, 0, 5}, {0, 0, -1}), Unlimited,
         Vec3{0.2f, 0, 1 - 0.2f / std::sqrt(3.0f)}, {s30, 0, c30}},
        {"hex top", tile, still, RayFrom({0.3f, 10, -0.2f}, {0, -1, 0}), Unlimited, Vec3{0.3f, 0.2f, -0.2f}, {0, 1, 0}},
        {"hex bottom", tile, still, RayFrom({0, -3, 0}, {0, 1, 0}), Unlimited, Vec3{0, -0.2f, 0}, {0, -1, 0}},
        // Near a corner the hexagon is narrow; its bounding box would be hit at x = apothem.
        {"hex near corner", tile, still, RayFrom({5, 0, 0.9f}, {-1, 0, 0}), Unlimited,
         Vec3{(1 - 0.9f) * std::sqrt(3.0f), 0, 0.9f}, {s30, 0, c30}},
        {"hex past corner", tile, still, RayFrom({5, 0, 1.02f}, {-1, 0, 0}), Unlimited, std::nullopt, {}},
        {"hex above", tile, still, RayFrom({5, 0.25f, 0}, {-1, 0, 0}), Unlimited, std::nullopt, {}},
        // Yawed 30 degrees, a corner faces +x and a flat side faces +z.
        {"hex yawed side", tile, Matrix4::Rotation(Quat::FromEuler(0, 30, 0)), RayFrom({5, 0, 0.1f}, {-1, 0, 0}),
         Unlimited, Vec3{1 - 0.1f / std::sqrt(3.0f), 0, 0.1f}, {c30, 0, s30}},
        {"hex yawed top", tile, Matrix4::Rotation(Quat::FromEuler(0, 30, 0)), RayFrom({0.95f, 5, 0}, {0, -1, 0}),
         Unlimited, Vec3{0.95f, 0.2f, 0}, {0, 1, 0}},
        {"hex unturned beyond flat", tile, still, RayFrom({0.95f, 5, 0}, {0, -1, 0}), Unlimited, std::nullopt, {}},
        {"hex yawed beyond flat", tile, Matrix4::Rotation(Quat::FromEuler(0, 30, 0)),
         RayFrom({0, 5, Apothem + 0.02f}, {0, -1, 0}), Unlimited, std::nullopt, {}},
        // A tile lifted and turned by its animation, on a board offset.
        {"hex lifted and turned", tile, Matrix4::Pose({3, 0.5f, 1.5f}, Quat::FromEuler(0, 60, 0)),
         RayFrom({3, 10, 1.5f}, {0, -1, 0}), Unlimited, Vec3{3, 0.7f, 1.5f}, {0, 1, 0}},
        {"hex scaled", tile, Matrix4::Scaling({2, 1, 2}), RayFrom({-5, 0, 0}, {1, 0, 0}), Unlimited,
         Vec3{-2 * Apothem, 0, 0}, {-1, 0, 0}},
        {"hex offset centre", HexPrismShape{{0, -0.2f, 0}, 1.0f, 0.4f}, still, RayFrom({0, 5, 0}, {0, -1, 0}),
         Unlimited, Vec3{0, 0, 0}, {0, 1, 0}},
        // Box: size and centre in local units, then posed.
        {"box face", BoxShape{{0, 0, 0}, {2, 1, 4}}, still, RayFrom({0, 0, -9}, {0, 0, 1}), Unlimited,
         Vec3{0, 0, -2}, {0, 0, -1}},
        {"box turned", BoxShape{{0, 0, 0}, {2, 1, 4}}, Matrix4::Rotation(Quat::FromEuler(0, 90, 0)),
         RayFrom({0, 0, -9}, {0, 0, 1}), Unlimited, Vec3{0, 0, -1}, {0, 0, -1}},
        {"box scaled and moved", BoxShape{{1, 0, 0}, {1, 1, 1}}, Matrix4::Pose({0, 2, 0}, Quat{}, {3, 1, 1}),
         RayFrom({10, 2, 0}, {-1, 0, 0}), Unlimited, Vec3{4.5f, 2, 0}, {1, 0, 0}},
        {"box diagonal miss", BoxShape{}, still, RayFrom({1.2f, 0, 0}, {-1, 1, 0}), Unlimited, std::nullopt, {}},
        // Sphere; a non-uniform scale makes it an ellipsoid.
        {"sphere", SphereShape{{0, 0, 0}, 1.0f}, Matrix4::Translation({0, 0, 5}), RayFrom({0, 0, 0}, {0, 0, 1}),
         Unlimited, Vec3{0, 0, 4}, {0, 0, -1}},
        {"sphere stretched", SphereShape{{0, 0, 0}, 0.5f}, Matrix4::Scaling({4, 1, 1}),
         RayFrom({9, 0, 0}, {-1, 0, 0}), Unlimited, Vec3{2, 0, 0}, {1, 0, 0}},
        {"sphere tangent miss", SphereShape{{0, 0, 0}, 1.0f}, still, RayFrom({-5, 1.01f, 0}, {1, 0, 0}), Unlimited,
         std::nullopt, {}},
        // Distance limit, direction and degenerate poses.
        {"limit reached", BoxShape{{0, 0, 0}, {1, 0.5f, 1}}, still, RayFrom({0, 3.25f, 0}, {0, -1, 0}), 3.0f,
         Vec3{0, 0.25f, 0}, {0, 1, 0}},
        {"limit short", BoxShape{{0, 0, 0}, {1, 0.5f, 1}}, still, RayFrom({0, 3.25f, 0}, {0, -1, 0}), 2.99f,
         std::nullopt, {}},
        {"behind the origin", tile, still, RayFrom({0, 3, 0}, {0, 1, 0}), Unlimited, std::nullopt, {}},
        {"flattened to nothing", tile, Matrix4::Scaling({1, 0, 1}), RayFrom({0, 3, 0}, {0, -1, 0}), Unlimited,
         std::nullopt, {}},
        {"zero direction", tile, still, Ray{{0, 3, 0}, {0, 0, 0}}, Unlimited, std::nullopt, {}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ShapeHit> hit = IntersectRay(c.shape, c.pose, c.ray, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.point.has_value());
        if (!hit) continue;
        ExpectNear(hit->point, *c.point);
        ExpectNear(hit->normal, c.normal);
        EXPECT_NEAR(hit->distance, Vec3::Distance(c.ray.origin, *c.point), 1e-4f);
    }
}

TEST(Shapes, RayStartingInsideHitsAtItsOrigin) {
    // A ship's trace point that dips into a lifted tile still finds that tile.
    const Shape shapes[] = {HexPrismShape{{0, 0, 0}, 1.0f, 0.4f}, BoxShape{}, SphereShape{}};
    for (const Shape& shape : shapes) {
        std::optional<ShapeHit> hit = IntersectRay(shape, Matrix4::Identity(), RayFrom({0.1f, 0.1f, 0}, {0, -1, 0}), 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->distance, 0.0f);
        ExpectNear(hit->point, {0.1f, 0.1f, 0});
    }
}

TEST(Shapes, UnnormalisedDirectionStillMeasuresWorldDistance) {
    std::optional<ShapeHit> hit =
        IntersectRay(BoxShape{}, Matrix4::Scaling({2, 2, 2}), Ray{{0, 0, -10}, {0, 0, 7}}, Unlimited);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
}
