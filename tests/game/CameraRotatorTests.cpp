// Framing the board: the board as drawn (the rows' half-tile shift and the
// tiles' real extent) fills the view area it is given and stands centred in
// it, on every screen shape, again when the screen changes; the start pitch
// and the rig's own yaw; the camera looking at the pivot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/CameraRotator.h"
#include "engine/Camera.h"
#include "support/BoardFixture.h"

using Engine::Box2;
using Engine::Vec2i;
using Engine::Vec3;
using Orvik::Game::CameraRotator;
using TestSupport::Tile;

namespace {

// A portrait phone, a tall phone, a landscape window and a tablet.
constexpr Vec2i SCREENS[] = {{540, 960}, {1080, 2400}, {1280, 720}, {2048, 1536}};

// Bars of a fifth of the screen's height at the top and a tenth at the
// bottom, as a heads-up menu leaves them.
Box2 BetweenBars(Vec2i screen) {
    const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
    return {{0, h * 0.1f}, {w, h * 0.8f}};
}

class CameraFraming : public TestSupport::BoardFixture {
protected:
    // A rig over a board with a tile at each position.
    CameraRotator& Frame(const std::vector<Vec2i>& positions, float pivotYaw = 0.0f) {
        std::vector<Orvik::Levels::TileData> tiles;
        for (const Vec2i p : positions) tiles.push_back(Tile(p, "straight"));
        Orvik::Game::PointyHexMap& board = Build(tiles);
        Engine::Entity& rig = Engine::Scenes::Active().CreateEntity("Rig");
        rig.GetTransform().SetWorldRotation(Engine::Quat::FromEuler(0, pivotYaw, 0));
        Engine::Entity& camera = rig.CreateChild("Camera");
        camera.Add<Engine::Camera>(Engine::CameraLens{.verticalFov = 42.0f, .minHorizontalFov = 47.0f});
        auto& rotator = rig.Add<CameraRotator>();
        rotator.cameraTransform = &camera.GetTransform();
        rotator.rotateBorders = {40.0f, 60.0f};
        rotator.viewArea = BetweenBars;
        rotator.Init(board);
        return rotator;
    }
    static std::vector<Vec2i> Grid(int x0, int x1, int y0, int y1) {
        std::vector<Vec2i> positions;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) positions.push_back({x, y});
        return positions;
    }
    // Where the board's points come on the screen as the camera stands.
    static Box2 Picture(const CameraRotator& rotator) {
        const Engine::CameraView view = rotator.cameraTransform->GetEntity().Get<Engine::Camera>()->View();
        Box2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const Vec3& point : rotator.BoardPoints()) {
            const Vec3 p = view.WorldToScreen(point);
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
        return box;
    }
    // Inside the area, touching it across or up and down, and centred in it.
    static void ExpectFramed(const CameraRotator& rotator, Vec2i screen) {
        const Box2 area = BetweenBars(screen);
        const Box2 picture = Picture(rotator);
        const float slack = 0.5f;  // pixels of the bisection's rounding
        EXPECT_GE(picture.min.x, area.min.x - slack);
        EXPECT_LE(picture.max.x, area.max.x + slack);
        EXPECT_GE(picture.min.y, area.min.y - slack);
        EXPECT_LE(picture.max.y, area.max.y + slack);
        const float filled = std::max(picture.Width() / area.Width(), picture.Height() / area.Height());
        EXPECT_GT(filled, 0.97f) << "the board fills the area along one side";
        EXPECT_NEAR(picture.Center().x, area.Center().x, area.Width() * 0.01f);
        EXPECT_NEAR(picture.Center().y, area.Center().y, area.Height() * 0.01f);
    }
};

TEST_F(CameraFraming, EveryBoardShapeFillsTheAreaCentredOnEveryScreen) {
    const struct {
        const char* name;
        std::vector<Vec2i> tiles;
    } boards[] = {
        {"one tile", Grid(0, 0, 0, 0)},
        {"a single row", Grid(0, 4, 0, 0)},
        {"a single column, every row shifted", Grid(0, 0, 0, 5)},
        {"rows all above 0", Grid(0, 4, 0, 4)},
        {"negative positions", Grid(-3, 1, -2, 2)},
        {"wide and low", Grid(0, 9, 0, 1)},
        {"tall: seven rows", Grid(0, 3, -3, 3)},
        {"ragged", {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {3, 3}, {-1, -1}}},
    };
    for (const auto& board : boards) {
        for (const Vec2i screen : SCREENS) {
            SCOPED_TRACE(std::string(board.name) + " on " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
            headless.SetScreenSize(screen);
            const CameraRotator& rotator = Frame(board.tiles);
            EXPECT_EQ(rotator.FramedFor(), screen);
            ExpectFramed(rotator, screen);
            Engine::Scenes::Active().Find("Rig")->Destroy();
            Engine::Scenes::Active().Find("Board")->Destroy();
            headless.RunFrames(1);
        }
    }
}

TEST_F(CameraFraming, ANewScreenShapeFramesTheBoardAgain) {
    headless.SetScreenSize({540, 960});
    CameraRotator& rotator = Frame(Grid(0, 6, -2, 2));
    const float portrait = rotator.cameraTransform->LocalPosition().z;
    headless.SetScreenSize({1280, 720});
    headless.RunFrames(1);
    EXPECT_EQ(rotator.FramedFor(), (Vec2i{1280, 720}));
    ExpectFramed(rotator, {1280, 720});
    EXPECT_NE(rotator.cameraTransform->LocalPosition().z, portrait);
}

TEST_F(CameraFraming, TheRigTiltsToItsMiddlePitchAndTheCameraLooksAtThePivot) {
    CameraRotator& rotator = Frame(Grid(-3, 1, 0, 3));
    Engine::Transform& pivot = rotator.GetTransform();
    EXPECT_NEAR(pivot.WorldPosition().y, 0.0f, 1e-4f);
    const Vec3 camera = rotator.cameraTransform->LocalPosition();
    EXPECT_NEAR(camera.x, 0.0f, 1e-4f);
    EXPECT_NEAR(camera.y, 0.0f, 1e-4f);
    EXPECT_LT(camera.z, 0.0f);
    EXPECT_NEAR(pivot.WorldRotation().ToEuler().x, 50.0f, 1e-3f);
    // Looking down onto the pivot's origin.
    const Vec3 toPivot = (pivot.WorldPosition() - rotator.cameraTransform->WorldPosition()).Normalized();
    EXPECT_NEAR(Vec3::Dot(rotator.cameraTransform->Forward(), toPivot), 1.0f, 1e-4f);
    EXPECT_LT(rotator.cameraTransform->Forward().y, 0.0f);
}

TEST_F(CameraFraming, APivotPlacedWithAYawKeepsItAndStillFramesTheBoard) {
    headless.SetScreenSize({540, 960});
    CameraRotator& rotator = Frame(Grid(0, 2, 0, 2), 30.0f);
    const Vec3 angles = rotator.GetTransform().WorldRotation().ToEuler();
    EXPECT_NEAR(angles.x, 50.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(angles.z + 360.0f, 360.0f), 0.0f, 1e-3f);
    ExpectFramed(rotator, {540, 960});
}

}  // namespace
