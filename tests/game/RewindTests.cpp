// The rewind control in the real level scene: when fast-forward is offered,
// the play button of group B, the speed-up and its report, restarts.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "support/LevelFixture.h"

using TestSupport::LevelLayout;

namespace {

using State = std::tuple<bool, bool, bool>;  // canRewind, active, isPlayIcon

class Rewind : public TestSupport::LevelFixture {
protected:
    // start, a straight tile one turn away from connecting, the castle, and a
    // tile off the route.
    static LevelLayout OneTurnAway() {
        LevelLayout layout;
        layout.tiles = {{{0, 0}, "start", 0, "Drakkar", 0},
                      {{1, 0}, "straight", 2},
                      {{2, 0}, "castle", 0, "Castle", 1},
                      {{0, 1}, "straight", 0}};
        return layout;
    }
    void Listen() {
        subscription = Driver()->Rewind().OnRewindStateChanged.SubscribeScoped(
            [this](bool canRewind, bool active, bool playIcon) { states.emplace_back(canRewind, active, playIcon); });
    }
    void Turn(Engine::Vec2i tile) {
        StartTurn(tile);
        ASSERT_TRUE(headless.RunUntil([tile] { return !TileAt(tile).Animation().AnimationPlaying(); }, 60));
    }
    // The heads-up menu shows the button for these states.
    static bool Offered(const State& s) { return std::get<2>(s) || (std::get<0>(s) && !std::get<1>(s)); }

    std::vector<State> states;
    Engine::Subscription subscription;
};

TEST_F(Rewind, TheFirstRouteOfTheLevelIsHeardAndARestartWithdrawsTheOffer) {
    // The control is created before the driver, so the route computed at
    // start-up already reached it.
    LevelLayout complete = OneTurnAway();
    complete.tiles[1].rotation = 0;
    Play({complete}, Group::A);
    EXPECT_TRUE(Driver()->Rewind().CanRewind());
    // A restart withdraws the offer, though the route still reaches the
    // finish, until the next route is reported.
    Driver()->ResetLevel();
    EXPECT_FALSE(Driver()->Rewind().CanRewind());
    Turn({0, 1});
    EXPECT_TRUE(Driver()->Rewind().CanRewind());
}

TEST_F(Rewind, GroupBPlaysFirstThenRewindsOncePerAttempt) {
    Play({OneTurnAway()}, Group::B);
    Orvik::Game::RewindController& rewind = Driver()->Rewind();
    EXPECT_FALSE(rewind.CanRewind());
    EXPECT_TRUE(rewind.IsPlayIcon());
    Listen();

    Turn({1, 0});
    // At the turn's start the route stops in front of the turning tile; at
    // its end it reaches the finish.
    EXPECT_EQ(states, (std::vector<State>{{false, false, true}, {true, false, true}}));
    EXPECT_TRUE(rewind.CanRewind());

    states.clear();
    PressRewind();  // play: the ship sets off at once, nothing is reported
    EXPECT_TRUE(Voyage().IsMove());
    EXPECT_FALSE(rewind.IsPlayIcon());
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(EventCount("level_rewind"), 0);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), (State{true, false, false}));

    PressRewind();  // now offered: rewind
    EXPECT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_TRUE(rewind.Active());
    EXPECT_FALSE(rewind.CanRewind());
    EXPECT_EQ(states.back(), (State{false, true, false}));
    EXPECT_EQ(EventCount("level_rewind"), 1);

    // Later routes reach the finish again, but the button stays hidden.
    states.clear();
    ASSERT_TRUE(RunUntilEnd());
    ASSERT_FALSE(states.empty());
    for (const State& s : states) EXPECT_FALSE(Offered(s));

    // A restart: normal speed, the play icon again, the board back where it
    // started (one turn away), so nothing offered until the route is complete.
    states.clear();
    Driver()->ResetLevel();
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(rewind.Active());
    EXPECT_FALSE(rewind.CanRewind());
    EXPECT_EQ(states.back(), (State{false, false, true}));
    Turn({1, 0});
    EXPECT_TRUE(rewind.CanRewind());
    EXPECT_TRUE(Offered(states.back()));
}

TEST_F(Rewind, GroupARewindsTheCountdownAndTheVoyage) {
    Play({OneTurnAway()}, Group::A);
    Orvik::Game::RewindController& rewind = Driver()->Rewind();
    EXPECT_FALSE(rewind.IsPlayIcon());
    std::vector<int> counts;
    auto countdown = Voyage().OnMoveCount.SubscribeScoped([&](int n) { counts.push_back(n); });
    Turn({1, 0});  // starts the countdown, and completes the route
    ASSERT_TRUE(rewind.CanRewind());
    ASSERT_EQ(counts, std::vector<int>{3});
    const auto pressedAt = headless.FramesRun();
    PressRewind();
    EXPECT_EQ(Engine::Time::Scale(), 10.0f);
    EXPECT_EQ(EventCount("level_rewind"), 1);
    ASSERT_TRUE(headless.RunUntil([&] { return Voyage().IsMove(); }, 60));
    // The rest of the three seconds went ten times as fast.
    EXPECT_LE(headless.FramesRun() - pressedAt, 20);
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0}));
}

}  // namespace
