// A level's surroundings follow its location: each location's own sea, and
// on the frozen one's sea floes of ice around the board and a light snowfall
// that moves only when the sea's light does and not at all with reduced
// motion.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scenes/Art/Palette.h"
#include "Scenes/Art/TileArt.h"
#include "Scenes/Snowfall.h"
#include "engine/MeshView.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "support/LevelFixture.h"

namespace {

using Orvik::Scenes::Snowfall;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

class LevelSurroundings : public TestSupport::LevelFixture {
protected:
    static const Engine::Mesh* MeshOf(const char* entity) {
        const Engine::Entity* found = Engine::Scenes::Active().Find(entity);
        const auto* view = found ? found->Get<Engine::MeshView>() : nullptr;
        return view ? view->GetMesh().get() : nullptr;
    }
    static Snowfall& Snow() { return *Engine::Scenes::Active().Find("Snowfall")->Get<Snowfall>(); }
    // Where the snow's flakes stand on the screen now, those that show.
    static std::vector<Engine::Vec2> Flakes() {
        std::vector<Engine::Vec2> at;
        for (const Engine::UiDrawItem& item : Engine::Ui::DrawList())
            if (item.entity && item.entity->Name().rfind("Flake ", 0) == 0) at.push_back(item.corners[0]);
        return at;
    }
};

TEST_F(LevelSurroundings, EachLocationHasItsOwnSeaAndOnlyTheFrozenOneIceAndSnow) {
    const struct {
        int location;
        bool frozen;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    std::vector<Engine::Color> seas;
    for (const auto& c : cases) {
        SCOPED_TRACE("location " + std::to_string(c.location));
        PlayInLocation(StraightRoute(2), c.location);
        headless.RunFrames(2);
        const Engine::Mesh* sea = MeshOf("Sea");
        ASSERT_NE(sea, nullptr);
        ASSERT_FALSE(sea->colors.empty());
        for (const Engine::Color& other : seas) EXPECT_NE(sea->colors.front(), other) << "the same sea as another location";
        seas.push_back(sea->colors.front());

        const Engine::Mesh* ice = MeshOf("Ice");
        EXPECT_EQ(ice != nullptr && !ice->Empty(), c.frozen);
        EXPECT_EQ(Snow().Showing(), c.frozen);
        EXPECT_EQ(Flakes().empty(), !c.frozen);
        if (!ice) continue;
        // Every floe floats on the open sea: over the water's middle, off every tile.
        for (const Engine::Vec3& p : ice->positions) {
            EXPECT_GT(p.y, Orvik::Scenes::Art::TileShape::SEA_LEVEL - 0.1f);
            EXPECT_LT(p.y, Orvik::Scenes::Art::TileShape::SEA_LEVEL + 0.1f);
            for (const auto& entry : Board().Tiles()) {
                const Engine::Vec3 tile = entry.tile->GetTransform().WorldPosition();
                ASSERT_GT(std::hypot(p.x - tile.x, p.z - tile.z), Orvik::Scenes::Art::TileShape::ISLAND_RADIUS)
                    << "a floe under the tile at " << entry.position.x << "," << entry.position.y;
            }
        }
    }
}

// The flakes move in the sea's steps of the ambient clock, so the snow adds
// no frame to those the sea's light draws; with reduced motion there is no
// snow, and it comes back when motion is allowed again.
TEST_F(LevelSurroundings, TheSnowMovesOnlyAtTheSeasStepsAndNotWithReducedMotion) {
    PlayInLocation(StraightRoute(2), 2);
    headless.RunFrames(2);
    Engine::TimeKeeper& time = Engine::Runtime::Current().Time();
    std::vector<Engine::Vec2> before = Flakes();
    ASSERT_FALSE(before.empty());
    auto step = [&] { return time.AmbientStep(); };
    long long lastStep = step();
    int steps = 0, moved = 0;
    for (int frame = 0; frame < 120; ++frame) {
        headless.RunFrames(1);
        const std::vector<Engine::Vec2> now = Flakes();
        ASSERT_EQ(now.size(), before.size());
        bool changed = false;
        for (std::size_t i = 0; i < now.size(); ++i) changed = changed || now[i].x != before[i].x || now[i].y != before[i].y;
        const bool stepped = step() != lastStep;
        EXPECT_EQ(changed, stepped) << "frame " << frame;
        steps += stepped;
        moved += changed;
        before = now;
        lastStep = step();
    }
    EXPECT_GT(moved, 0);
    EXPECT_LT(steps, 60) << "the flakes move in steps, not every frame";

    time.SetReducedMotion(true);
    headless.RunFrames(1);
    EXPECT_FALSE(Snow().Showing());
    EXPECT_TRUE(Flakes().empty());
    time.SetReducedMotion(false);
    headless.RunFrames(1);
    EXPECT_TRUE(Snow().Showing());
    EXPECT_EQ(Flakes().size(), before.size());
}

}  // namespace
