/*
 * Pins down the contract of RoutineScheduler by running small coroutines and comparing the strings
 * they append with an expected list. Start runs a routine to its first wait; later steps come from
 * Advance, which takes scaled time first and unscaled time second. The Advance of the frame a
 * routine started in does not resume it, so the frame counts below allow one extra call. Routines
 * write into lists they hold by reference, so a scheduler has to be destroyed before the list.
 * Tests use the fixture's scheduler, or a local one where a table needs fresh state per case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Routine.h"

using Engine::Event;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::RoutineScheduler;
using Engine::WaitSeconds;
using Engine::WaitUnscaled;
using Engine::WaitUntil;

namespace {

using Calls = std::vector<std::string>;

// The headless backend's fixed frame.
constexpr float FRAME = 1.0f / 60.0f;

// Records when a routine's frame is destroyed, in the same list as its steps.
struct FrameGuard {
    // Not owned. The destructor writes through it, so the list must outlive the routine frame that
    // holds this guard.
    Calls* calls;
    std::string name;
    ~FrameGuard() { calls->push_back(name + " destroyed"); }
};

// Gives each test its own call list, frame counter and scheduler. The fixture's address also
// serves as the owner in many Start calls.
class Routines : public ::testing::Test {
protected:
    // One frame as the frame loop would run it at this time scale.
    void Frame(float scale = 1.0f) {
        // Counted before Advance, so a step resumed by this call already sees the new frame
        // number.
        ++frame;
        // Only the first argument is scaled. At scale 0, game time stands still while unscaled
        // time still moves by 1/60 s.
        scheduler.Advance(FRAME * scale, FRAME);
    }
    void Frames(int n, float scale = 1.0f) {
        for (int i = 0; i < n; ++i) Frame(scale);
    }

    Calls calls;
    int frame = 0;  // frames run so far; the start happens in frame 0
    // Last, so that routine frames die before what they write to.
    RoutineScheduler scheduler;
};

// Suspends once per step, so with steps = 2 it logs "step 0" in Start, "step 1" on the first
// resume, and "end" on the second. The guard is a local of the body, so its entry follows "end".
Routine Steps(Calls& calls, int steps) {
    FrameGuard guard{&calls, "steps"};
    for (int i = 0; i < steps; ++i) {
        calls.push_back("step " + std::to_string(i));
        co_await NextFrame();
    }
    calls.push_back("end");
}

Routine Immediate(Calls& calls) {
    calls.push_back("only step");
    // Makes this function a coroutine: there is no co_await here, and without a coroutine keyword
    // the body would be an ordinary function with no Routine to return.
    co_return;
}

TEST_F(Routines, FirstStepRunsBeforeStartReturns) {
    RoutineHandle handle = scheduler.Start(this, Steps(calls, 2));
    EXPECT_EQ(calls, (Calls{"step 0"}));
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.RunningCount(), 1u);
    Frames(3);  // the first belongs to the frame the routine started in
    // Of the three Advance calls the first resumes nothing, the second logs "step 1", and the
    // third runs to the end of the body and destroys the guard.
    EXPECT_EQ(calls, (Calls{"step 0", "step 1", "end", "steps destroyed"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.RunningCount(), 0u);

    // A routine that returns in its first step has ended by the time Start returns.
    calls.clear();
    RoutineHandle done = scheduler.Start(this, Immediate(calls));
    EXPECT_EQ(calls, (Calls{"only step"}));
    // Having ended is different from being none: the handle still names a routine that was
    // started, although it no longer runs.
    EXPECT_FALSE(done.IsNone());
    EXPECT_FALSE(scheduler.IsRunning(done));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(Routines, HandlesAreValuesThatStaySafe) {
    RoutineHandle none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(scheduler.IsRunning(none));
    scheduler.Stop(none);

    RoutineHandle a = scheduler.Start(this, Steps(calls, 1));
    RoutineHandle copy = a;
    RoutineHandle b = scheduler.Start(this, Steps(calls, 1));
    EXPECT_TRUE(copy == a);
    EXPECT_FALSE(a == b);
    // Stopping through a copy stops the routine for the original handle too, since both name the
    // same routine.
    scheduler.Stop(copy);
    EXPECT_FALSE(scheduler.IsRunning(a));
    EXPECT_TRUE(scheduler.IsRunning(b));
    scheduler.Stop(a);  // stopping twice is harmless

    // A handle of another scheduler names nothing here.
    RoutineScheduler other;
    EXPECT_FALSE(other.IsRunning(b));
    other.Stop(b);
    EXPECT_TRUE(scheduler.IsRunning(b));

    // Held in an optional so that the scheduler can be destroyed while the handle it gave out
    // lives on.
    std::optional<RoutineScheduler> gone(std::in_place);
    RoutineHandle orphan = gone->Start(this, Steps(calls, 5));
    gone.reset();
    EXPECT_FALSE(scheduler.IsRunning(orphan));
    // The handle is a plain value that nobody resets, so it is still not none after its scheduler
    // has gone.
    EXPECT_FALSE(orphan.IsNone());
}

// Logs the frame number at every step; its second step (which runs inside
// Advance) starts another routine.
Routine FrameLogger(Calls& calls, const int& frame, std::string name, int steps, RoutineScheduler* spawnInto) {
    for (int i = 0; i < steps; ++i) {
        calls.push_back(name + "@" + std::to_string(frame));
        // The inner routine gets a null spawnInto, which keeps it from starting further routines
        // in its own second step.
        if (spawnInto && i == 1) spawnInto->Start(nullptr, FrameLogger(calls, frame, "inner", 3, nullptr));
        co_await NextFrame();
    }
}

TEST_F(Routines, NextFrameResumesInTheFollowingFrame) {
    // Started in frame 0 before its Advance: that Advance belongs to the
    // starting frame, so the second step comes in frame 1. Started from a step
    // inside Advance (frame 1): the next step comes in frame 2.
    scheduler.Start(nullptr, FrameLogger(calls, frame, "outer", 3, &scheduler));
    // Called directly because Frame() would first raise the counter to 1, and this call has to
    // count as frame 0.
    scheduler.Advance(FRAME, FRAME);  // frame 0's own routine phase
    Frames(3);
    // In frame 1 the outer routine logs, then starts the inner one, which logs at once. Frame 2
    // resumes them in the order they were started. In frame 3 the outer loop is over, so only
    // "inner@3" is added.
    EXPECT_EQ(calls, (Calls{"outer@0", "outer@1", "inner@1", "outer@2", "inner@2", "inner@3"}));
}

struct Stopper {
    RoutineScheduler* scheduler;
    RoutineHandle handle;
};

// Takes the Stopper by reference because the handle is not known until Start returns, after the
// first step has run. The Stop call therefore has to come after the first wait.
Routine StopsItself(Calls& calls, Stopper& self) {
    FrameGuard guard{&calls, "frame"};
    calls.push_back("first");
    co_await NextFrame();
    self.scheduler->Stop(self.handle);
    calls.push_back("rest of the step");
    // The stop takes effect here: the frame is destroyed once the step suspends, so the line after
    // this wait is not reached.
    co_await NextFrame();
    calls.push_back("never");
}

TEST_F(Routines, ARoutineStopsItselfAndFinishesItsStep) {
    Stopper self{&scheduler, {}};
    self.handle = scheduler.Start(this, StopsItself(calls, self));
    Frames(3);
    EXPECT_EQ(calls, (Calls{"first", "rest of the step", "frame destroyed"}));
    EXPECT_FALSE(scheduler.IsRunning(self.handle));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// Like the ship: a step raises events whose handlers may stop the routine.
// (It is the only routine of its scheduler, so a running count of 0 means stopped.)
Routine Raiser(Calls& calls, Event<int>& event, const RoutineScheduler& scheduler) {
    FrameGuard guard{&calls, "frame"};
    // The loop has no exit of its own. The routine ends only by being stopped or by its scheduler
    // being destroyed.
    for (int step = 0;; ++step) {
        event.Raise(step);
        calls.push_back("after raise " + std::to_string(step) + (scheduler.RunningCount() == 0 ? ", stopped" : ""));
        event.Raise(step);  // the handlers still hear the rest of the step
        co_await NextFrame();
    }
}

TEST_F(Routines, StoppedFromAHandlerItRaised) {
    struct Case {
        const char* name;
        int stopAtStep;
        bool byOwner;
        Calls expected;
    };
    const std::vector<Case> cases = {
        {"by handle in a later step", 2, false,
         {"after raise 0", "after raise 1", "after raise 2, stopped", "frame destroyed"}},
        {"by owner in the eager first step", 0, true, {"after raise 0, stopped", "frame destroyed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls log;
        Event<int> event;
        // Still none while Start runs the first step, so a handler called then cannot stop the
        // routine by handle. That is why the case for step 0 stops by owner.
        RoutineHandle handle;
        int owner = 0;
        int heard = 0;
        RoutineScheduler local;  // last: its frames die first
        // Captures by reference, so the handler sees the handle that is assigned after Start
        // returns, not the empty one from the time of subscribing.
        event.Subscribe([&](int step) {
            ++heard;
            if (step != c.stopAtStep) return;
            if (c.byOwner) local.StopOwnedBy(&owner);
            else local.Stop(handle);
        });
        handle = local.Start(&owner, Raiser(log, event, local));
        for (int i = 0; i < 5; ++i) local.Advance(FRAME, FRAME);
        EXPECT_EQ(log, c.expected);
        // Each step raises twice, and the step that stops the routine still makes its second
        // raise. Stopping at step 2 gives 2 * 3 = 6 calls, stopping at step 0 gives 2. The second
        // call repeats the stop, which must do no harm.
        EXPECT_EQ(heard, 2 * (c.stopAtStep + 1));
        EXPECT_FALSE(local.IsRunning(handle));
        EXPECT_EQ(local.RunningCount(), 0u);
    }
}

// Logs the number of the frame in which the wait ended, read through the reference at that moment.
Routine Timed(Calls& calls, const int& frame, bool unscaled, float seconds) {
    if (unscaled) co_await WaitUnscaled(seconds);
    else co_await WaitSeconds(seconds);
    calls.push_back(std::to_string(frame));
}

TEST_F(Routines, WaitsCountGameOrUnscaledTime) {
    struct Case {
        const char* name;
        bool unscaled;
        float seconds;
        float scale;
        int expectedFrame;  // -1: still waiting after 10 s of frames
    };
    // The expected frame is the wait divided by the time per frame: 1 s at scale 1 takes 60 frames
    // of 1/60 s, and at scale 10 it takes 6 frames of 1/6 s. As 1/60 has no exact float value,
    // these rows also pin how rounding is handled, and a change in how time is summed may shift a
    // result by a frame.
    const std::vector<Case> cases = {
        {"game second at scale 1", false, 1.0f, 1.0f, 60},
        {"half a game second", false, 0.5f, 1.0f, 30},
        {"game second at scale 10", false, 1.0f, 10.0f, 6},
        {"game second at scale 0 never ends", false, 1.0f, 0.0f, -1},
        {"unscaled second at scale 0", true, 1.0f, 0.0f, 60},
        {"unscaled second at scale 10", true, 1.0f, 10.0f, 60},
        {"zero seconds is one frame", false, 0.0f, 1.0f, 1},
        {"zero game seconds at scale 0 is one frame too", false, 0.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls log;
        int now = 0;
        RoutineScheduler local;
        // Started during frame 0, before that frame's Advance.
        RoutineHandle handle = local.Start(nullptr, Timed(log, now, c.unscaled, c.seconds));
        // Frame 0's own Advance. Its time does not count towards the wait, or the one-second rows
        // would end a frame early.
        local.Advance(FRAME * c.scale, FRAME);
        // The counter changes between calls, so during the Advance it holds the number of the
        // frame being run. The loop stops at the first log entry, or after 600 frames (10 s
        // unscaled) for the wait that does not end.
        for (now = 1; now <= 600 && log.empty(); ++now) local.Advance(FRAME * c.scale, FRAME);
        if (c.expectedFrame < 0) {
            EXPECT_TRUE(log.empty());
            EXPECT_TRUE(local.IsRunning(handle));
        } else {
            EXPECT_EQ(log, (Calls{std::to_string(c.expectedFrame)}));
        }
    }
}

// Each wait begins in the step where the last one ended. A spare frame between two waits would add
// up and show as 2@60, 1@121, 0@182.
Routine Countdown(Calls& calls, const int& frame, int from) {
    for (int i = from; i > 0; --i) {
        calls.push_back(std::to_string(i) + "@" + std::to_string(frame));
        co_await WaitSeconds(1.0f);
    }
    calls.push_back("0@" + std::to_string(frame));
}

TEST_F(Routines, ACountdownStepsExactlyOneSecondApart) {
    scheduler.Start(this, Countdown(calls, frame, 3));
    scheduler.Advance(FRAME, FRAME);  // frame 0's routine phase
    // Runs past the last expected entry at frame 180, so any extra entry would show up too.
    Frames(200);
    EXPECT_EQ(calls, (Calls{"3@0", "2@60", "1@120", "0@180"}));
}

TEST_F(Routines, AGameTimeWaitFollowsTheScaleOfEachFrame) {
    scheduler.Start(this, Timed(calls, frame, false, 1.0f));
    scheduler.Advance(FRAME, FRAME);
    Frames(30, 1.0f);   // half a second
    Frames(10, 0.0f);   // paused: nothing passes
    Frames(2, 10.0f);   // a third of a second
    EXPECT_TRUE(calls.empty());
    // Before this frame 30/60 + 0 + 20/60 = 50/60 s have passed. This one adds 10/60 s and
    // completes the second, in frame 30 + 10 + 2 + 1 = 43.
    Frame(10.0f);       // the last sixth
    EXPECT_EQ(calls, (Calls{"43"}));
}

// The predicate is taken by value and moved into the wait, so it does not depend on the caller's
// temporary, which is gone before the first check.
Routine Until(Calls& calls, std::function<bool()> predicate) {
    co_await WaitUntil(std::move(predicate));
    calls.push_back("done");
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
    bool ready = false;
    int checks = 0;
    RoutineHandle handle = scheduler.Start(this, Until(calls, [&] {
        ++checks;
        return ready;
    }));
    Frames(4);
    EXPECT_EQ(checks, 3);  // not in the starting frame, then once in each frame
    EXPECT_TRUE(calls.empty());
    ready = true;
    Frame();
    EXPECT_EQ(calls, (Calls{"done"}));
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(scheduler.IsRunning(handle));

    // Already true: still waits for the next frame, as every wait does.
    calls.clear();
    RoutineScheduler inner;
    inner.Start(this, Until(calls, [] { return true; }));
    inner.Advance(FRAME, FRAME);
    EXPECT_TRUE(calls.empty());
    inner.Advance(FRAME, FRAME);
    EXPECT_EQ(calls, (Calls{"done"}));
}

TEST_F(Routines, AThrowingPredicateEndsItsRoutineOnly) {
    LogCapture log;
    // The return type is spelled out because a lambda that only throws would deduce void, which
    // does not convert to a predicate returning bool.
    RoutineHandle bad = scheduler.Start(this, Until(calls, []() -> bool { throw std::runtime_error("no scene"); }));
    RoutineHandle good = scheduler.Start(this, Steps(calls, 3));
    // The predicate is first called, and throws, in the second of these frames. The good routine
    // still has steps left then, so it should be running.
    Frames(2);
    EXPECT_FALSE(scheduler.IsRunning(bad));
    EXPECT_TRUE(scheduler.IsRunning(good));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("no scene"));
}

// With frames = 0 the child never suspends, and the parent has to carry on within the same step.
Routine Child(Calls& calls, int frames, bool fail) {
    FrameGuard guard{&calls, "child"};
    calls.push_back("child begins");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (fail) throw std::runtime_error("child failed");
    calls.push_back("child ends");
}

Routine Parent(Calls& calls, int childFrames, bool childFails) {
    FrameGuard guard{&calls, "parent"};
    calls.push_back("parent begins");
    try {
        // The awaited child is a temporary of this expression. Its locals are gone before "parent
        // goes on" is logged, and on failure unwinding destroys them before the catch block runs.
        co_await Child(calls, childFrames, childFails);
    } catch (const std::exception& e) {
        calls.push_back(std::string("parent caught: ") + e.what());
    }
    calls.push_back("parent goes on");
    co_await NextFrame();
    calls.push_back("parent ends");
}

TEST_F(Routines, AnAwaitedRoutineRunsAsPartOfItsParent) {
    struct Case {
        const char* name;
        int childFrames;
        bool childFails;
        Calls afterStart;
        Calls afterFrames;
    };
    const std::vector<Case> cases = {
        {"child that waits two frames", 2, false,
         {"parent begins", "child begins"},
         {"parent begins", "child begins", "child ends", "child destroyed", "parent goes on", "parent ends",
          "parent destroyed"}},
        {"child that ends in its first step", 0, false,
         {"parent begins", "child begins", "child ends", "child destroyed", "parent goes on"},
         {"parent begins", "child begins", "child ends", "child destroyed", "parent goes on", "parent ends",
          "parent destroyed"}},
        {"child whose exception the parent catches", 1, true,
         {"parent begins", "child begins"},
         {"parent begins", "child begins", "child destroyed", "parent caught: child failed", "parent goes on",
          "parent ends", "parent destroyed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls log;
        RoutineScheduler local;
        RoutineHandle handle = local.Start(this, Parent(log, c.childFrames, c.childFails));
        EXPECT_EQ(log, c.afterStart);
        // Six is more than enough: the slowest case needs four, one for the starting frame, two
        // for the child's waits and one for the parent's.
        for (int i = 0; i < 6; ++i) local.Advance(FRAME, FRAME);
        EXPECT_EQ(log, c.afterFrames);
        EXPECT_FALSE(local.IsRunning(handle));
    }
}

TEST_F(Routines, StoppingAParentDestroysItsChildFirst) {
    RoutineHandle handle = scheduler.Start(this, Parent(calls, 10, false));
    Frames(3);
    scheduler.Stop(handle);
    // Checked straight after Stop with no Advance between: a routine that is suspended is
    // destroyed at once, the innermost frame first.
    EXPECT_EQ(calls, (Calls{"parent begins", "child begins", "child destroyed", "parent destroyed"}));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

Routine FailsAt(Calls& calls, int step) {
    FrameGuard guard{&calls, "failing"};
    for (int i = 0;; ++i) {
        if (i == step) throw std::runtime_error("broken step " + std::to_string(i));
        co_await NextFrame();
    }
}

TEST_F(Routines, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    // Step 0 throws inside Start and step 2 inside Advance. Both must be caught by the scheduler,
    // so in the first case Start still returns a handle.
    for (int step : {0, 2}) {
        SCOPED_TRACE(step);
        Calls log;
        LogCapture captured;
        RoutineScheduler local;
        RoutineHandle other = local.Start(this, Steps(log, 10));
        RoutineHandle failing = local.Start(this, FailsAt(log, step));
        for (int i = 0; i < 4; ++i) local.Advance(FRAME, FRAME);
        EXPECT_FALSE(local.IsRunning(failing));
        EXPECT_TRUE(local.IsRunning(other));
        EXPECT_EQ(local.RunningCount(), 1u);
        // Searched for rather than compared as a whole list, because the other routine writes its
        // steps into the same log.
        EXPECT_NE(std::find(log.begin(), log.end(), "failing destroyed"), log.end());
        ASSERT_EQ(captured.Lines().size(), 1u);
        EXPECT_EQ(captured.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(captured.Contains("broken step " + std::to_string(step)));
    }
}

TEST_F(Routines, StopOwnedByStopsOnlyThatOwnersRoutines) {
    // The ints serve as owners by address alone; their values are not used.
    int a = 0;
    int b = 0;
    RoutineHandle a1 = scheduler.Start(&a, Steps(calls, 10));
    RoutineHandle b1 = scheduler.Start(&b, Steps(calls, 10));
    RoutineHandle a2 = scheduler.Start(&a, Parent(calls, 10, false));
    Frame();
    calls.clear();
    scheduler.StopOwnedBy(&a);
    // The routines of this owner are destroyed in the order they were started. The guard of b1
    // must not appear here.
    EXPECT_EQ(calls, (Calls{"steps destroyed", "child destroyed", "parent destroyed"}));
    EXPECT_FALSE(scheduler.IsRunning(a1));
    EXPECT_FALSE(scheduler.IsRunning(a2));
    EXPECT_TRUE(scheduler.IsRunning(b1));
    EXPECT_EQ(scheduler.RunningCount(), 1u);
    scheduler.StopOwnedBy(&a);
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

TEST_F(Routines, FramesDieWithTheSchedulerAndUnstartedRoutinesAreDiscarded) {
    {
        RoutineScheduler local;
        local.Start(this, Parent(calls, 10, false));
        // Has no FrameGuard, so its destruction adds nothing to the list. An entry would mean that
        // its wait had wrongly completed.
        local.Start(this, Timed(calls, frame, false, 5.0f));
        local.Advance(FRAME, FRAME);
    }
    EXPECT_EQ(calls, (Calls{"parent begins", "child begins", "child destroyed", "parent destroyed"}));

    calls.clear();
    {
        // Calling the coroutine only builds its frame. The body waits for Start, so the FrameGuard
        // inside it is not created and has nothing to log.
        Routine never = Steps(calls, 3);
        Routine moved = std::move(never);
        EXPECT_TRUE(never.IsEmpty());  // NOLINT(bugprone-use-after-move)
        EXPECT_FALSE(moved.IsEmpty());
    }
    // The body never ran; only its parameters and locals of the frame die.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(scheduler.Start(this, Routine{}).IsNone());
}

}  // namespace
