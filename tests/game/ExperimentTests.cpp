/*
 * Checks how a stored random identity becomes an experiment group and how that group reaches the
 * two analytics services, then how the social SDK starts up. The identity is drawn on first
 * request, kept in the preferences and read back from there; the group follows from it by
 * arithmetic. The SDK start is asynchronous: Start only records the call, readiness comes on a
 * later frame, and the activation is reported after that. The tests compare the records each
 * service leaves behind, so order and number of calls count as well as their content.
 */
#include <gtest/gtest.h>

#include "Global/ABTest.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/SocialManager.h"
#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AnalyticsFixture.h"

using Orvik::Global::ABTest;
using Orvik::Global::SocialManager;
using Orvik::Global::Analytics::AnalyticManager;
using Orvik::Global::Social::SocialSdk;
using Engine::LogCapture;
using nlohmann::json;

namespace {
class Experiment : public TestSupport::AnalyticsFixture {
protected:
    // Built on the fixture's runtime; it supplies the frames without which the SDK never leaves
    // its starting state.
    Engine::Headless::HeadlessPlatform headless{runtime};
};
}  // namespace

// The group is the identity modulo 3, and group 0 is the B variant: 7 gives 1, 9 gives 0. The last
// case, 2147483646, is the largest identity that can be drawn and is also divisible by 3.
TEST_F(Experiment, TheIdentityPicksTheGroupAndTheVariant) {
    AnalyticManager analytic(true);
    ABTest test(analytic);
    EXPECT_EQ(test.Identity(), 0);  // as the root creates it: every player in group 0, the B variant

    const struct {
        int identity, group;
        bool isB;
    } cases[] = {{0, 0, true}, {7, 1, false}, {9, 0, true}, {2, 2, false}, {2147483646, 0, true}};
    for (auto c : cases) {
        test.SetIdentity(c.identity);
        EXPECT_EQ(test.GroupId(), c.group) << c.identity;
        EXPECT_EQ(test.IsBTest(), c.isB) << c.identity;
    }
}

// Creating the test object must have no side effects: the identity is stored only when GetTestId
// asks for it, and nothing is sent until the report methods are called.
TEST_F(Experiment, ConstructionNeitherDrawsNorReports) {
    AnalyticManager analytic(false);
    ABTest test(analytic);
    EXPECT_FALSE(Engine::Prefs::HasKey(ABTest::TEST_ID_KEY));
    EXPECT_TRUE(OfCall(StatsRecords(), "event").empty());
    EXPECT_TRUE(OfCall(StatsRecords(), "user_data").empty());
}

TEST_F(Experiment, TheIdentityIsDrawnOncePerInstallation) {
    AnalyticManager analytic(true);
    const int drawn = ABTest(analytic).GetTestId();
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 2147483647);
    // The default of -1 lies outside the range of drawn identities, so a missing key cannot pass
    // for a stored one.
    EXPECT_EQ(Engine::Prefs::GetInt(ABTest::TEST_ID_KEY, -1), drawn);
    // Later calls, in this run and the next, read it back without drawing anew.
    EXPECT_EQ(ABTest(analytic).GetTestId(), drawn);
    // A second Preferences object on the same folder reads what was written to disk, as the next
    // run would.
    EXPECT_EQ(Engine::Preferences(folder.Path()).GetInt(ABTest::TEST_ID_KEY, -1), drawn);

    // Replacing the stored value shows that it is really read: an identity kept elsewhere or drawn
    // again would hardly be 7.
    Engine::Prefs::SetInt(ABTest::TEST_ID_KEY, 7);
    EXPECT_EQ(ABTest(analytic).GetTestId(), 7);
    EXPECT_EQ(Engine::Prefs::GetInt(ABTest::TEST_ID_KEY), 7);
}

TEST_F(Experiment, TheGroupIsReportedAsAnEventAndAsAUserProperty) {
    AnalyticManager analytic(false);
    ABTest test(analytic);
    // Identity 7 falls into group 1, the value in all four records. The event carries it as a
    // number, the user property as the string "1".
    test.SetIdentity(7);
    test.RegisterEvent(analytic);
    test.SetAnalyticProperty(analytic);

    EXPECT_EQ(OfCall(StatsRecords(), "event"),
              std::vector<json>({json::parse(
                  R"({"call":"event","name":"test_timer","params":[{"key":"group","type":"int","value":1}]})")}));
    EXPECT_EQ(OfCall(AppRecords(), "event"),
              std::vector<json>({json::parse(
                  R"({"call":"event","name":"test_timer","params":[{"name":"group","type":"int64","value":1}]})")}));
    EXPECT_EQ(OfCall(StatsRecords(), "user_data"),
              std::vector<json>({{{"call", "user_data"}, {"key", "test_timer_group"}, {"value", "1"}}}));
    EXPECT_EQ(OfCall(AppRecords(), "user_property"),
              std::vector<json>({{{"call", "user_property"}, {"key", "test_timer_group"}, {"value", "1"}}}));
}

TEST_F(Experiment, TheSocialSdkBecomesReadyOnALaterFrameThenTheActivationIsReported) {
    headless.RunFrames(2);
    LogCapture log;
    SocialManager social;
    // Nothing completes inside the constructor.
    EXPECT_EQ(social.Sdk().CurrentState(), SocialSdk::State::Starting);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SocialRecords(), std::vector<json>({{{"call", "start"}}}));

    ASSERT_TRUE(headless.RunUntil([&] { return social.Sdk().IsReady(); }, 5));
    EXPECT_EQ(log.Texts(), std::vector<std::string>({"[Social] social SDK initialised"}));
    const auto records = SocialRecords();
    // Three records in order: start, ready, activation. The activation has to come last because
    // the SDK refuses one before it is ready.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1]["call"], "ready");
    EXPECT_EQ(records[2], json({{"call", "activate_app"}, {"version", Engine::App::Version()}}));

    // Ready once, activated once.
    headless.RunFrames(3);
    EXPECT_EQ(social.Sdk().Activations(), 1);
    EXPECT_EQ(SocialRecords().size(), 3u);
}

TEST_F(Experiment, TheSdkIsNeverReadyInTheFrameThatStartedIt) {
    // Started from a component's frame hook, as the application root does.
    struct Starter : Engine::Component {
        SocialSdk* sdk = nullptr;
        std::int64_t readyFrame = 0;
        void OnFrame() override {
            // Starts the SDK in frame 2 only, so the callback can record a frame number to compare
            // with it.
            if (Engine::Time::FrameCount() != 2) return;
            sdk->Start([this] { readyFrame = Engine::Time::FrameCount(); }, [](bool) {});
        }
    };
    SocialSdk sdk(OutboxFile(SocialSdk::OUTBOX_FILE));
    Engine::Templates::Register("Starter", [&](Engine::Entity& root) { root.Add<Starter>().sdk = &sdk; });
    auto& starter = *Engine::Spawn("Starter").Get<Starter>();
    headless.RunFrames(4);
    EXPECT_TRUE(sdk.IsReady());
    // Ready in frame 3, one after the start, even though the start came from inside a frame's own
    // updates.
    EXPECT_EQ(starter.readyFrame, 3);
}

// The manager is destroyed before a single frame runs, so its callbacks must not fire afterwards.
// Neither a log line nor a ready record follows the start.
TEST_F(Experiment, ASocialManagerGoneBeforeTheSdkIsReadyHearsNothing) {
    LogCapture log;
    { SocialManager social; }
    headless.RunFrames(3);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SocialRecords(), std::vector<json>({{{"call", "start"}}}));
}

TEST_F(Experiment, TheSdkHidingOrShowingTheGameIsLoggedAsAFailedStart) {
    SocialManager social;
    for (bool shown : {false, true}) {
        // A fresh capture for each value, so each call must log exactly one line of its own.
        LogCapture log;
        social.Sdk().ShowGame(shown);
        EXPECT_EQ(log.Texts(), std::vector<std::string>({"[Social] social SDK failed to initialise"})) << shown;
    }
    EXPECT_EQ(social.Sdk().Activations(), 0);
}

// Reports once before Start and once while still starting. Each attempt logs a line but leaves no
// record and no count.
TEST_F(Experiment, AnActivationBeforeTheSdkIsReadyIsNotRecorded) {
    SocialSdk sdk(OutboxFile(SocialSdk::OUTBOX_FILE));
    LogCapture log;
    sdk.ReportAppActivation();
    sdk.Start([] {}, [](bool) {});
    sdk.ReportAppActivation();
    EXPECT_EQ(sdk.Activations(), 0);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(SocialRecords(), std::vector<json>({{{"call", "start"}}}));
}
