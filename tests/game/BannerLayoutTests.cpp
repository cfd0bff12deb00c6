// The world banners on the screen: a tile's banner takes the other side of
// its badge where it would cover a neighbour's or run past the view's edge,
// and the ship's banner never covers another as it sails past, nor runs past
// the edge where its other side fits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/BannerLayout.h"
#include "Game/DrakkarPowerUI.h"
#include "Game/RotatedBanner.h"
#include "Game/TileContent.h"
#include "Game/UI/GameMenuManager.h"
#include "Game/UI/HintMarker.h"
#include "Game/UI/MainGameMenu.h"
#include "engine/Ui.h"
#include "engine/Camera.h"
#include "engine/CameraView.h"
#include "support/LevelFixture.h"

namespace {

using Engine::Vec2i;
using Orvik::Game::RotatedBanner;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

float Overlap(const Engine::Box2& a, const Engine::Box2& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

class BannerLayout : public TestSupport::LevelFixture {
protected:
    static RotatedBanner& BannerOf(Vec2i tile) { return *TileAt(tile).Content().Banner(); }
    static RotatedBanner& ShipBanner() { return *Ship().GetEntity().Get<Orvik::Game::DrakkarPowerUI>()->banner; }
    static Engine::Box2 Shown(const RotatedBanner& banner) {
        return banner.ScreenBounds(Engine::Camera::Main()->View(), banner.Mirrored(), banner.Lift());
    }
    // The tiles' banners that show now.
    static std::vector<RotatedBanner*> TileBanners() {
        std::vector<RotatedBanner*> shown;
        for (const auto& entry : Board().Tiles())
            if (RotatedBanner* b = entry.tile->Content().Banner(); b && b->GetEntity().ActiveInHierarchy())
                shown.push_back(b);
        return shown;
    }
};

// Two towers side by side on a wide board on a small phone, where banners
// grow to stay legible: the left one's number would lie on its neighbour's
// badge.
TEST_F(BannerLayout, ABannerThatWouldCoverItsNeighbourShowsItsNumberOnTheOtherSide) {
    headless.SetScreenSize({360, 640});
    LevelLayout level = StraightRoute(8, 3);
    level.tiles.push_back({{4, 1}, "straight", 0, "Tower", 1});
    level.tiles.push_back({{5, 1}, "straight", 0, "Tower", 1});
    Play({level});
    headless.RunFrames(2);
    RotatedBanner& left = BannerOf({4, 1});
    RotatedBanner& right = BannerOf({5, 1});
    const auto view = Engine::Camera::Main()->View();
    ASSERT_GT(Overlap(left.ScreenBounds(view, false, 0), right.ScreenBounds(view, false, 0)), 0.0f)
        << "the case needs banners that crowd";
    EXPECT_EQ(left.Mirrored() + right.Mirrored(), 1) << "one of them turns";
    EXPECT_EQ(Overlap(Shown(left), Shown(right)), 0.0f);
    // Mirrored, the badge stays where it was: only the number moves.
    EXPECT_NEAR(Shown(left).Height(), left.ScreenBounds(view, false, 0).Height(), 0.5f);

    // On a large screen they stand apart and keep their numbers on the right.
    headless.SetScreenSize({1080, 1920});
    headless.RunFrames(2);
    EXPECT_FALSE(left.Mirrored());
    EXPECT_FALSE(right.Mirrored());
}

// The ship sails under a row of banners: on every frame its own banner
// covers none of them.
TEST_F(BannerLayout, TheShipsBannerNeverCoversAnotherAsItSails) {
    headless.SetScreenSize({360, 640});
    LevelLayout level = StraightRoute(4, 2, 1);
    for (int x = 0; x <= 5; ++x) level.tiles.push_back({{x, -1}, "straight", 0, "Shipyard", 1});
    level.tiles.push_back({{2, 1}, "straight", 0, "Tower", 1});
    Play({level});
    headless.RunFrames(2);
    PressRewind();  // group B: sets sail
    int frames = 0, lifted = 0;
    while (!EndShown() && frames < 60 * 30) {
        headless.RunFrames(1);
        ++frames;
        if (!Voyage().Ship() || !ShipBanner().GetEntity().ActiveInHierarchy()) continue;
        if (ShipBanner().Lift() > 0 || ShipBanner().Mirrored()) ++lifted;
        const Engine::Box2 ship = Shown(ShipBanner());
        for (RotatedBanner* other : TileBanners()) {
            SCOPED_TRACE("frame " + std::to_string(frames));
            EXPECT_EQ(Overlap(ship, Shown(*other)), 0.0f);
        }
    }
    EXPECT_TRUE(EndShown());
    EXPECT_GT(lifted, 0) << "the case needs banners in the ship's way";
}

// The hint's ring marks the tile on the screen but lies under the world's
// banners: every piece of it is drawn before the first banner.
TEST_F(BannerLayout, TheHintsRingIsDrawnUnderTheBanners) {
    LevelLayout level = StraightRoute(1, 2);
    level.tiles.push_back({{1, 1}, "straight", 0, "Tower", 1});
    Play({level});
    auto& menu = static_cast<Orvik::Game::UI::MainGameMenu&>(
        *Driver()->MenuManager().menus.at(Orvik::Game::UI::GameMenuName::Main));
    menu.hintMarker->Show({1, 1}, 1);
    headless.RunFrames(1);
    ASSERT_TRUE(menu.hintMarker->Shown());
    const Engine::UiDrawList items = Engine::Ui::DrawList();
    int lastMark = -1, firstBanner = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Engine::Entity* e = items[i].entity;
        const bool mark = e == &menu.hintMarker->GetEntity() || e->Parent() == &menu.hintMarker->GetEntity() ||
                          (e->Parent() && e->Parent()->Parent() == &menu.hintMarker->GetEntity());
        if (mark) lastMark = static_cast<int>(i);
        if (items[i].space == Engine::UiSpace::World && firstBanner < 0) firstBanner = static_cast<int>(i);
    }
    ASSERT_GE(lastMark, 0);
    ASSERT_GE(firstBanner, 0);
    EXPECT_LT(lastMark, firstBanner);
    EXPECT_EQ(items[static_cast<std::size_t>(lastMark)].space, Engine::UiSpace::ScreenUnderWorld);

    // It still goes with the heads-up menu, as when the pause window opens.
    menu.GetEntity().SetActive(false);
    headless.RunFrames(1);
    for (const Engine::UiDrawItem& item : Engine::Ui::DrawList()) EXPECT_NE(item.space, Engine::UiSpace::ScreenUnderWorld);
}

}  // namespace

namespace {

// The view's right edge drawn in at `x` screen pixels for the banners'
// layout (the camera keeps its framing): a board's edge as on a crowded or
// turned view, without hunting for a level that puts a banner there.
void EdgeAt(float x) {
    auto* layout = Engine::Camera::Main()->GetEntity().Parent()->Get<Orvik::Game::BannerLayout>();
    ASSERT_NE(layout, nullptr);
    layout->viewArea = [x](Vec2i screen) {
        return Engine::Box2{{0, 0}, {x, static_cast<float>(screen.y)}};
    };
}

bool InsideAcross(const Engine::Box2& box, float left, float right) { return box.min.x >= left && box.max.x <= right; }

// At the view's edge a banner whose number would run past it shows its
// number on the badge's other side, and one that fits keeps it on the right,
// in portrait and landscape.
TEST_F(BannerLayout, ABannerAtTheViewsEdgeShowsItsNumberOnTheInnerSide) {
    for (Vec2i screen : {Vec2i{360, 640}, Vec2i{1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        headless.SetScreenSize(screen);
        LevelLayout level = StraightRoute(3);
        level.tiles.push_back({{0, 1}, "straight", 0, "Tower", 1});
        level.tiles.push_back({{4, 1}, "straight", 0, "Tower", 1});
        Play({level});
        headless.RunFrames(2);
        RotatedBanner& inner = BannerOf({0, 1});
        RotatedBanner& outer = BannerOf({4, 1});
        // First with room on the right (on the small phone the real edge
        // already turns the outer banner).
        const float open = 2.0f * static_cast<float>(screen.x);
        EdgeAt(open);
        headless.RunFrames(1);
        ASSERT_FALSE(outer.Mirrored()) << "the case needs a banner with its right side clear";
        const auto view = Engine::Camera::Main()->View();
        const Engine::Box2 right = outer.ScreenBounds(view, false, 0), left = outer.ScreenBounds(view, true, 0);
        ASSERT_LT(left.max.x, right.max.x);
        const float edge = (left.max.x + right.max.x) * 0.5f;  // cuts the number, not the badge
        EdgeAt(edge);
        headless.RunFrames(1);
        EXPECT_TRUE(outer.Mirrored());
        EXPECT_LE(Shown(outer).max.x, edge);
        EXPECT_FALSE(inner.Mirrored()) << "a banner well inside keeps its number on the right";

        // With room again, the number goes back to the right.
        EdgeAt(open);
        headless.RunFrames(1);
        EXPECT_FALSE(outer.Mirrored());
    }
}

// The ship sails toward the view's edge: once its number would run past the
// edge, its banner shows it on the inner side, on every frame that side fits.
TEST_F(BannerLayout, TheShipsBannerTurnsToTheInnerSideAtTheViewsEdge) {
    headless.SetScreenSize({360, 640});
    LevelLayout level = StraightRoute(5, 2);
    level.tiles.push_back({{0, -1}, "straight", 0, "Shipyard", 1});  // banners show on a board with contents
    Play({level});
    headless.RunFrames(2);
    const auto view = Engine::Camera::Main()->View();
    const float edge = view.WorldToScreen(TileAt({4, 0}).GetTransform().WorldPosition()).x;
    EdgeAt(edge);
    PressRewind();  // group B: sets sail
    int frames = 0, turned = 0;
    while (!EndShown() && frames < 60 * 30) {
        headless.RunFrames(1);
        ++frames;
        if (!Voyage().Ship() || !ShipBanner().GetEntity().ActiveInHierarchy()) continue;
        const auto now = Engine::Camera::Main()->View();
        const bool rightFits = InsideAcross(ShipBanner().ScreenBounds(now, false, 0), 0, edge);
        const bool leftFits = InsideAcross(ShipBanner().ScreenBounds(now, true, 0), 0, edge);
        if (rightFits == leftFits) continue;
        SCOPED_TRACE("frame " + std::to_string(frames));
        EXPECT_EQ(ShipBanner().Mirrored(), leftFits);
        EXPECT_TRUE(InsideAcross(Shown(ShipBanner()), 0, edge));
        if (leftFits) ++turned;
    }
    EXPECT_TRUE(EndShown());
    EXPECT_GT(turned, 0) << "the case needs the ship's number to reach the edge";
}

}  // namespace
