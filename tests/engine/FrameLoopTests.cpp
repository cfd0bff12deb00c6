/*
 * Drives a Runtime through a headless platform and checks how frames of a set length turn into
 * game time, physics steps and clock readings. Each test builds a temporary folder, then the
 * runtime on it, then the platform on the runtime, so they are torn down in the reverse order.
 * Settings such as the time scale are made between frames, and their effect is read after
 * RunFrames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Engine::Headless::HeadlessPlatform;

namespace {

// Records Time::Delta() in both callbacks, because the same call answers differently in each: the
// fixed step inside OnPhysicsStep and the scaled frame time inside OnFrame.
struct StepCounter : Component {
    int steps = 0;
    std::vector<float> physicsDeltas;
    std::vector<float> frameDeltas;
    void OnPhysicsStep() override {
        ++steps;
        physicsDeltas.push_back(Time::Delta());
    }
    void OnFrame() override { frameDeltas.push_back(Time::Delta()); }
};

TEST(FrameLoop, FixedStepsFollowScaledTime) {
    const struct {
        float scale;
        int frames;
        // Fifty steps in one second of game time means a step of 0.02 s. At scale 10 the same 60
        // frames cover 10 s, hence 500; at 0.5 they cover half a second, hence 25.
        int steps;
    } cases[] = {
        {1.0f, 60, 50},    // one second of 1/60 s frames
        {10.0f, 60, 500},  // fast-forward runs ten times as many
        {0.5f, 60, 25},
        {0.0f, 60, 0},     // paused: no game time, no steps
    };
    for (const auto& c : cases) {
        TestSupport::TempFolder folder;
        Runtime runtime({.dataFolder = folder.Path()});
        HeadlessPlatform headless(runtime);
        auto& counter = Scenes::Active().CreateEntity("Counter").Add<StepCounter>();
        Time::SetScale(c.scale);
        headless.RunFrames(c.frames);
        EXPECT_EQ(counter.steps, c.steps) << "scale " << c.scale;
        EXPECT_NEAR(Time::Elapsed(), c.scale * 1.0f, 1e-4f) << "scale " << c.scale;
        EXPECT_NEAR(Time::UnscaledElapsed(), 1.0f, 1e-4f) << "scale " << c.scale;
        EXPECT_EQ(Time::FrameCount(), c.frames);
        for (float d : counter.physicsDeltas) ASSERT_FLOAT_EQ(d, Time::FixedDelta());
        for (float d : counter.frameDeltas) ASSERT_NEAR(d, c.scale / 60.0f, 1e-6f);
        EXPECT_NEAR(Time::UnscaledDelta(), 1.0f / 60.0f, 1e-7f);
    }
}

// The clock of the sea's ripples: real time while the game runs, standing
// still while it is paused or the viewer asked for reduced motion.
TEST(FrameLoop, TheAmbientClockRunsOnlyWhileTheGameRunsWithFullMotion) {
    TestSupport::TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    HeadlessPlatform headless(runtime);
    headless.SetFrameTime(0.1f);
    TimeKeeper& time = runtime.Time();
    const struct {
        float scale;
        bool reduced;
        float advance;
    } frames[] = {{1, false, 0.1f}, {10, false, 0.1f}, {0, false, 0}, {1, true, 0}, {1, false, 0.1f}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(std::to_string(frame.scale) + (frame.reduced ? " reduced" : ""));
        Time::SetScale(frame.scale);
        time.SetReducedMotion(frame.reduced);
        EXPECT_EQ(Time::ReducedMotion(), frame.reduced);
        // The clock carries on from one case to the next, so the test measures the difference.
        // Scale 10 advances it by 0.1, the same as scale 1.
        const float before = time.AmbientElapsed();
        headless.RunFrames(1);
        EXPECT_NEAR(time.AmbientElapsed() - before, frame.advance, 1e-6f);
    }
}

TEST(FrameLoop, ScaleChangesTakeEffectFromTheNextFrameAndNegativeOnesAreRefused) {
    TestSupport::TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    HeadlessPlatform headless(runtime);
    headless.SetFrameTime(0.1f);
    headless.RunFrames(1);
    Time::SetScale(0);
    headless.RunFrames(3);
    EXPECT_NEAR(Time::Elapsed(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledElapsed(), 0.4f, 1e-6f);
    EXPECT_EQ(Time::Delta(), 0.0f);
    LogCapture log;
    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(log.Contains("[Time]"));
    Time::SetScale(2);
    headless.RunFrames(1);
    // One frame at scale 1 gave 0.1 s, three at scale 0 gave none, and this one at scale 2 adds
    // 0.2, making 0.3; the refused -1 had left the scale at 0.
    EXPECT_NEAR(Time::Elapsed(), 0.3f, 1e-6f);
}

TEST(Headless, DefaultsAndRunningUntilAConditionWithALimit) {
    TestSupport::TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    EXPECT_EQ(Screen::Size(), (Vec2i{1080, 1920}));  // no backend yet: the reference size
    {
        HeadlessPlatform headless(runtime);
        EXPECT_FLOAT_EQ(headless.FrameTime(), 1.0f / 60.0f);
        EXPECT_EQ(Screen::Size(), (Vec2i{1080, 1920}));
        headless.SetScreenSize({720, 1280});
        EXPECT_EQ(Screen::Width(), 720);
        EXPECT_EQ(Screen::Height(), 1280);
        EXPECT_THROW(headless.SetFrameTime(0), std::invalid_argument);

        EXPECT_TRUE(headless.RunUntil([] { return Time::FrameCount() == 5; }, 100));
        EXPECT_EQ(headless.FramesRun(), 5);
        EXPECT_FALSE(headless.RunUntil([] { return false; }, 7));
        EXPECT_EQ(headless.FramesRun(), 12);
        // A condition that already holds succeeds without running a frame, even with a limit of 0.
        // The count went to 5, then to 5 + 7 = 12 when the limit ran out, and stays there.
        EXPECT_TRUE(headless.RunUntil([] { return true; }, 0));
        EXPECT_EQ(headless.FramesRun(), 12);
        EXPECT_FALSE(headless.QuitRequested());
        headless.RequestQuit();
        EXPECT_TRUE(headless.QuitRequested());
    }
    // The platform detaches from the runtime when its block ends.
    EXPECT_EQ(runtime.GetPlatform(), nullptr);
}

}  // namespace
