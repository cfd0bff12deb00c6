// What the player sees of a level in the real scene on the headless backend:
// the countdown's figures on their disc.
#include <gtest/gtest.h>

#include <string>

#include "Scenes/Art/SpriteNames.h"
#include "engine/Ui.h"
#include "support/LevelFixture.h"

using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

namespace Sprites = Orvik::Scenes::Sprites;

class LevelView : public TestSupport::LevelFixture {
protected:
    // Where the countdown's disc and its figures come in this frame's drawing
    // order; -1 for what is not drawn.
    struct Countdown {
        int disc = -1;
        int figures = -1;
    };
    static Countdown Drawn() {
        Countdown found;
        const Engine::UiDrawList items = Engine::Ui::DrawList();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].entity->Name() != "Countdown") continue;
            const bool disc = items[i].kind == Engine::UiDrawItem::Kind::Image && items[i].sprite &&
                              items[i].sprite->name == Sprites::COUNTDOWN_BACKING;
            (disc ? found.disc : found.figures) = static_cast<int>(i);
        }
        return found;
    }
};

TEST_F(LevelView, TheCountdownsDiscShowsUnderItsFiguresExactlyWhileTheyShow) {
    LevelLayout level = StraightRoute(1);
    level.tiles.push_back({{0, 1}, "straight", 0});
    Play({level}, Group::A);
    EXPECT_EQ(Drawn().disc, -1) << "no disc before the first turn";

    StartTurn({0, 1});
    headless.RunFrames(1);
    const Countdown counting = Drawn();
    ASSERT_NE(counting.figures, -1);
    EXPECT_NE(counting.disc, -1);
    EXPECT_LT(counting.disc, counting.figures) << "the disc is drawn first, under the figures";

    ASSERT_TRUE(headless.RunUntil([] { return Voyage().IsMove(); }, 240));
    headless.RunFrames(1);
    EXPECT_EQ(Drawn().disc, -1) << "the disc goes with the figures when the ship sets off";
    EXPECT_EQ(Drawn().figures, -1);
}

}  // namespace
