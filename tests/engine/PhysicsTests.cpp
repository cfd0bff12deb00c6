#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/Collider.h"
#include "engine/Entity.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Shapes.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using TestSupport::ExpectNear;

namespace {

const float Apothem = std::sqrt(3.0f) * 0.5f;  // centre to flat side of a unit hex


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

namespace {

const HexPrismShape TileShape{{0, 0, 0}, 1.0f, 0.4f};

class PhysicsTest : public TestSupport::EngineFixture {
protected:
    // A collider on a new root entity of the active scene, live at once.
    Collider& Place(const char* name, Shape shape, Vec3 position, int layer = 0) {
        Entity& e = Scenes::Active().CreateEntity(name);
        e.SetLayer(layer);
        e.GetTransform().SetLocalPosition(position);
        return e.Add<Collider>(shape);
    }
};

}  // namespace

TEST_F(PhysicsTest, NearestOfTwoWhicheverCameFirst) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near enabled first" : "far enabled first");
        Collider* near = nullptr;
        Collider* far = nullptr;
        if (nearFirst) near = &Place("Near", BoxShape{}, {0, 0, 5});
        far = &Place("Far", BoxShape{}, {0, 0, 10});
        if (!nearFirst) near = &Place("Near", BoxShape{}, {0, 0, 5});

        std::optional<RayHit> hit = Physics::CastRay({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, near);
        ExpectNear(hit->point, {0, 0, 4.5f});
        EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
        ExpectNear(hit->normal, {0, 0, -1});
        // From the other side the far one is the nearer.
        hit = Physics::CastRay({0, 0, 20}, {0, 0, -1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, far);
        near->GetEntity().Destroy();
        far->GetEntity().Destroy();
        headless.RunFrames(1);
    }
}

TEST_F(PhysicsTest, LayerMaskAndDistanceLimit) {
    Collider& water = Place("Water", BoxShape{}, {0, 0, 5}, 4);
    Collider& tile = Place("Tile", BoxShape{}, {0, 0, 10}, 8);
    struct Case {
        const char* name;
        LayerMask mask;
        float maxDistance;
        Collider* expected;
    };
    const Case cases[] = {
        {"all layers", AllLayers, Unlimited, &water},
        {"tile layer skips the nearer water", LayerBit(8), Unlimited, &tile},
        {"water layer", LayerBit(4), Unlimited, &water},
        {"both layers", LayerBit(4) | LayerBit(8), Unlimited, &water},
        {"no layer", 0, Unlimited, nullptr},
        {"another layer", LayerBit(3), Unlimited, nullptr},
        {"limit short of the water", AllLayers, 4.4f, nullptr},
        {"limit just past the water", AllLayers, 4.6f, &water},
        {"limit short of the tile", LayerBit(8), 9.4f, nullptr},
        {"limit past the tile", LayerBit(8), 9.6f, &tile},
        {"negative limit", AllLayers, -1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<RayHit> hit = Physics::CastRay({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.expected);
    }
}

TEST_F(PhysicsTest, MissesAndHitPoints) {
    Place("Ball", SphereShape{{0, 0, 0}, 1.0f}, {3, 0, 0});
    EXPECT_FALSE(Physics::CastRay({0, 0, 0}, {-1, 0, 0}));      // pointing away
    EXPECT_FALSE(Physics::CastRay({0, 1.5f, 0}, {1, 0, 0}));    // passing over
    EXPECT_FALSE(Physics::CastRay({0, 0, 0}, {0, 0, 0}));       // no direction
    // An unnormalised direction still measures world distance.
    std::optional<RayHit> hit = Physics::CastRay({0, 0, 0}, {8, 0, 0});
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {2, 0, 0});
    EXPECT_NEAR(hit->distance, 2.0f, 1e-5f);
    hit = Physics::CastRay(Ray{{3, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {3, 1, 0});
}

TEST_F(PhysicsTest, HexTileFollowsItsTransformEveryCast) {
    // A tile as the board places it: under the board root, hexagon in the
    // x-z plane, turned and lifted by its animation between casts.
    Entity& board = Scenes::Active().CreateEntity("Board");
    board.GetTransform().SetLocalPosition({2, 0, 0});
    Entity& tileEntity = board.CreateChild("Tile");
    tileEntity.SetLayer(6);
    Collider& tile = tileEntity.Add<Collider>(TileShape);
    const LayerMask tiles = LayerBit(6);
    Transform& t = tileEntity.GetTransform();

    auto side = [&] { return Physics::CastRay({10, 0, 0.1f}, {-1, 0, 0}, Unlimited, tiles); };
    auto top = [&](Vec3 above) { return Physics::CastRay(above, {0, -1, 0}, 10, tiles); };

    // At rest a flat side faces +x.
    std::optional<RayHit> hit = side();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &tile);
    ExpectNear(hit->point, {2 + Apothem, 0, 0.1f});
    ExpectNear(hit->normal, {1, 0, 0});
    // Just inside the corner at +z, outside the flat side at +x.
    EXPECT_TRUE(top({2, 5, 0.95f}));
    EXPECT_FALSE(top({2.95f, 5, 0}));

    // Half a turn step (30 degrees clockwise) puts a corner at +x.
    t.SetLocalRotation(Quat::FromEuler(0, 30, 0));
    hit = side();
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 2 + 1 - 0.1f / std::sqrt(3.0f), 1e-4f);
    EXPECT_FALSE(top({2, 5, 0.95f}));
    EXPECT_TRUE(top({2.95f, 5, 0}));

    // Lifted: the top is higher, and a ray at the old height passes beneath.
    t.SetLocalPosition({0, 0.5f, 0});
    hit = top({2, 5, 0});
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {2, 0.7f, 0});
    ExpectNear(hit->normal, {0, 1, 0});
    EXPECT_FALSE(Physics::CastRay({10, 0.1f, 0}, {-1, 0, 0}, Unlimited, tiles));

    // The board's scale reaches the tile's shape.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(Quat{});
    board.GetTransform().SetLocalScale({2, 1, 2});
    hit = side();
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {2 + 2 * Apothem, 0, 0.1f});
}

TEST_F(PhysicsTest, ShapesFarFromTheirEntityUnderAStretchedParentAreFound) {
    // The cast turns colliders away by a bounding sphere around the entity's
    // origin; a shape set off from it and stretched by a turned parent must
    // still be inside that sphere.
    Entity& parent = Scenes::Active().CreateEntity("Parent");
    parent.GetTransform().SetLocalRotation(Quat::FromEuler(0, 90, 0));
    parent.GetTransform().SetLocalScale({3, 1, 1});
    Entity& child = parent.CreateChild("Child");
    child.GetTransform().SetLocalScale({1, 1, 0.5f});
    Collider& box = child.Add<Collider>(BoxShape{{2, 0, 0}, {1, 1, 1}});
    // Local x 1.5..2.5, tripled, then turned from +x to -z: z from -7.5 to -4.5.
    for (float z : {-7.45f, -6.0f, -4.55f}) {
        std::optional<RayHit> hit = Physics::CastRay({0.2f, 5, z}, {0, -1, 0});
        ASSERT_TRUE(hit) << z;
        EXPECT_EQ(hit->collider, &box);
        ExpectNear(hit->point, {0.2f, 0.5f, z});
    }
    EXPECT_FALSE(Physics::CastRay({0, 5, -7.55f}, {0, -1, 0}));
    EXPECT_FALSE(Physics::CastRay({0, 5, -4.45f}, {0, -1, 0}));
    // Sideways along the whole length, from beyond its far end.
    std::optional<RayHit> hit = Physics::CastRay({0, 0, -20}, {0, 0, 1}, 12.6f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 12.5f, 1e-4f);
    EXPECT_FALSE(Physics::CastRay({0, 0, -20}, {0, 0, 1}, 12.4f));
}

TEST_F(PhysicsTest, OnlyLiveCollidersAnswer) {
    Entity& parent = Scenes::Active().CreateEntity("Parent");
    Entity& child = parent.CreateChild("Child");
    Collider& collider = child.Add<Collider>(BoxShape{});
    auto hits = [] { return Physics::CastRay({0, 5, 0}, {0, -1, 0}).has_value(); };
    ASSERT_TRUE(hits());

    collider.SetEnabled(false);
    EXPECT_FALSE(hits());
    collider.SetEnabled(true);
    EXPECT_TRUE(hits());

    child.SetActive(false);
    EXPECT_FALSE(hits());
    child.SetActive(true);
    parent.SetActive(false);
    EXPECT_FALSE(hits());
    parent.SetActive(true);
    EXPECT_TRUE(hits());

    // Destroyed: out at once, though the entity lives to the end of the frame.
    parent.Destroy();
    EXPECT_FALSE(hits());
    headless.RunFrames(1);
    EXPECT_FALSE(hits());
    EXPECT_EQ(runtime.Physics().ColliderCount(), 0u);
}

TEST_F(PhysicsTest, ASceneWaitingInTheBackgroundIsNotHit) {
    Scenes::Register("Board", [](Scene& scene) {
        Entity& tile = scene.CreateEntity("Tile");
        tile.Add<Collider>(TileShape);
    });
    SceneLoading loading = Scenes::LoadInBackground("Board");
    headless.RunFrames(2);
    ASSERT_TRUE(loading.IsDone());
    EXPECT_FALSE(Physics::CastRay({0, 5, 0}, {0, -1, 0}));
    loading.AllowActivation();
    headless.RunFrames(1);
    std::optional<RayHit> hit = Physics::CastRay({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetEntity().Name(), "Tile");
    // Replacing the scene takes its colliders out.
    Scenes::Register("Empty", [](Scene&) {});
    Scenes::Load("Empty");
    headless.RunFrames(1);
    EXPECT_FALSE(Physics::CastRay({0, 5, 0}, {0, -1, 0}));
}
