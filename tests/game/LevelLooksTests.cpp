// The level scene's air: the frame is cleared to the location's haze colour,
// the haze leaves the whole board clear and is complete before the sea's
// edge, so the edge fades into the sky instead of showing as a line.
#include <gtest/gtest.h>

#include "Scenes/Art/Palette.h"
#include "Scenes/LevelLooks.h"
#include "engine/Camera.h"
#include "support/LevelFixture.h"

namespace {

using TestSupport::LevelFixture;
using TestSupport::LevelLayout;

// A board of that many straights between the start and the castle.
class LevelAir : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LevelAir, TheBoardStaysClearAndTheSeasEdgeIsAllHaze) {
    const LevelLayout board = TestSupport::StraightRoute(GetParam());
    Play({board});
    headless.RunFrames(1);
    const Engine::RenderList& list = headless.LastRenderList();
    const Orvik::Scenes::Art::Palette palette = Orvik::Scenes::Art::Palette::ForLocation(0);
    ASSERT_TRUE(list.clearColor);
    EXPECT_EQ(*list.clearColor, palette.fog);
    ASSERT_TRUE(list.haze);
    EXPECT_EQ(list.haze->color, palette.fog);

    const Engine::Vec3 eye = Engine::Camera::Main()->GetTransform().WorldPosition();
    for (const auto& tile : board.tiles) {
        const Engine::Vec3 at = TileAt(tile.position).GetTransform().WorldPosition();
        EXPECT_LT(Engine::Vec3::Distance(eye, at) + 2.0f, list.haze->nearDistance)
            << "tile " << tile.position.x << "," << tile.position.y << " of " << board.tiles.size();
    }
    EXPECT_LE(list.haze->farDistance, Orvik::Scenes::LevelLooks::SEA.size / 2);
}

INSTANTIATE_TEST_SUITE_P(SmallAndLong, LevelAir, ::testing::Values(1, 9));

}  // namespace
