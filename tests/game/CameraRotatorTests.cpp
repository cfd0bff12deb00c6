// Framing the board: the pivot over the grid's middle, the camera's distance
// from the board's extent, the start pitch, the camera looking at the pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/CameraRotator.h"
#include "Game/MapGenerator.h"
#include "engine/Camera.h"
#include "support/BoardFixture.h"

using Engine::Vec2i;
using Engine::Vec3;
using Orvik::Game::CameraRotator;
using TestSupport::Tile;

namespace {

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
        camera.Add<Engine::Camera>();
        auto& rotator = rig.Add<CameraRotator>();
        rotator.cameraTransform = &camera.GetTransform();
        rotator.rotateBorders = {40.0f, 60.0f};
        rotator.Init(board);
        return rotator;
    }
    static std::vector<Vec2i> Grid(int x0, int x1, int y0, int y1) {
        std::vector<Vec2i> positions;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) positions.push_back({x, y});
        return positions;
    }
};

TEST_F(CameraFraming, TheDistanceGrowsWithTheBoard) {
    const struct {
        int x0, x1, y0, y1;
        float distance;
    } cases[] = {
        {0, 4, 0, 4, 18.0f},     // 5 x 5: a = 10.5, b = 18, t = 1
        {0, 6, 0, 3, 16.0f},     // 7 columns, 4 rows: a = 14, b = 18, t = 0.5
        {0, 2, 0, 0, 7.0f},      // a single row: a
        {0, 0, 0, 2, 12.0f},     // a single column: t is infinite, clamped to b
        {0, 0, 0, 0, 3.5f},      // one tile: a single row of one
        {-3, 1, -2, 2, 18.0f},   // negative positions: only the range counts
        {0, 9, 0, 1, 20.0f},     // wide and low: a = 21, b = 12, t = 1/9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << ".." << c.x1 << " x " << c.y0 << ".." << c.y1);
        const CameraRotator& rotator = Frame(Grid(c.x0, c.x1, c.y0, c.y1));
        EXPECT_NEAR(rotator.cameraTransform->LocalPosition().z, -c.distance, 1e-4f);
    }
}

TEST_F(CameraFraming, ThePivotSitsOverTheGridsMiddleAndTheCameraLooksAtIt) {
    CameraRotator& rotator = Frame(Grid(-3, 1, 0, 3));
    const Engine::Vec2 size = Orvik::Game::MapGenerator::HexSizes();
    Engine::Transform& pivot = rotator.GetTransform();
    // Grid indices scaled as they are, without the rows' shift.
    const Vec3 at = pivot.WorldPosition();
    EXPECT_NEAR(at.x, -1.0f * size.x, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 1.5f * size.y, 1e-4f);
    const Vec3 camera = rotator.cameraTransform->LocalPosition();
    EXPECT_NEAR(camera.x, 0.0f, 1e-4f);
    EXPECT_NEAR(camera.z, -CameraRotator::CameraDistance(4.0f, 3.0f), 1e-4f);
    EXPECT_NEAR(pivot.WorldRotation().ToEuler().x, 50.0f, 1e-3f);
    // Looking down onto the pivot's origin.
    const Vec3 toPivot = (pivot.WorldPosition() - rotator.cameraTransform->WorldPosition()).Normalized();
    EXPECT_NEAR(Vec3::Dot(rotator.cameraTransform->Forward(), toPivot), 1.0f, 1e-4f);
    EXPECT_LT(rotator.cameraTransform->Forward().y, 0.0f);
}

TEST_F(CameraFraming, APivotPlacedWithAYawKeepsIt) {
    CameraRotator& rotator = Frame(Grid(0, 2, 0, 2), 30.0f);
    const Vec3 angles = rotator.GetTransform().WorldRotation().ToEuler();
    EXPECT_NEAR(angles.x, 50.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(angles.z + 360.0f, 360.0f), 0.0f, 1e-3f);
}

}  // namespace
