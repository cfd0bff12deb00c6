#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/CameraView.h"
#include "engine/Collider.h"
#include "engine/Entity.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using TestSupport::ExpectNear;

namespace {


const Vec2 Portrait{1080, 1920};
const Vec2 Landscape{1920, 1080};

// A camera rig as the level uses it: a pivot pitched down over a point of the
// board, the camera pulled back along the pivot's -z and looking at the pivot.
CameraView RigView(Vec3 pivot, float pitch, float yaw, float distance, Vec2 screen, CameraLens lens = {}) {
    Quat rotation = Quat::FromEuler(pitch, yaw, 0);
    Vec3 position = pivot + rotation * Vec3{0, 0, -distance};
    return CameraView(position, rotation, lens, screen);
}

}  // namespace

TEST(CameraView, ScreenCentreLooksAlongTheCamera) {
    for (Vec2 screen : {Portrait, Landscape}) {
        CameraView view = RigView({2, 0, 3}, 55, 20, 18, screen);
        Ray ray = view.RayFromScreen(screen * 0.5f);
        ExpectNear(ray.direction, view.Rotation() * Vec3::Forward());
        // It starts on the near plane and passes through the pivot.
        EXPECT_NEAR(Vec3::Distance(ray.origin, view.Position()), view.Lens().nearDistance, 1e-4f);
        Vec3 toPivot = Vec3{2, 0, 3} - ray.origin;
        ExpectNear(ray.direction, toPivot.Normalized());
    }
}

TEST(CameraView, EdgesSpanTheFieldOfView) {
    CameraLens lens;
    lens.verticalFov = 40;
    for (Vec2 screen : {Portrait, Landscape}) {
        CameraView view({0, 0, 0}, Quat{}, lens, screen);
        Vec3 bottom = view.RayFromScreen({screen.x / 2, 0}).direction;
        Vec3 top = view.RayFromScreen({screen.x / 2, screen.y}).direction;
        Vec3 left = view.RayFromScreen({0, screen.y / 2}).direction;
        Vec3 right = view.RayFromScreen({screen.x, screen.y / 2}).direction;
        EXPECT_NEAR(Vec3::Angle(bottom, top), 40.0f, 1e-3f);
        EXPECT_LT(bottom.y, 0);  // screen y grows upward
        EXPECT_GT(right.x, 0);
        // The horizontal field widens with the aspect ratio.
        float halfWidth = std::tan(Vec3::Angle(left, right) * 0.5f * DegToRad);
        EXPECT_NEAR(halfWidth, std::tan(20 * DegToRad) * view.Aspect(), 1e-4f);
    }
}

TEST(CameraView, RayFromScreenAndWorldToScreenRoundTrip) {
    struct Case {
        Vec2 screen;
        Vec2 point;
    };
    const Case cases[] = {
        {Portrait, {200, 1500}}, {Portrait, {1000, 90}}, {Landscape, {1700, 300}}, {Landscape, {40, 1000}},
        // Off the screen altogether still has a ray and comes back.
        {Landscape, {-300, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " at " << c.point.x << "," << c.point.y);
        CameraView view = RigView({-1, 0, 4}, 60, -35, 16, c.screen);
        Ray ray = view.RayFromScreen(c.point);
        for (float along : {0.0f, 3.0f, 25.0f}) {
            Vec3 back = view.WorldToScreen(ray.At(along));
            EXPECT_NEAR(back.x, c.point.x, 0.05f);
            EXPECT_NEAR(back.y, c.point.y, 0.05f);
        }
        // The depth of a world point is its distance along the viewing direction.
        Vec3 p = ray.At(10);
        EXPECT_NEAR(view.WorldToScreen(p).z, Vec3::Dot(p - view.Position(), view.Rotation() * Vec3::Forward()), 1e-3f);
    }
}

TEST(CameraView, PointsBehindHaveNegativeDepth) {
    CameraView view({0, 0, 0}, Quat{}, {}, Portrait);
    EXPECT_LT(view.WorldToScreen({0, 0, -5}).z, 0);
    EXPECT_GT(view.WorldToScreen({0, 0, 5}).z, 0);
}

TEST(CameraView, MatricesAgreeWithWorldToScreen) {
    for (Vec2 screen : {Portrait, Landscape}) {
        CameraView view = RigView({3, 0, 2}, 50, 70, 12, screen);
        Matrix4 viewProjection = view.ProjectionMatrix() * view.ViewMatrix();
        const Vec3 points[] = {{3, 0, 2}, {5, 0.5f, -1}, {0, 1, 6}};
        for (Vec3 p : points) {
            Vec4 clip = viewProjection * Vec4(p, 1);
            Vec3 ndc = clip.XYZ() / clip.w;
            Vec3 expected = view.WorldToScreen(p);
            EXPECT_NEAR((ndc.x + 1) * 0.5f * screen.x, expected.x, 0.05f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f * screen.y, expected.y, 0.05f);
            EXPECT_GT(ndc.z, -1);
            EXPECT_LT(ndc.z, 1);
        }
    }
}

TEST(CameraView, PictureIsNotMirrored) {
    // Looking straight down on the board with the top of the screen up the
    // board: +x shows to the right, +z toward the top, and a tile turned
    // clockwise seen from above turns clockwise on the screen.
    CameraView view = RigView({0, 0, 0}, 90, 0, 10, Portrait);
    Matrix4 viewProjection = view.ProjectionMatrix() * view.ViewMatrix();
    auto onScreen = [&](Vec3 p) {
        Vec4 clip = viewProjection * Vec4(p, 1);
        return Vec2{clip.x / clip.w, clip.y / clip.w};
    };
    EXPECT_GT(onScreen({1, 0, 0}).x, 0);
    EXPECT_NEAR(onScreen({1, 0, 0}).y, 0, 1e-5f);
    EXPECT_GT(onScreen({0, 0, 1}).y, 0);
    EXPECT_NEAR(onScreen({0, 0, 1}).x, 0, 1e-5f);

    Vec2 before = onScreen(Vec3::Forward());
    Vec2 after = onScreen(Quat::FromEuler(0, 60, 0) * Vec3::Forward());
    float turn = before.x * after.y - before.y * after.x;  // > 0 counter-clockwise on screen
    EXPECT_LT(turn, 0);

    // From the level's pitched rig too: a tile's top, its corners listed
    // clockwise seen from above (the way meshes wind their front faces),
    // reaches the window still clockwise.
    for (Vec2 screen : {Portrait, Landscape}) {
        CameraView rig = RigView({0, 0, 0}, 55, 0, 18, screen);
        Matrix4 vp = rig.ProjectionMatrix() * rig.ViewMatrix();
        auto project = [&](Vec3 p) {
            Vec4 clip = vp * Vec4(p, 1);
            return Vec2{clip.x / clip.w, clip.y / clip.w};
        };
        Vec2 a = project({0, 0, 1}), b = project({0.87f, 0, 0.5f}), c = project({0.87f, 0, -0.5f});
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_LT(area, 0);
    }
}

TEST(CameraView, TinyScreenDoesNotBreakTheMaths) {
    CameraView view({0, 0, 0}, Quat{}, {}, {0, 0});
    Ray ray = view.RayFromScreen({0, 0});
    EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.direction.y));
    Vec3 onScreen = view.WorldToScreen({0, 0, 0});
    EXPECT_TRUE(std::isfinite(onScreen.x) && std::isfinite(onScreen.y));
}

namespace {

// The level's rig built by hand: a pivot over `target`, pitched down, with the
// camera as its child pulled back along the pivot's -z and looking at it.
class CameraTest : public TestSupport::EngineFixture {
protected:
    Camera& BuildRig(Vec3 target, float pitch, float distance) {
        Entity& pivot = Scenes::Active().CreateEntity("Pivot");
        pivot.GetTransform().SetLocalPosition(target);
        pivot.GetTransform().SetLocalRotation(Quat::FromEuler(pitch, 0, 0));
        Entity& camera = pivot.CreateChild("Camera");
        camera.GetTransform().SetLocalPosition({0, 0, -distance});
        camera.GetTransform().LookAt(pivot.GetTransform(), pivot.GetTransform().Up());
        return camera.Add<Camera>();
    }

    // One hex tile of a board laid out as the game lays it (rows 0.75 * 2 apart,
    // each row shifted half a tile), on `layer`.
    Collider& PlaceTile(int x, int y, int layer) {
        const float width = std::sqrt(3.0f), height = 2.0f;
        Entity& tile = Scenes::Active().CreateEntity("Tile " + std::to_string(x) + "," + std::to_string(y));
        tile.SetLayer(layer);
        tile.GetTransform().SetLocalPosition({width * x + width * y * 0.5f, 0, height * y * 0.75f});
        return tile.Add<Collider>(HexPrismShape{{0, 0, 0}, 1.0f, 0.4f});
    }
};

const Vec2i ScreenSizes[] = {{1080, 1920}, {1920, 1080}};

}  // namespace

TEST_F(CameraTest, ScreenCentreRayHitsWhatTheCameraLooksAt) {
    Camera& camera = BuildRig({0, 0, 0}, 55, 18);
    Collider& target = PlaceTile(0, 0, 5);
    // A tile beside it on the same layer must not be what the centre finds.
    PlaceTile(1, 0, 5);
    for (Vec2i size : ScreenSizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        headless.SetScreenSize(size);
        Vec2 centre{size.x * 0.5f, size.y * 0.5f};
        Ray ray = camera.RayFromScreen(centre);
        std::optional<RayHit> hit = Physics::CastRay(ray, Unlimited, LayerBit(5));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &target);
        // It lands on the tile's top, on the line from the camera to the origin.
        EXPECT_NEAR(hit->point.y, 0.2f, 1e-4f);
        EXPECT_NEAR(hit->point.x, 0.0f, 1e-4f);
        EXPECT_NEAR(camera.WorldToScreen({0, 0, 0}).x, centre.x, 0.05f);
        EXPECT_NEAR(camera.WorldToScreen({0, 0, 0}).y, centre.y, 0.05f);
    }
}

TEST_F(CameraTest, RayFromScreenAndWorldToScreenRoundTripOnTheLiveScreen) {
    Camera& camera = BuildRig({1, 0, 2}, 60, 16);
    const Vec2 offCentre[] = {{0.2f, 0.8f}, {0.9f, 0.1f}};  // fractions of the screen
    for (Vec2i size : ScreenSizes) {
        headless.SetScreenSize(size);
        EXPECT_EQ(camera.ScreenSize(), (Vec2{static_cast<float>(size.x), static_cast<float>(size.y)}));
        for (Vec2 f : offCentre) {
            Vec2 point{f.x * size.x, f.y * size.y};
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at " << point.x << "," << point.y);
            Ray ray = camera.RayFromScreen(point);
            Vec3 back = camera.WorldToScreen(ray.At(12));
            EXPECT_NEAR(back.x, point.x, 0.05f);
            EXPECT_NEAR(back.y, point.y, 0.05f);
            EXPECT_GT(back.z, 0);
        }
    }
}

TEST_F(CameraTest, EveryTileCentreOnScreenTapsThatTile) {
    // What the level tool does: turn a tile's centre into a screen touch, then
    // the touch goes back through the camera ray onto the tile layer.
    const int tileLayer = 9;
    Camera& camera = BuildRig({1.7f, 0, 1.5f}, 50, 14);
    std::vector<Collider*> tiles;
    for (int y = -1; y <= 2; ++y)
        for (int x = -1; x <= 2; ++x) tiles.push_back(&PlaceTile(x, y, tileLayer));
    for (Vec2i size : ScreenSizes) {
        headless.SetScreenSize(size);
        for (Collider* tile : tiles) {
            SCOPED_TRACE(tile->GetEntity().Name());
            Vec3 screen = camera.WorldToScreen(tile->GetTransform().WorldPosition());
            std::optional<RayHit> hit = Physics::CastRay(camera.RayFromScreen(screen), Unlimited, LayerBit(tileLayer));
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, tile);
        }
    }
}

TEST_F(CameraTest, FollowsItsRigEveryQuery) {
    Camera& camera = BuildRig({0, 0, 0}, 55, 18);
    Vec2 centre{540, 960};
    Vec3 before = camera.RayFromScreen(centre).direction;
    // The pivot moves over another part of the board and the camera goes with it.
    Transform& pivot = *camera.GetTransform().Parent();
    pivot.SetLocalPosition({6, 0, 3});
    Ray ray = camera.RayFromScreen(centre);
    ExpectNear(ray.direction, before);
    Vec3 toTarget = Vec3{6, 0, 3} - ray.origin;
    ExpectNear(ray.direction, toTarget.Normalized());
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Entity& a = Scenes::Active().CreateEntity("A");
    Entity& b = Scenes::Active().CreateEntity("B");
    Entity& overlay = Scenes::Active().CreateEntity("Overlay");
    Camera& overlayCamera = overlay.Add<Camera>();
    overlayCamera.SetMain(false);
    Camera& first = a.Add<Camera>();
    Camera& second = b.Add<Camera>();
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Enabled again, it comes after the one that stayed.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second);
    b.SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    a.Destroy();
    EXPECT_EQ(Camera::Main(), nullptr);
    headless.RunFrames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
    overlayCamera.SetMain(true);
    EXPECT_EQ(Camera::Main(), &overlayCamera);
}

TEST(CameraLensTest, ANarrowScreenWidensTheViewToKeepItsWidth) {
    const CameraLens lens{.verticalFov = 60.0f, .minHorizontalFov = 50.0f};
    const struct { Vec2 screen; bool widened; } cases[] = {
        {{1080, 1920}, true},   // portrait phone: 60 degrees up would see only ~36 across
        {{1920, 1080}, false},  // landscape already sees far more than 50 across
    };
    for (const auto& c : cases) {
        CameraView view({0, 0, 0}, Quat::Identity(), lens, c.screen);
        // A point 25 degrees to the right of the viewing direction sits on the
        // right edge when the view was widened, inside it otherwise.
        Vec3 edge = view.WorldToScreen({std::tan(25.0f * DegToRad), 0, 1});
        if (c.widened) {
            EXPECT_NEAR(edge.x, c.screen.x, 1.0f);
            EXPECT_GT(view.VerticalFov(), 60.0f);
        } else {
            EXPECT_LT(edge.x, c.screen.x * 0.95f);
            EXPECT_FLOAT_EQ(view.VerticalFov(), 60.0f);
        }
        // Rays and projection agree on the widened angle.
        Ray ray = view.RayFromScreen({edge.x, edge.y});
        EXPECT_NEAR(ray.direction.x / ray.direction.z, std::tan(25.0f * DegToRad), 1e-3f);
    }
}
