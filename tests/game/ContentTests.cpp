// The ship's power and the contents on the tiles, in the real level scene:
// what each content does when the ship reaches it, in which order, and what a
// restart brings back; the banners they fill.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Game/DrakkarTileContent.h"
#include "Game/RotatedBanner.h"
#include "Game/ShipyardTileContent.h"
#include "Game/TileContent.h"
#include "Game/TowerTileContent.h"
#include "Scenes/SoundLibrary.h"
#include "support/LevelFixture.h"

using Engine::Vec2i;
using Orvik::Game::DrakkarTileContent;
using Orvik::Game::RotatedBanner;
using Orvik::Game::ShipyardTileContent;
using Orvik::Game::TowerTileContent;
using Orvik::Scenes::SoundLibrary;
using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

// Contents are reached by tile position in the level being played, so Play has to run before the
// helpers. Power changes are recorded as one list, which lets a single comparison check their
// values, their order and that no extra change came.
class Contents : public TestSupport::LevelFixture {
protected:
    template <class T>
    static T& ContentAt(Vec2i p) {
        // The cast yields null when the tile carries another kind of content, so T has to match
        // the content name the layout gave that tile.
        T* content = dynamic_cast<T*>(TileAt(p).Content().Placed());
        EXPECT_NE(content, nullptr);
        return *content;
    }
    static RotatedBanner& BannerAt(Vec2i p) { return *TileAt(p).Content().Banner(); }
    static bool BannerShown(Vec2i p) { return BannerAt(p).GetEntity().ActiveSelf(); }

    // start, two towers (powers 3 and 1), castle; the ship starts with 2.
    static LevelLayout TwoTowers() {
        // The towers' own powers, 3 and 1, differ from each other and from the ship's 2, so a
        // banner or a power loss that took the wrong number would show up.
        LevelLayout layout = StraightRoute(2, 2);
        layout.tiles[1].content = "Tower";
        layout.tiles[1].power = 3;
        layout.tiles[2].content = "Tower";
        layout.tiles[2].power = 1;
        return layout;
    }

    void Listen() {
        // Earlier entries are dropped, so the list holds just what changes after this call. The
        // tests compare the whole list and would fail on leftovers.
        heard.clear();
        subscription = Driver()->DrakkarPower().OnValueChanged.SubscribeScoped([this](int v) { heard.push_back(v); });
    }

    std::vector<int> heard;
    // Keeps the handler alive after Listen returns. It is declared after the list the handler
    // writes to, so it is destroyed first and no change can reach a dead vector.
    Engine::Subscription subscription;
};

// The ship starts with 2 and the tower has 3, yet the first use leaves 1: the tower's number is
// shown on its banner and plays no part in the loss.
TEST_F(Contents, ATowerTakesOnePointOncePerAttemptWhateverItsOwnPower) {
    Play({TwoTowers()});
    headless.RunFrames(1);
    Listen();
    EXPECT_EQ(BannerAt({1, 0}).ValueText(), "3") << "the banner shows the tower's own power";
    EXPECT_EQ(BannerAt({1, 0}).Icon(), "Banner/Tower");
    EXPECT_TRUE(BannerShown({1, 0}));

    // The second call finds the tower used and raises no change, so the list holds a single 1 and
    // the battle sounds once.
    Board().UseContent({1, 0});
    Board().UseContent({1, 0});
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(Driver()->DrakkarPower().Value(), 1);
    EXPECT_EQ(Heard(SoundLibrary::TOWER_BATTLE), 1);
    EXPECT_TRUE(ContentAt<TowerTileContent>({1, 0}).IsUsed());
    EXPECT_FALSE(BannerShown({1, 0}));

    // The restart puts the power back to 2 and announces it before returning, which adds the 2 to
    // the list without a frame being run.
    Driver()->ResetLevel();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_TRUE(BannerShown({1, 0}));
    Board().UseContent({1, 0});
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1})) << "after a restart it takes a point again";
}

// The ship goes from 2 to 1 at the first tower and from 1 to 0 at the second. The listener runs
// while the power is changing, so it sees the state in the middle of a tower's use.
TEST_F(Contents, TwoTowersOnAShipOfTwoEndTheLevelFromInsideTheSecondTowersUse) {
    Play({TwoTowers()});
    // What the second change finds: the end screen already asked for, the
    // battle already heard, the tower not yet marked used.
    std::vector<std::tuple<int, bool, int, bool>> seen;
    auto listen = Driver()->DrakkarPower().OnValueChanged.SubscribeScoped([&](int v) {
        seen.emplace_back(v, EndShown(), Heard(SoundLibrary::TOWER_BATTLE),
                          ContentAt<TowerTileContent>({2, 0}).IsUsed());
    });
    PressRewind();
    ASSERT_TRUE(RunUntilEnd());
    // The last field is still false at power 0: the second tower is marked used after the change
    // has been announced. A handler must therefore not rely on the mark, which is set by the time
    // the end is reached.
    EXPECT_EQ(seen, (std::vector<std::tuple<int, bool, int, bool>>{{1, false, 1, false}, {0, true, 2, false}}));
    EXPECT_TRUE(ContentAt<TowerTileContent>({2, 0}).IsUsed());
    EXPECT_FALSE(BannerShown({2, 0}));
    EXPECT_EQ(EndMenu().CurrentData(), (Orvik::Game::UI::GameEndData{.reason = Orvik::Game::UI::DefeatReason::Power}));
    EXPECT_EQ(EventCount("level_defeat"), 1);
}

// The yard's own power of 5 is just a label here: the ship goes from 1 to 2. The second use
// changes nothing, and the restart clears the used mark and brings the three goods back.
TEST_F(Contents, AShipyardGivesOnePointAndItsGoods) {
    LevelLayout layout = StraightRoute(1);
    layout.tiles[1].content = "Shipyard";
    layout.tiles[1].power = 5;
    Play({layout});
    Listen();
    ShipyardTileContent& yard = ContentAt<ShipyardTileContent>({1, 0});
    ASSERT_EQ(yard.provisions.size(), 3u);
    Board().UseContent({1, 0});
    Board().UseContent({1, 0});
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(Heard(SoundLibrary::SHIPYARD_BATTLE), 1);
    for (auto* provision : yard.provisions) EXPECT_FALSE(provision->ActiveSelf());
    EXPECT_FALSE(BannerShown({1, 0}));
    Driver()->ResetLevel();
    EXPECT_FALSE(yard.IsUsed());
    for (auto* provision : yard.provisions) EXPECT_TRUE(provision->ActiveSelf());
    EXPECT_TRUE(BannerShown({1, 0}));
}

TEST_F(Contents, TheBattlePulsePlaysOnUnscaledTimeAndEndsWhereItBegan) {
    Play({TwoTowers()});
    Engine::Transform& tower = ContentAt<TowerTileContent>({1, 0}).GetTransform();
    Engine::Time::SetScale(0.0f);  // behind a frozen end screen
    Board().UseContent({1, 0});
    headless.RunFrames(12);  // 0.2 s: out at its largest
    EXPECT_NEAR(tower.LocalScale().x, 1.1f, 0.01f);
    // 48 frames have now passed, 0.8 s at 60 frames a second, which is two pulses of 0.4 s each.
    // The tolerance stays loose because a frame may not fall exactly on the end.
    headless.RunFrames(36);  // 0.8 s: back, out, back
    EXPECT_NEAR(tower.LocalScale().x, 1.0f, 0.01f);
    // Well past the pulses the scale must be back at 1 almost exactly, so repeated battles cannot
    // let the tower grow or shrink bit by bit.
    headless.RunFrames(30);
    EXPECT_NEAR(tower.LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Contents, TheWaitingShipGivesWayToTheSailingOneAndComesBackOnRestart) {
    // The layout needs towers because the banners stay hidden on a board without content that acts
    // on the power, and this test watches the waiting ship's banner.
    LevelLayout layout = TwoTowers();
    layout.tiles[0].power = 7;
    Play({layout});
    headless.RunFrames(1);
    DrakkarTileContent& waiting = ContentAt<DrakkarTileContent>({0, 0});
    EXPECT_TRUE(waiting.GetEntity().ActiveSelf());
    EXPECT_EQ(BannerAt({0, 0}).ValueText(), "7");
    EXPECT_TRUE(BannerShown({0, 0}));
    PressRewind();
    EXPECT_FALSE(waiting.GetEntity().ActiveSelf());
    EXPECT_FALSE(BannerShown({0, 0}));
    // Using the start tile's content during the voyage must not bring the waiting ship back beside
    // the sailing one. Only the restart below does that.
    Board().UseContent({0, 0});
    EXPECT_FALSE(waiting.GetEntity().ActiveSelf());
    Driver()->ResetLevel();
    EXPECT_TRUE(waiting.GetEntity().ActiveSelf());
    EXPECT_TRUE(BannerShown({0, 0}));
}

TEST_F(Contents, BannersStayHiddenOnABoardWithoutTowersOrShipyards) {
    Play({StraightRoute(1)});
    headless.RunFrames(1);
    for (const Vec2i p : {Vec2i{0, 0}, Vec2i{1, 0}, Vec2i{2, 0}}) EXPECT_FALSE(BannerShown(p)) << p.x;
    Driver()->ResetLevel();  // which shows the contents' banners again where power matters
    for (const Vec2i p : {Vec2i{0, 0}, Vec2i{1, 0}, Vec2i{2, 0}}) EXPECT_FALSE(BannerShown(p)) << p.x;
}

}  // namespace
