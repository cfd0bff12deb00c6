// The board input on the real level scene: touches go through the headless
// backend's screen, the device input and the main camera's ray, as a finger's
// would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/GameInput.h"
#include "Levels/TileTemplateData.h"
#include "Scenes/BoardTemplates.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/Camera.h"
#include "engine/Ui.h"
#include "support/LevelFixture.h"

namespace {

using Engine::Vec2;
using Engine::Vec2i;

class GameInputTest : public TestSupport::LevelFixture {
protected:
    // Where the top of tile p shows on the screen.
    static Vec2 ScreenOf(Vec2i p) {
        const Engine::Vec3 top = TileAt(p).GetTransform().WorldPosition() +
                                 Engine::Vec3{0, Orvik::Scenes::BoardTemplates::TILE_COLLIDER_HEIGHT, 0};
        const Engine::Vec3 screen = Engine::Camera::Main()->WorldToScreen(top);
        return {screen.x, screen.y};
    }
    static int RotationOf(Vec2i p) { return TileAt(p).Animation().CurrentRotation(); }
    static Orvik::Game::GameInput& Input() {
        return *Engine::Scenes::Active().Find("Input")->Get<Orvik::Game::GameInput>();
    }
    // A full-screen image that takes pointers, as an open menu would be.
    static void CoverScreen() {
        Engine::Entity& canvas = Engine::Scenes::Active().CreateEntity("Cover");
        canvas.Add<Engine::UiCanvas>();
        Engine::Entity& image = canvas.CreateChild("Image");
        image.Add<Engine::UiRect>().size = {4000, 4000};
        image.Add<Engine::Image>();
    }
};

TEST_F(GameInputTest, ATapOnATileTurnsItOneStepAndRecordsTheTap) {
    Play({TestSupport::StraightRoute(2)});
    const Vec2 at = ScreenOf({1, 0});
    headless.Tap(at);
    headless.RunFrames(2);
    EXPECT_EQ(RotationOf({1, 0}), 1);
    EXPECT_EQ(RotationOf({2, 0}), 0);
    EXPECT_EQ(Board().DeltaRotation(), 1);
    EXPECT_EQ(Input().selectedTile, &TileAt({1, 0}));
    EXPECT_NEAR(Input().screenTouch.x, at.x, 0.01f);
    EXPECT_NEAR(Input().screenTouch.y, at.y, 0.01f);
    EXPECT_NE(Input().tileTouchPoint, Engine::Vec3::Zero());

    // Taps follow each other at once: the turns add up.
    headless.Tap(at);
    headless.Tap(at);
    headless.RunFrames(4);
    EXPECT_EQ(RotationOf({1, 0}), 3);
    // Each tap was played as a move, and the level keeps them.
    const Orvik::Game::Move turn = Orvik::Game::Move::Turn({1, 0});
    EXPECT_EQ(Driver()->Moves().Played(), (std::vector<Orvik::Game::Move>{turn, turn, turn}));
}

TEST_F(GameInputTest, TapsThatMustNotTurnAnything) {
    const struct {
        const char* name;
        void (*prepare)();
        Vec2i tile;
    } cases[] = {
        {"over an on-screen control", [] { CoverScreen(); }, {1, 0}},
        {"while the rewind plays", [] { Driver()->Rewind().SetActive(true); }, {1, 0}},
        {"on the frozen tile the ship sets off from", [] { PressRewind(); }, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play({TestSupport::StraightRoute(2)});
        c.prepare();
        const int before = RotationOf(c.tile);
        headless.Tap(ScreenOf(c.tile));
        headless.RunFrames(3);
        EXPECT_EQ(RotationOf(c.tile), before);
        EXPECT_EQ(Board().DeltaRotation(), 0);
        for (const Orvik::Game::Move& move : Driver()->Moves().Played())
            EXPECT_NE(move.kind, Orvik::Game::Move::Kind::Turn) << "a refused tap is no move played";
        Driver()->Rewind().SetActive(false);
        if (Engine::Entity* cover = Engine::Scenes::Active().Find("Cover")) cover->Destroy();
    }
}

TEST_F(GameInputTest, ATapOnWaterHitsNothing) {
    Play({TestSupport::StraightRoute(2)});
    headless.Tap({20, 20});
    headless.RunFrames(2);
    EXPECT_EQ(Input().selectedTile, nullptr);
    EXPECT_EQ(Input().tileTouchPoint, Engine::Vec3::Zero());
    EXPECT_EQ(Board().DeltaRotation(), 0);
}

TEST_F(GameInputTest, OnlyTheFirstFrameOfATouchCounts) {
    Play({TestSupport::StraightRoute(2)});
    headless.Press(ScreenOf({1, 0}));
    headless.RunFrames(5);  // held still
    headless.MoveTouch(ScreenOf({2, 0}));
    headless.RunFrames(3);  // dragged onto another tile and held there
    headless.Release();
    headless.RunFrames(2);
    EXPECT_EQ(RotationOf({1, 0}), 1);
    EXPECT_EQ(RotationOf({2, 0}), 0);
}

// Two tiles one behind the other as the camera sees them: while the nearer
// one is lifted by its turn, a tap on the far one's edge beside it, where the
// lifted collider now stands in the ray's way, still turns the far one, the
// tile drawn there at rest.
TEST_F(GameInputTest, ATapTurnsTheTileDrawnAtRestEvenWhileANeighbourIsLifted) {
    TestSupport::LevelLayout level = TestSupport::StraightRoute(2);
    level.tiles.push_back({{1, 1}, "straight", 0});
    Play({level});
    const Engine::Vec3 nearTile = TileAt({1, 0}).GetTransform().WorldPosition();
    const Engine::Vec3 farTile = TileAt({1, 1}).GetTransform().WorldPosition();
    ASSERT_GT(farTile.z, nearTile.z) << "the second row stands farther from the camera";
    // Inside the far tile, a fifth of the way from its edge toward its centre.
    Engine::Vec3 onFar = farTile + (nearTile - farTile) * 0.4f;
    onFar.y = Orvik::Levels::TileTemplateData::LAND_HEIGHT;
    const Engine::Vec3 at = Engine::Camera::Main()->WorldToScreen(onFar);

    Orvik::Game::Visual::TilePresenter& lifted = TileAt({1, 0});
    Board().turnAnimation = {.animationSpeed = 0.25f, .moveDistance = 1.0f};  // slow and high
    StartTurn({1, 0});
    headless.RunFrames(8);  // well up
    ASSERT_GT(lifted.GetTransform().WorldPosition().y, 0.3f);
    const auto blocked = Engine::Physics::CastRay(Engine::Camera::Main()->RayFromScreen(Vec2{at.x, at.y}),
                                                  Engine::Unlimited, Input().tileLayer);
    ASSERT_TRUE(blocked);
    ASSERT_EQ(blocked->collider->Get<Orvik::Game::Visual::TilePresenter>(), &lifted)
        << "the lifted tile's collider takes the ray first";
    headless.Tap({at.x, at.y});
    headless.RunFrames(2);
    EXPECT_EQ(Input().selectedTile, &TileAt({1, 1}));
    EXPECT_EQ(RotationOf({1, 1}), 1);
    EXPECT_EQ(RotationOf({1, 0}), 1) << "the lifted tile turns only its own turn";
}

}  // namespace
