// The route line in the real level scene: its points for routes that do and
// do not reach the finish, its head on the sailing ship, and clearing.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Core/Transition.h"
#include "Scenes/LevelScene.h"
#include "support/LevelFixture.h"

using Engine::Vec2i;
using Engine::Vec3;
using Orvik::Game::Core::Transition;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

class RouteLine : public TestSupport::LevelFixture {
protected:
    // A tile's route point as the line draws it.
    static Vec3 Drawn(Vec2i tile, Transition side) {
        const Vec3 p = TileAt(tile).GetPoint(side).position->WorldPosition();
        return {p.x, Orvik::Scenes::LevelScene::LINE_HEIGHT, p.z};
    }
    static std::vector<Vec3> Shown() {
        const auto points = Line().LinePoints();
        return {points.begin(), points.end()};
    }
};

TEST_F(RouteLine, PointsRunThroughCentresAndExitsToTheFinishOrTheLastExit) {
    // Not at the finish: the start tile alone, its centre twice and its exit.
    LevelLayout dead;
    dead.tiles = {{{0, 0}, "start", 0, "Drakkar", 0}, {{1, 0}, "straight", 2}, {{2, 0}, "castle", 0, "Castle", 1}};
    Play({dead, StraightRoute(2)});
    EXPECT_EQ(Shown(), (std::vector<Vec3>{Drawn({0, 0}, Transition::Center), Drawn({0, 0}, Transition::Center),
                                          Drawn({0, 0}, Transition::Right)}));

    // Four tiles ending on the finish: 2n points, the last the castle's centre.
    Orvik::Global::LevelsManager& levels = Orvik::Global::Main::Instance().LevelsManager();
    levels.GetLevelData({0, 0})->SetStars(1);
    levels.TryOpenNewLevel();
    levels.SetSelectedLevel(levels.GetLevel({0, 1}));
    LoadLevelScene();
    std::vector<Vec3> expected{Drawn({0, 0}, Transition::Center)};
    for (int x = 0; x < 3; ++x) {
        expected.push_back(Drawn({x, 0}, Transition::Center));
        expected.push_back(Drawn({x, 0}, Transition::Right));
    }
    expected.push_back(Drawn({3, 0}, Transition::Center));
    EXPECT_EQ(Shown(), expected);
}

TEST_F(RouteLine, TurningAlongTheRouteRedrawsItAndTurningTheStartClearsIt) {
    Play({StraightRoute(1)});
    ASSERT_EQ(Shown().size(), 6u);
    // At the turn's start the route stops before the turning tile; a half
    // turn of a straight tile connects again once it is over.
    StartTurn({1, 0}, 3);
    EXPECT_EQ(Shown().size(), 3u);
    ASSERT_TRUE(headless.RunUntil([] { return !TileAt({1, 0}).Animation().AnimationPlaying(); }, 60));
    EXPECT_EQ(Shown().size(), 6u);
    // While the start tile turns there is no route at all.
    StartTurn({0, 0}, 3);
    EXPECT_TRUE(Shown().empty());
    ASSERT_TRUE(headless.RunUntil([] { return !TileAt({0, 0}).Animation().AnimationPlaying(); }, 60));
    // Half turned, the start tile's exit faces the board's edge.
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(RouteLine, TheHeadFollowsTheShipInPlace) {
    Play({StraightRoute(2)});
    PressRewind();
    headless.RunFrames(2);
    const auto head = [] {
        const Vec3 ship = Ship().GetTransform().WorldPosition();
        return Vec3{ship.x, Orvik::Scenes::LevelScene::LINE_HEIGHT, ship.z};
    };
    // The ship starts on the start tile's centre, so it is past it at once:
    // ship, ship, exit, ... written into the same points every frame.
    ASSERT_TRUE(Ship().DestinateCenter());
    const Vec3* storage = Line().LinePoints().data();
    const std::size_t count = Line().LinePoints().size();
    for (int frame = 0; frame < 10; ++frame) {
        headless.RunFrames(1);
        EXPECT_EQ(Shown()[0], head());
        EXPECT_EQ(Shown()[1], head());
        EXPECT_EQ(Shown()[2], Drawn({0, 0}, Transition::Right));
        EXPECT_EQ(Line().LinePoints().data(), storage);
        EXPECT_EQ(Line().LinePoints().size(), count);
    }

    // Over the next tile, heading for its centre: ship, that centre, its exit, ...
    ASSERT_TRUE(headless.RunUntil([this] { return JournalCount("middle 1,0") == 1; }, 600));
    headless.RunFrames(1);
    ASSERT_FALSE(Ship().DestinateCenter());
    EXPECT_EQ(Shown().size(), 6u);
    EXPECT_EQ(Shown()[0], head());
    EXPECT_EQ(Shown()[1], Drawn({1, 0}, Transition::Center));
    EXPECT_EQ(Shown()[2], Drawn({1, 0}, Transition::Right));

    // A restart stops the following and draws the route from the start again.
    Driver()->ResetLevel();
    EXPECT_EQ(Line().Target(), nullptr);
    headless.RunFrames(2);
    EXPECT_EQ(Shown()[0], Drawn({0, 0}, Transition::Center));
}

}  // namespace
