/*
 * Checks when a banner on a tile is shown, where it sits while its tile moves, and which way it
 * faces. A banner comes either from a bare tile entity put together by hand or from the content of
 * a built board; the test then runs frames headlessly and reads the result back from the banner
 * and its entity. Visibility can depend on the board lent to the runtime services, so lending one,
 * or not, is part of the setup.
 */
#include <gtest/gtest.h>

#include "Game/PointyHexMap.h"
#include "Game/RotatedBanner.h"
#include "Game/TileContent.h"
#include "engine/Camera.h"
#include "engine/Lifecycle.h"
#include "engine/Services.h"
#include "engine/UiCanvas.h"
#include "support/BoardFixture.h"

using Engine::Vec3;
using Orvik::Game::PointyHexMap;
using Orvik::Game::RotatedBanner;
using Orvik::Game::TileContentType;
using TestSupport::Tile;

namespace {

class BannerTest : public TestSupport::BoardFixture {
protected:
    // A banner hanging off-centre on a tile-like parent.
    RotatedBanner& Hang(bool moveBanner) {
        Engine::BuildScope scope;
        Engine::Entity& tile = Engine::Scenes::Active().CreateEntity("Tile");
        tile.GetTransform().SetWorldPosition({4, 0, 2});
        Engine::Entity& object = tile.CreateChild("Banner");
        // With the unturned tile at (4, 0, 2), the banner starts at (4.5, 1.3, 2) in the world.
        // The sideways 0.5 is what makes a turn of the tile show up as a change of place.
        object.GetTransform().SetLocalPosition({0.5f, 1.3f, 0});
        auto& banner = object.Add<RotatedBanner>();
        banner.moveBanner = moveBanner;
        return banner;
    }
    // The tile's content must have a banner, because the pointer is dereferenced unchecked.
    RotatedBanner& BannerAt(const PointyHexMap& board, Engine::Vec2i position) {
        return *At(board, position).Content().Banner();
    }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(BannerTest, BoardsWithoutTowersOrShipyardsKeepEveryBannerHidden) {
    struct Case {
        TileContentType middle;
        bool shown;
    };
    // The two boards differ only in the middle tile, and it is the castle's banner that is
    // checked: a tower elsewhere on the board is enough to show it.
    for (const Case& k : {Case{TileContentType::None, false}, Case{TileContentType::Tower, true}}) {
        SCOPED_TRACE(k.shown);
        PointyHexMap& board = Build({Tile({0, 0}, "start", 0, TileContentType::Drakkar, 1),
                                     Tile({1, 0}, "straight", 0, k.middle, 1),
                                     Tile({2, 0}, "castle", 0, TileContentType::Castle, 1)});
        // The level's board, as the level driver lends it.
        runtime.Services().Lend(board);
        headless.RunFrames(1);
        RotatedBanner& castle = BannerAt(board, {2, 0});
        EXPECT_EQ(castle.Visible(), k.shown);
        EXPECT_EQ(castle.GetEntity().ActiveSelf(), k.shown);
        castle.Hide();
        castle.Show();  // a level restart shows the contents' banners again
        EXPECT_EQ(castle.GetEntity().ActiveSelf(), k.shown);
        EXPECT_EQ(castle.ValueText(), "1");
        // The board was lent by address, so it is withdrawn before the next round builds and lends
        // another.
        runtime.Services().Withdraw(&board);
    }
}

TEST_F(BannerTest, WithoutALevelBoardBannersStayVisible) {
    PointyHexMap& board = Build({Tile({0, 0}, "start", 0, TileContentType::Drakkar, 1)});
    headless.RunFrames(1);
    EXPECT_TRUE(BannerAt(board, {0, 0}).Visible());
    EXPECT_TRUE(BannerAt(board, {0, 0}).GetEntity().ActiveSelf());
}

TEST_F(BannerTest, HidingThroughVisibleOnAnInactiveBannerOnlyStoresTheFlag) {
    RotatedBanner& banner = Hang(false);
    // The entity becomes active only in a Show call made while the flag is true. The first Show
    // finds the flag false, setting the flag activates nothing, and the second Show finds it true.
    banner.Hide();
    banner.SetVisible(false);
    EXPECT_FALSE(banner.GetEntity().ActiveSelf());
    banner.Show();
    EXPECT_FALSE(banner.GetEntity().ActiveSelf());
    banner.SetVisible(true);
    EXPECT_FALSE(banner.GetEntity().ActiveSelf()) << "the flag alone shows nothing";
    banner.Show();
    EXPECT_TRUE(banner.GetEntity().ActiveSelf());
}

TEST_F(BannerTest, AFixedBannerKeepsItsHorizontalPlaceOnATurningTileAndRisesWithIt) {
    for (bool moves : {false, true}) {
        SCOPED_TRACE(moves);
        RotatedBanner& banner = Hang(moves);
        // Stored before the tile is touched, so that the banner which doesn't move has its
        // original place to hold on to.
        banner.StorePosition();
        const Vec3 stored = banner.GetTransform().WorldPosition();
        Engine::Transform& tile = *banner.GetTransform().Parent();
        tile.SetWorldRotation(Engine::Quat::FromEuler(0, 90, 0));
        tile.SetWorldPosition(tile.WorldPosition() + Vec3{0, 0.25f, 0});
        headless.RunFrames(1);
        const Vec3 now = banner.GetTransform().WorldPosition();
        EXPECT_NEAR(now.y, stored.y + 0.25f, 1e-4f);
        if (!moves) {
            ExpectNear(now, stored + Vec3{0, 0.25f, 0});
        } else {
            // The offset (0.5, 1.3, 0) turned 90 degrees about y becomes (0, 1.3, -0.5); added to
            // the raised tile at (4, 0.25, 2) it gives (4, 1.55, 1.5).
            ExpectNear(now, Vec3{4, 1.55f, 1.5f});  // circled a quarter turn clockwise with the tile
        }
    }
}

TEST_F(BannerTest, FacesTheMainCameraSquarely) {
    Engine::Entity& camera = Engine::Scenes::Active().CreateEntity("Camera");
    camera.GetTransform().SetWorldPosition({0, 10, -6});
    camera.GetTransform().SetWorldRotation(Engine::Quat::FromEuler(55, 20, 0));
    camera.Add<Engine::Camera>();
    PointyHexMap& board = Build({Tile({0, 0}, "start", 3, TileContentType::Drakkar, 1)});
    RotatedBanner& banner = BannerAt(board, {0, 0});
    headless.RunFrames(1);
    EXPECT_EQ(banner.MainCamera(), camera.Get<Engine::Camera>());
    EXPECT_EQ(banner.canvas->WorldCamera(), camera.Get<Engine::Camera>());
    // Forward alone would leave a roll about the view axis unnoticed; forward and up together fix
    // the whole orientation.
    ExpectNear(banner.GetTransform().Forward(), camera.GetTransform().Forward());
    ExpectNear(banner.GetTransform().Up(), camera.GetTransform().Up());

    camera.Destroy();
    headless.RunFrames(2);  // the camera gone, the banner keeps its last orientation
    // The banner must report null here and not go on holding a pointer to the destroyed camera.
    EXPECT_EQ(banner.MainCamera(), nullptr);
}
