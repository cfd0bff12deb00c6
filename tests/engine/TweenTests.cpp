/*
 * These tests drive tweens and sequences through a TweenManager and check the values they write,
 * when their callbacks run and when they stop being held. Most of them own a manager and feed it
 * fixed steps by hand, so a position in time can be worked out exactly from the number of steps.
 * Getters and setters over local floats, vectors and rotations stand in for animated objects.
 * Shakes run on a seeded generator to make them repeatable. The last group goes through the
 * headless frame loop with real entities, where game time can be frozen and entities destroyed
 * while their tweens run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/TweenTransform.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Steps of 1/64 s add up exactly in floating point, so event times can be
// compared exactly.
constexpr float Step = 1.0f / 64.0f;

struct TweenFixture : testing::Test {
    // Declared before tweens because members are built in declaration order and the manager's
    // initializer uses it. The fixed seed keeps runs repeatable.
    std::mt19937_64 random{7};
    TweenManager tweens{random};
    float clock = 0;  // game seconds given to the manager so far

    // Advances whole frames: Run(0.25f) is 16 steps of 1/64 s. The manager gets scaled game time
    // first and unscaled time second, so a scale of 0 freezes the game clock while unscaled time
    // still passes.
    void Run(float seconds, float scale = 1.0f) {
        int frames = static_cast<int>(std::lround(seconds / Step));
        for (int i = 0; i < frames; ++i) {
            clock += Step * scale;  // callbacks during Advance see the new time
            tweens.Advance(Step * scale, Step);
        }
    }

    // A float the tests animate, with a getter and setter over it.
    Tween Move(float& value, float target, float duration) {
        // The lambdas hold a reference to value, so the variable must outlive any frame in which
        // the tween runs. Linear easing replaces the default curve, which makes a value midway a
        // plain fraction of the distance.
        return tweens.Animate([&value] { return value; }, [&value](float v) { value = v; }, target, duration)
            .Easing(Ease::Linear);
    }
};

float Yaw(Quat q) {
    // Yaws above 180 are shifted down a full turn, so 330 reads as -30 and small turns to the left
    // compare as negative numbers. Exactly 180 stays 180.
    float yaw = q.ToEuler().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

}  // namespace

TEST(Easing, EveryCurveAtItsKeyPoints) {
    struct Case {
        Ease ease;
        float quarter, half;
    };
    // Reference values from the textbook formulas, worked out by hand.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InSine, 1.0f - std::cos(Pi / 8), 1.0f - std::cos(Pi / 4)},
        {Ease::OutSine, std::sin(Pi / 8), std::sin(Pi / 4)},
        {Ease::InOutSine, 0.5f * (1.0f - std::cos(Pi / 4)), 0.5f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InCirc, 1.0f - std::sqrt(1.0f - 0.0625f), 1.0f - std::sqrt(0.75f)},
        {Ease::OutElastic, 1.0f - std::pow(2.0f, -2.5f) * 0.5f, 1.0f + std::pow(2.0f, -5.0f) * 0.5f},
        {Ease::OutBounce, 7.5625f * 0.0625f, 0.765625f},
        {Ease::Flash, 0.25f, 0.5f},
        {Ease::OutQuad, 0.4375f, 0.75f},
    };
    // The midpoint alone can't tell Linear from InOutCubic, since both give 0.5 there; the quarter
    // point does, with 0.25 against 4 * 0.25^3 = 0.0625.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, because a tween has to land on its target without a
        // rounding remainder.
        EXPECT_EQ(Eased(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Eased(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(Eased(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_EQ(Eased(c.ease, 1.0f), 1.0f);
        // Outside the unit interval the ends hold.
        EXPECT_EQ(Eased(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Eased(c.ease, 1.5f), 1.0f);
    }
}

TEST_F(TweenFixture, ValueTweenDefaultsToOutQuadAndEndsExactlyOnTarget) {
    float value = 2;
    int done = 0;
    Tween tween = tweens.Animate([&] { return value; }, [&](float v) { value = v; }, 6.0f, 0.5f)
                      .OnDone([&] { ++done; });
    Run(0.25f);
    // Half of the duration has passed, where OutQuad gives 1 - 0.5^2 = 0.75, so the value is 2 + 4
    // * 0.75 = 5.
    EXPECT_FLOAT_EQ(value, 2 + 4 * 0.75f);
    EXPECT_TRUE(tween.IsPlaying());
    Run(0.25f);
    EXPECT_EQ(value, 6.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tween.IsAlive());
    // Further frames must neither repeat the callback nor find a finished tween still held by the
    // manager.
    Run(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.HeldCount(), 0u);
}

TEST_F(TweenFixture, VectorAndRotationTweensBlendTheirValues) {
    Vec3 position{0, 0, 0};
    Quat rotation = Quat::FromEuler(0, 300, 0);
    tweens.Animate([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{2, 4, -2}, 1.0f)
        .Easing(Ease::Linear);
    // From rotation 5 to rotation 0 of a tile: the short way, clockwise.
    tweens.Animate([&] { return rotation; }, [&](Quat q) { rotation = q; }, Quat::FromEuler(0, 0, 0), 1.0f)
        .Easing(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(position.x, 1);
    EXPECT_FLOAT_EQ(position.y, 2);
    EXPECT_FLOAT_EQ(position.z, -1);
    // A yaw of 300 is the same as -60, so half of the short way to 0 is -30. The long way round
    // would pass through 150 instead.
    EXPECT_NEAR(Yaw(rotation), -30.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(Quat::Angle(rotation, Quat::Identity()), 0.0f, 1e-2f);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
    float value = 0;
    Move(value, 10, 1.0f).Delay(0.5f);
    Run(0.25f);
    EXPECT_EQ(value, 0.0f);  // still waiting
    value = 4;               // something else moves it meanwhile
    Run(0.25f);
    EXPECT_EQ(value, 4.0f);
    Run(0.5f);
    // The delay ended with the value at 4, so halfway through the move it is 4 + (10 - 4) * 0.5 =
    // 7. A start read when the tween was made would give 5.
    EXPECT_FLOAT_EQ(value, 7.0f);

    // In a sequence, the second move starts from where the first one left off.
    float y = 0;
    TweenSequence lift = tweens.NewSequence();
    lift.Then(Move(y, 1, 0.25f)).Then(Move(y, 0, 0.25f));
    Run(0.375f);
    // The second move is half done at 0.375 s and has covered half the way from 1 back to 0. Had
    // it read its start when made, it would run from 0 to 0 and y would stay at 0.
    EXPECT_FLOAT_EQ(y, 0.5f);
    Run(0.125f);
    EXPECT_EQ(y, 0.0f);
}

namespace {
// The timeline used by the sequence tests:
//   0     - 0.5   a: x to 1          (Then)
//   0     - 0.25  b: y to 1          (With a)
//   0.125 - 0.25  d: z to 1          (At 0.125)
//   0.375         call "mid"         (CallAt)
//   0.375 - 0.5   e: w to 1          (With the call)
//   0.5   - 0.75  wait               (ThenWait)
//   0.75          call "after wait"  (ThenCall), sees x at 1
//   0.75  - 1.0   c: x to 2          (Then), reads x = 1 when it starts
struct Timeline {
    float x = 0, y = 0, z = 0, w = 0;
    std::vector<std::string> events;
    std::vector<float> eventTimes;
    // Starts at -1, a value x never takes, so a call that didn't run can't pass for one that saw
    // x.
    float xSeenAfterWait = -1;
};

TweenSequence Build(TweenFixture& f, Timeline& t) {
    // Makes a callback that logs a name and the current clock. The name is copied because the
    // parameter is gone when the callback runs; f and t are held by reference and must still exist
    // then.
    auto note = [&f, &t](std::string what) {
        return [&f, &t, what] {
            t.events.push_back(what);
            t.eventTimes.push_back(f.clock);
        };
    };
    TweenSequence s = f.tweens.NewSequence();
    s.Then(f.Move(t.x, 1, 0.5f).OnDone(note("a")))
        .With(f.Move(t.y, 1, 0.25f).OnDone(note("b")))
        .At(0.125f, f.Move(t.z, 1, 0.125f).OnDone(note("d")))
        .CallAt(0.375f, note("mid"))
        .With(f.Move(t.w, 1, 0.125f).OnDone(note("e")))
        .ThenWait(0.25f)
        .ThenCall([&t, note] {
            // x is recorded before the event is noted, while the later move to 2 hasn't begun. The
            // lambda carries its own copy of note, since the local one ends with Build.
            t.xSeenAfterWait = t.x;
            note("after wait")();
        })
        .Then(f.Move(t.x, 2, 0.25f).OnDone(note("c")));
    s.OnDone(note("sequence"));
    return s;
}

// Events at the same time keep the order in which their members were added: b before d at 0.25, a
// before e at 0.5. The sequence reports its own end after its last member.
const std::vector<std::string> TimelineOrder = {"b", "d", "mid", "a", "e", "after wait", "c", "sequence"};
}  // namespace

TEST_F(TweenFixture, SequencePlacesThenWithAtWaitsAndCallsOnOneTimeline) {
    Timeline t;
    Build(*this, t);
    Run(0.875f);
    EXPECT_FLOAT_EQ(t.x, 1.5f);  // c started from the 1 that a left behind
    Run(0.5f);
    EXPECT_EQ(t.events, TimelineOrder);
    // Exact comparison works because multiples of 1/64 are represented without rounding.
    const std::vector<float> times = {0.25f, 0.25f, 0.375f, 0.5f, 0.5f, 0.75f, 1.0f, 1.0f};
    EXPECT_EQ(t.eventTimes, times);
    EXPECT_EQ(t.xSeenAfterWait, 1.0f);
    EXPECT_EQ(t.x, 2.0f);
    EXPECT_EQ(t.y, 1.0f);
    EXPECT_EQ(t.z, 1.0f);
    EXPECT_EQ(t.w, 1.0f);
}

TEST_F(TweenFixture, OneLongFrameStillRunsASequenceInTimeOrder) {
    Timeline t;
    TweenSequence s = Build(*this, t);
    // One step of 5 s covers the whole 1 s timeline. Members still have to start and end in
    // timeline order, or the call after the wait would see x at 0 or 2. Event times aren't
    // compared, as this direct call doesn't move clock.
    tweens.Advance(5.0f, 5.0f);
    EXPECT_EQ(t.events, TimelineOrder);
    EXPECT_EQ(t.xSeenAfterWait, 1.0f);
    EXPECT_EQ(t.x, 2.0f);
    EXPECT_FALSE(s.IsAlive());
}

TEST_F(TweenFixture, LoopModesOverFourQuarterSecondLoops) {
    struct Case {
        const char* name;
        int loops;
        LoopMode mode;
        float atOneAndAQuarterLoops, atEnd;
    };
    const Case cases[] = {
        {"restart", 3, LoopMode::Restart, 0.25f, 1},
        {"back and forth, even", 2, LoopMode::BackAndForth, 0.75f, 0},
        {"back and forth, six", 6, LoopMode::BackAndForth, 0.75f, 0},
        {"back and forth, odd", 3, LoopMode::BackAndForth, 0.75f, 1},
        {"incremental", 3, LoopMode::Incremental, 1.25f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int done = 0;
        Move(value, 1, 0.25f).Loop(c.loops, c.mode).OnDone([&] { ++done; });
        // 0.3125 s is one and a quarter loops of 0.25 s. Restart is then at 0.25, back and forth
        // has come down from 1 to 0.75, and incremental has added a quarter to the finished loop's
        // 1.
        Run(0.3125f);
        EXPECT_FLOAT_EQ(value, c.atOneAndAQuarterLoops);
        // Stops one step short of the end, so the next single step shows that the callback comes
        // on the last frame and no earlier. With 3 loops that is 20 + 27 steps, then the 48th.
        Run(0.25f * static_cast<float>(c.loops) - 0.3125f - Step);
        EXPECT_EQ(done, 0);
        Run(Step);
        EXPECT_EQ(done, 1);
        // An even number of back and forth loops ends where it began and an odd number ends on the
        // target, while three incremental loops add up to 3.
        EXPECT_FLOAT_EQ(value, c.atEnd);
    }
}

TEST_F(TweenFixture, EndlessPulseInsideARepeatingSequenceAlwaysReturnsToRest) {
    // The attention pulse: wait, three pulses out and back, wait, again.
    float scale = 1;
    TweenSequence pulse = tweens.NewSequence();
    pulse.ThenWait(0.5f)
        .Then(tweens.Animate([&] { return scale; }, [&](float v) { scale = v; }, 1.1f, 0.125f)
                  .Easing(Ease::InSine)
                  .Loop(6, LoopMode::BackAndForth))
        .ThenWait(0.5f);
    pulse.Loop(EndlessLoops);
    // One cycle lasts 0.5 + 6 * 0.125 + 0.5 = 1.75 s, and the two runs below add up to exactly
    // that. Repeating it shows that no drift builds up between cycles.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Run(0.5f + 0.125f);
        EXPECT_NEAR(scale, 1.1f, 1e-6f);  // the top of the first pulse
        Run(0.125f * 5 + 0.5f);
        EXPECT_NEAR(scale, 1.0f, 1e-6f);
    }
    EXPECT_TRUE(pulse.IsPlaying());
}

TEST_F(TweenFixture, IncrementalSequenceKeepsTurningTheSameWay) {
    // The tutorial's hexagon: wait, turn 60 degrees back, wait; each loop adds a turn.
    Quat hex = Quat::Identity();
    TweenSequence turns = tweens.NewSequence();
    turns.ThenWait(0.5f)
        .Then(tweens.Animate([&] { return hex; }, [&](Quat q) { hex = q; }, Quat::FromEuler(0, -60, 0), 0.5f)
                  .Easing(Ease::InCirc))
        .ThenWait(0.25f);
    turns.Loop(EndlessLoops, LoopMode::Incremental);
    // Each loop takes 0.5 + 0.5 + 0.25 = 1.25 s, so this run ends just as the first loop does,
    // with one turn of -60 made.
    Run(1.25f);
    EXPECT_NEAR(Yaw(hex), -60.0f, 1e-2f);
    Run(1.25f);
    EXPECT_NEAR(Yaw(hex), -120.0f, 1e-2f);
    Run(0.75f);  // half way through the third turn
    float yaw = Yaw(hex);
    // InCirc has covered only about 0.13 of the turn at its halfway point, which puts the yaw near
    // -128. The range is enough to show that it keeps going the same way instead of jumping back.
    EXPECT_LT(yaw, -120.0f);
    EXPECT_GT(yaw, -180.0f);
    Run(0.5f);
    // 180 and -180 are the same heading and rounding decides which one comes out, so the sign is
    // dropped.
    EXPECT_NEAR(std::fabs(Yaw(hex)), 180.0f, 1e-2f);
}

TEST_F(TweenFixture, BackAndForthSequencePlaysItsMembersBackwards) {
    float x = 0, y = 0;
    TweenSequence s = tweens.NewSequence();
    s.Then(Move(x, 1, 0.25f)).Then(Move(y, 1, 0.25f));
    s.Loop(2, LoopMode::BackAndForth);
    Run(0.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    Run(0.125f);  // backwards: y goes back first
    // The way back starts with the last member: 0.125 s undoes half of y's 0.25 s move while x
    // hasn't been reached yet.
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(x, 1.0f);
    Run(0.375f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(s.IsAlive());
}

TEST_F(TweenFixture, SequenceCurveBendsItsWholeTimeline) {
    float x = 0;
    TweenSequence s = tweens.NewSequence();
    s.Then(Move(x, 1, 1.0f));
    s.Easing(Ease::InOutCubic);
    Run(0.25f);
    // The curve is applied to the sequence's time, not to x: at a quarter of the way it gives 4 *
    // 0.25^3 = 0.0625, and the linear member is sampled at that moment.
    EXPECT_FLOAT_EQ(x, 0.0625f);
    Run(0.75f);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheGameIsFrozen) {
    float game = 0, menu = 0;
    Tween scaled = Move(game, 1, 0.5f);
    Tween unscaled = Move(menu, 1, 0.5f).Unscaled();
    // Game time stands still for 32 frames while the same frames carry 0.5 s of unscaled time,
    // exactly the length of the menu tween.
    Run(0.5f, 0.0f);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(menu, 1.0f);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FALSE(unscaled.IsAlive());
    Run(0.125f, 2.0f);  // fast forward: game time runs twice as fast
    // At double speed 0.125 s of frames give 0.25 s of game time, half of the scaled tween's
    // length.
    EXPECT_FLOAT_EQ(game, 0.5f);
}

TEST_F(TweenFixture, KillStopsWhereItIsWithoutTheDoneCallback) {
    float value = 0;
    bool done = false;
    Tween tween = Move(value, 1, 1.0f).OnDone([&] { done = true; });
    Run(0.5f);
    tween.Kill();
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Kill leaves the value where it was and is not an ending, so code that waits for OnDone is
    // never told about it.
    EXPECT_FALSE(done);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_FALSE(tween.IsPlaying());
    // A dead handle can still be used; nothing happens.
    tween.Play();
    tween.Restart();
    tween.Pause();
    tween.Loop(3).OnDone([&] { done = true; });
    tween.Kill();
    Run(1.0f);
    EXPECT_FALSE(done);
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsAlive());
}

TEST_F(TweenFixture, KilledSequenceMakesNoMoreCallsAndItsMembersDie) {
    float x = 0;
    int calls = 0;
    bool done = false;
    TweenSequence s = tweens.NewSequence();
    Tween member = Move(x, 1, 0.25f);
    s.ThenCall([&] { ++calls; }).Then(member).ThenCall([&] { ++calls; }).OnDone([&] { done = true; });
    Run(0.125f);
    s.Kill();
    Run(1.0f);
    // The first call sits at time 0 and ran before the kill; the second would have come at 0.25 s.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(done);
    // The member's own handle is dead as well, so it can't go on by itself once its sequence is
    // gone.
    EXPECT_FALSE(member.IsAlive());
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenFixture, CallbacksMayKillRestartOrAddTweensMidFrame) {
    // A call that kills its own sequence stops it right there.
    int after = 0;
    // The call reaches its own sequence through a reference to this handle, so a has to stay in
    // scope while the frames run.
    TweenSequence a = tweens.NewSequence();
    a.ThenCall([&] { a.Kill(); }).ThenCall([&] { ++after; });
    // A done callback that starts the next tween: it begins on the next frame.
    float y = 0;
    Tween next;
    Move(y, 1, 0.0f).OnDone([&] { next = Move(y, 3, 0.25f); });
    // A member killed by a call is left out; the rest of the sequence goes on.
    float z = 0;
    int ends = 0;
    TweenSequence b = tweens.NewSequence();
    // The handle is kept so that the call placed just before this member can kill it before it
    // starts.
    Tween doomed = Move(z, 5, 0.25f);
    b.ThenCall([&] { doomed.Kill(); }).Then(doomed).ThenCall([&] { ++ends; });
    // One step ends the zero-length move and runs its callback. y is still exactly 1 afterwards,
    // so the tween created there didn't advance in the same frame.
    Run(Step);
    EXPECT_EQ(y, 1.0f);
    EXPECT_TRUE(next.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(z, 0.0f);
    // The dead member writes nothing to z, but the call after it is still made.
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenFixture, ThrowingCallbackEndsOnlyItsOwnTween) {
    LogCapture log;
    float x = 0, y = 0;
    TweenSequence bad = tweens.NewSequence();
    bad.ThenCall([] { throw std::runtime_error("broken banner"); }).Then(Move(x, 1, 0.25f));
    Move(y, 1, 0.25f);
    Run(0.25f);
    EXPECT_TRUE(log.Contains("broken banner"));
    // The exception is logged and ends the sequence that threw before its move to x begins. It
    // doesn't leave Advance, so the unrelated tween on y finishes normally.
    EXPECT_FALSE(bad.IsAlive());
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 1.0f);
}

TEST_F(TweenFixture, KeptTweenRestartsFromItsStartAfterTheDelay) {
    // The tutorial's continue button: a pop-in made paused and kept for reuse.
    float scale = 0;
    int done = 0;
    Tween pop = Move(scale, 1, 0.5f).KeepAfterDone().OnDone([&] { ++done; });
    // A new tween plays by itself on the next frame, so it has to be paused before time is
    // advanced.
    pop.Pause();
    Run(1.0f);
    EXPECT_EQ(scale, 0.0f);
    EXPECT_FALSE(pop.IsPlaying());
    // Restart also sets a paused tween going. The delay uses up the first 0.25 s, and the 0.5 s
    // move follows it.
    pop.Restart(0.25f);
    Run(0.25f);
    EXPECT_EQ(scale, 0.0f);
    Run(0.5f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(pop.IsAlive());
    EXPECT_FALSE(pop.IsPlaying());
    // Played again, it starts over from the value it first read.
    scale = 0.75f;
    pop.Restart();
    Run(Step);
    // One step from the remembered start of 0 gives 1/64 / 0.5 = 0.03125. Had the start been read
    // again, the value would be above 0.75.
    EXPECT_LT(scale, 0.1f);
    Run(0.5f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(done, 2);
    // A tween that is not kept is gone once done, and Restart does nothing.
    float other = 0;
    Tween once = Move(other, 1, 0.25f);
    Run(0.25f);
    once.Restart();
    Run(0.25f);
    EXPECT_FALSE(once.IsAlive());
    // The one tween left is pop, which is finished but kept; once is no longer held.
    EXPECT_EQ(tweens.HeldCount(), 1u);
}

TEST_F(TweenFixture, PausedTweenHoldsStillUntilPlayed) {
    float value = 0;
    Tween tween = Move(value, 1, 0.5f);
    Run(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Run(1.0f);
    // A full second passes while paused without being made up later: the remaining 0.25 s is still
    // to run after Play.
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Play();
    Run(0.25f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, TweenDiesWithItsLifetimeToken) {
    // The token's value is irrelevant; what counts is whether a shared_ptr still owns it.
    auto owner = std::make_shared<int>(0);
    float value = 0;
    int writes = 0;
    bool done = false;
    Tween tween = tweens.Animate([&] { return value; },
                                 [&](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 1.0f, 1.0f, owner)
                      .OnDone([&] { done = true; });
    Run(0.25f);
    owner.reset();
    // Counting writes is stricter than comparing values, as it would also catch a setter called
    // with an unchanged value.
    int writesBefore = writes;
    Run(1.0f);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tween.IsAlive());

    // A sequence with a member whose object is gone dies too: its calls would
    // reach a dead object.
    auto tile = std::make_shared<int>(0);
    bool ended = false;
    float y = 0;
    TweenSequence turn = tweens.NewSequence();
    // The token is bound to the member, not to the sequence, yet losing it must also prevent the
    // call that follows.
    turn.Then(Move(y, 1, 0.25f).BindTo(tile)).ThenCall([&] { ended = true; });
    Run(0.125f);
    tile.reset();
    Run(0.5f);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(turn.IsAlive());

    // A kept tween is let go once its object is gone.
    auto button = std::make_shared<int>(0);
    float s = 0;
    Move(s, 1, 0.125f).KeepAfterDone().BindTo(button);
    Run(0.25f);
    EXPECT_EQ(tweens.HeldCount(), 1u);
    button.reset();
    // The expired token is noticed while the manager advances, so one step is needed before the
    // count drops.
    Run(Step);
    EXPECT_EQ(tweens.HeldCount(), 0u);
}

TEST_F(TweenFixture, SequenceRefusesToNestItselfOrTakeAMemberTwice) {
    LogCapture log;
    float x = 0;
    TweenSequence outer = tweens.NewSequence();
    TweenSequence inner = tweens.NewSequence();
    Tween member = Move(x, 1, 0.25f);
    inner.Then(member);
    // The first Then is accepted. The member is refused because inner already holds it, and outer
    // can't be placed in itself.
    outer.Then(inner).Then(member).Then(outer);
    // Refused because inner already sits inside outer, which would make the two contain each
    // other. That is the third log line.
    inner.Then(outer);
    EXPECT_EQ(log.Lines().size(), 3u);
    // The refused additions must not lengthen the timeline: outer ends together with the member at
    // 0.25 s.
    Run(0.25f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(outer.IsAlive());
}

namespace {
// Records a shaken position on each of the 32 frames that make up the 0.5 s shake. The generator
// and the manager are local, so the result depends on nothing but the seed and the settings, and
// two calls can be compared.
std::vector<Vec3> ShakePath(std::uint64_t seed, const ShakeSettings& settings) {
    std::mt19937_64 random{seed};
    TweenManager tweens{random};
    Vec3 position{5, 5, 5};
    tweens.Shake([&] { return position; }, [&](Vec3 p) { position = p; }, 0.5f, settings).Easing(Ease::Linear);
    std::vector<Vec3> path;
    for (int i = 0; i < 32; ++i) {
        tweens.Advance(Step, Step);
        path.push_back(position);
    }
    return path;
}
}  // namespace

TEST(TweenShake, SwingsWithinItsStrengthFadesAndComesBackToRest) {
    ShakeSettings settings{.strength = {1, 2, 0}, .vibrato = 10, .randomness = 90, .fadeOut = true};
    std::vector<Vec3> path = ShakePath(1, settings);
    // The largest offsets in the first and second half of the shake, used to show that it fades.
    float early = 0, late = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        Vec3 offset = path[i] - Vec3{5, 5, 5};
        // The strength limits each axis separately, with a little room for rounding. An axis of
        // strength 0 must not move at all, so z is compared exactly.
        EXPECT_LE(std::fabs(offset.x), 1.0f + 1e-5f);
        EXPECT_LE(std::fabs(offset.y), 2.0f + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
        (i < path.size() / 2 ? early : late) = std::max(i < path.size() / 2 ? early : late, offset.Length());
    }
    EXPECT_GT(early, late);
    // The last frame is compared exactly, because a leftover offset would shift the object a
    // little further with each shake.
    EXPECT_EQ(path.back(), (Vec3{5, 5, 5}));
    // The same seed shakes the same way; another seed does not.
    EXPECT_EQ(ShakePath(1, settings), path);
    EXPECT_NE(ShakePath(2, settings), path);
}

// --- Through the frame loop, on entities -------------------------------------

namespace {
class EntityTweenTest : public TestSupport::EngineFixture {
protected:
    Entity& Make(const char* name) { return Scenes::Active().CreateEntity(name); }
};
}  // namespace

TEST_F(EntityTweenTest, TileTurnLiftsTurnsAndDropsInTwelveFrames) {
    Entity& tile = Make("tile");
    Transform& t = tile.GetTransform();
    t.SetWorldPosition({3, 0, 2});
    int finished = 0;
    TweenSequence turn = Tweens::NewSequence();
    turn.Then(Tweens::MoveTo(t, {3, 0.5f, 2}, 0.1f))
        .With(Tweens::RotateTo(t, Quat::FromEuler(0, 60, 0), 0.1f))
        .Then(Tweens::MoveTo(t, {3, 0, 2}, 0.1f));
    turn.OnDone([&] { ++finished; });
    // At 60 frames a second the 0.1 s lift takes six frames, and the turn runs alongside it, so
    // both are complete here.
    headless.RunFrames(6);
    EXPECT_NEAR(t.WorldPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(Yaw(t.WorldRotation()), 60.0f, 1e-2f);
    // Eleven of the twelve frames are done and the drop still has one to go, so the callback must
    // not have run yet.
    headless.RunFrames(5);
    EXPECT_EQ(finished, 0);
    headless.RunFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(t.WorldPosition(), (Vec3{3, 0, 2}));
}

TEST_F(EntityTweenTest, FrozenGameTimeHoldsGameTweensButNotUnscaledOnes) {
    Transform& board = Make("board").GetTransform();
    Transform& window = Make("window").GetTransform();
    Tweens::ScaleTo(board, 2.0f, 0.25f);
    Tweens::LocalMoveTo(window, {0, 100, 0}, 0.25f).Easing(Ease::Flash).Unscaled();
    Time::SetScale(0);
    // Thirty frames are about half a second, twice what either tween needs, so the board stays
    // still because of the time scale and not for lack of frames.
    headless.RunFrames(30);
    EXPECT_EQ(board.LocalScale(), Vec3::One());
    EXPECT_EQ(window.LocalPosition(), (Vec3{0, 100, 0}));
    // The frozen tween wasn't dropped or finished early; it runs its full length once game time
    // moves again.
    Time::SetScale(1);
    headless.RunFrames(30);
    EXPECT_EQ(board.LocalScale(), (Vec3{2, 2, 2}));
}

TEST_F(EntityTweenTest, TweenOfADestroyedEntityStopsWithoutItsDoneCallback) {
    Entity& star = Make("star");
    Entity& banner = Make("banner");
    banner.GetTransform().SetLocalPosition({1, 1, 0});
    bool done = false;
    Tween grow = Tweens::ScaleTo(star.GetTransform(), 3.0f, 1.0f).OnDone([&] { done = true; });
    // An endless shake never finishes by itself, so nothing but the loss of its entity can end it.
    Tween shake = Tweens::ShakePosition(banner.GetTransform(), 1.0f).Loop(EndlessLoops);
    headless.RunFrames(10);
    star.Destroy();
    banner.Destroy();
    // Freed at the end of the frame; any later write would touch freed memory.
    headless.RunFrames(90);
    EXPECT_FALSE(grow.IsAlive());
    EXPECT_FALSE(shake.IsAlive());
    EXPECT_FALSE(done);
    // Dead tweens must also be released by the manager, not merely stop writing.
    EXPECT_EQ(runtime.Tweens().HeldCount(), 0u);
}

TEST_F(EntityTweenTest, ShakeFollowsItsParentAndSettlesBackInPlace) {
    Entity& window = Make("window");
    Entity& banner = window.CreateChild("banner");
    banner.GetTransform().SetLocalPosition({0, 2, 0});
    Tweens::ShakePosition(banner.GetTransform(), 0.1f, {.strength = {1, 1, 0}, .vibrato = 10, .randomness = 90});
    Tweens::MoveTo(window.GetTransform(), {10, 0, 0}, 0.1f);
    headless.RunFrames(3);
    // Halfway through, the offset shows in the local position, which the parent's own move doesn't
    // affect.
    EXPECT_NE(banner.GetTransform().LocalPosition(), (Vec3{0, 2, 0}));
    headless.RunFrames(3);
    EXPECT_EQ(banner.GetTransform().LocalPosition(), (Vec3{0, 2, 0}));
    // The shake and the window's move end on the same frame. Had the shake written world positions
    // back, it would have held the banner near x = 0 instead of letting it travel with its parent.
    EXPECT_NEAR(banner.GetTransform().WorldPosition().x, 10.0f, 1e-4f);
}
