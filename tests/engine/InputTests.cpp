/*
 * Plays scripted touches, mouse actions, keys and wheel turns through the headless platform and
 * checks what can be read from Input. A script call queues its actions, and RunFrames then plays
 * them out frame by frame, while a recorder component notes what it sees in OnFrame. Actions that
 * follow one another on the same finger take separate frames. The fixture is new for each test,
 * but cases looped inside one test share it, so what they leave pressed matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Engine::Headless::HeadlessPlatform;

namespace {

// What the game sees: the touches as a component reads them in OnFrame.
struct TouchRecorder : Component {
    // Holds one list per frame, kept by value because the current touches change with the next
    // frame. A frame without touches still adds an empty list, so the index is the frame number
    // counted from 0.
    std::vector<std::vector<Touch>> frames;
    void OnFrame() override { frames.push_back(Input::Touches()); }
};

// Turns a list into text so that two lists can be compared, and a mismatch read, as strings. It
// covers finger, phase, position and delta, and an empty list becomes "none".
std::string Describe(const std::vector<Touch>& touches) {
    std::string out;
    for (const Touch& t : touches)
        out += "[" + std::to_string(t.finger) + " " + ToString(t.phase) + " (" + std::to_string(t.position.x) + "," +
               std::to_string(t.position.y) + ") d(" + std::to_string(t.delta.x) + "," + std::to_string(t.delta.y) +
               ")]";
    return out.empty() ? "none" : out;
}

class InputTest : public TestSupport::EngineFixture {
protected:
    TouchRecorder& recorder = Scenes::Active().CreateEntity("Recorder").Add<TouchRecorder>();
};

TEST_F(InputTest, ScriptedTouchesGiveThePhasesAndDeltasOfEachFrame) {
    const Vec2 a{100, 200}, b{130, 160}, c{130, 400};
    const struct {
        const char* name;
        std::function<void(HeadlessPlatform&)> script;
        int frames;
        // The drag shows the deltas: from a to b is (30, -40), the repeated b gives a stationary
        // frame with no delta, and b to c is (0, 240). The touch ends on a frame of its own at c,
        // and the sixth frame is empty.
        std::vector<std::vector<Touch>> expected;
    } cases[] = {
        {"tap: down on one frame, up on the next, then gone",
         [&](HeadlessPlatform& h) { h.Tap(a); }, 3,
         {{{0, TouchPhase::Began, a, {}}}, {{0, TouchPhase::Ended, a, {}}}, {}}},
        {"drag along points, pausing on one",
         [&](HeadlessPlatform& h) { h.Drag({a, b, b, c}); }, 6,
         {{{0, TouchPhase::Began, a, {}}},
          {{0, TouchPhase::Moved, b, b - a}},
          {{0, TouchPhase::Stationary, b, {}}},
          {{0, TouchPhase::Moved, c, c - b}},
          {{0, TouchPhase::Ended, c, {}}},
          {}}},
        {"a canceled touch ends as canceled",
         [&](HeadlessPlatform& h) { h.Press(a); h.MoveTouch(b); h.CancelTouch(); }, 4,
         {{{0, TouchPhase::Began, a, {}}}, {{0, TouchPhase::Moved, b, b - a}}, {{0, TouchPhase::Canceled, b, {}}}, {}}},
        {"taps of one finger queue up one after the other",
         [&](HeadlessPlatform& h) { h.Tap(a); h.Tap(c); }, 4,
         {{{0, TouchPhase::Began, a, {}}},
          {{0, TouchPhase::Ended, a, {}}},
          {{0, TouchPhase::Began, c, {}}},
          {{0, TouchPhase::Ended, c, {}}}}},
        // Last: its finger stays down.
        {"a press held over frames stays stationary",
         [&](HeadlessPlatform& h) { h.Press(a, 2); }, 3,
         {{{2, TouchPhase::Began, a, {}}}, {{2, TouchPhase::Stationary, a, {}}}, {{2, TouchPhase::Stationary, a, {}}}}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Earlier cases have lifted or canceled their fingers, so clearing the recorded frames is
        // enough to start over.
        recorder.frames.clear();
        tc.script(headless);
        headless.RunFrames(tc.frames);
        // The loop below indexes the recorded frames by the expected ones, so a differing count
        // has to stop the test here.
        ASSERT_EQ(recorder.frames.size(), tc.expected.size());
        for (std::size_t f = 0; f < tc.expected.size(); ++f) {
            const std::vector<Touch>& got = recorder.frames[f];
            bool same = got.size() == tc.expected[f].size();
            for (std::size_t i = 0; same && i < got.size(); ++i) {
                const Touch& want = tc.expected[f][i];
                same = got[i].finger == want.finger && got[i].phase == want.phase &&
                       got[i].position == want.position && got[i].delta == want.delta;
            }
            EXPECT_TRUE(same) << "frame " << f + 1 << ": got " << Describe(got) << ", want "
                              << Describe(tc.expected[f]);
        }
        EXPECT_FALSE(headless.InputPending());
    }
}

TEST_F(InputTest, SeveralFingersAreListedOldestFirst) {
    const Vec2 a{10, 10}, b{500, 900}, c{800, 100};
    headless.Press(a, 0);
    headless.RunFrames(1);
    headless.Tap(b, 1);  // a second finger taps while the first one rests
    headless.Press(c, 2);
    // Different fingers do not wait for each other: the lift of 0 and the presses of 1 and 2 all
    // land in the next frame. Finger 1 needs one more frame for its lift, and the last of the
    // three has nothing but 2 resting.
    headless.Release(0);
    headless.RunFrames(3);
    headless.Press(a, 0);  // the first finger comes back: now the newest
    headless.RunFrames(1);

    std::vector<std::string> frames;
    for (const auto& f : recorder.frames) frames.push_back(Describe(f));
    auto touch = [](int finger, TouchPhase phase, Vec2 p) { return std::vector<Touch>{{finger, phase, p, {}}}; };
    auto join = [](std::vector<std::vector<Touch>> parts) {
        std::vector<Touch> all;
        for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return Describe(all);
    };
    const std::vector<std::string> expected = {
        join({touch(0, TouchPhase::Began, a)}),
        join({touch(0, TouchPhase::Ended, a), touch(1, TouchPhase::Began, b), touch(2, TouchPhase::Began, c)}),
        join({touch(1, TouchPhase::Ended, b), touch(2, TouchPhase::Stationary, c)}),
        join({touch(2, TouchPhase::Stationary, c)}),
        join({touch(2, TouchPhase::Stationary, c), touch(0, TouchPhase::Began, a)}),
    };
    EXPECT_EQ(frames, expected);
    // A failed ASSERT leaves the test before the pointer is used. FindTouch gives null for finger
    // 1, which was lifted some frames ago.
    ASSERT_NE(Input::FindTouch(2), nullptr);
    EXPECT_EQ(Input::FindTouch(2)->position, c);
    EXPECT_EQ(Input::FindTouch(1), nullptr);
}

TEST_F(InputTest, MouseButtonsGoDownAndUpOnSeparateFrames) {
    const Vec2 p{300, 700}, q{320, 690};
    EXPECT_FALSE(Input::Mouse().present);
    headless.Click(p);
    // Queued behind the click, so it takes the third frame: left down, left up, then right down at
    // q.
    headless.MousePress(q, MouseButton::Right);
    headless.RunFrames(1);
    const MouseState& mouse = Input::Mouse();
    EXPECT_TRUE(mouse.present);
    EXPECT_EQ(mouse.position, p);
    EXPECT_TRUE(mouse.Pressed(MouseButton::Left));
    // On the frame it goes down a button is both pressed and held; on the frame it comes up it is
    // released and no longer held.
    EXPECT_TRUE(mouse.Held(MouseButton::Left));
    EXPECT_FALSE(mouse.Released(MouseButton::Left));
    EXPECT_FALSE(mouse.Held(MouseButton::Right));  // queued after the click

    headless.RunFrames(1);
    EXPECT_FALSE(Input::Mouse().Pressed(MouseButton::Left));
    EXPECT_TRUE(Input::Mouse().Released(MouseButton::Left));
    EXPECT_FALSE(Input::Mouse().Held(MouseButton::Left));

    headless.RunFrames(1);
    EXPECT_FALSE(Input::Mouse().Released(MouseButton::Left));
    EXPECT_TRUE(Input::Mouse().Pressed(MouseButton::Right));
    EXPECT_EQ(Input::Mouse().position, q);

    headless.RunFrames(5);  // held with nothing queued
    EXPECT_TRUE(Input::Mouse().Held(MouseButton::Right));
    EXPECT_FALSE(Input::Mouse().Pressed(MouseButton::Right));
    EXPECT_TRUE(Input::Touches().empty());  // the mouse is not a touch here
}

TEST_F(InputTest, TheMouseCanStandInForTouchZero) {
    const Vec2 p{300, 700}, q{300, 740};
    headless.SetMouseIsTouch(true);
    // With the mouse acting as finger 0, a scripted tap of that finger is refused at the call.
    EXPECT_THROW(headless.Tap(p, 0), std::logic_error);
    headless.MousePress(p);
    headless.MouseMove(q);
    headless.MouseMove(q);
    headless.MouseRelease();
    headless.RunFrames(5);
    std::vector<std::string> frames;
    for (const auto& f : recorder.frames) frames.push_back(Describe(f));
    EXPECT_EQ(frames, (std::vector<std::string>{
                          Describe({{0, TouchPhase::Began, p, {}}}),
                          Describe({{0, TouchPhase::Moved, q, q - p}}),
                          Describe({{0, TouchPhase::Stationary, q, {}}}),
                          Describe({{0, TouchPhase::Ended, q, {}}}),
                          "none",
                      }));
    EXPECT_TRUE(runtime.Input().mouseIsTouch);
}

TEST_F(InputTest, ScriptedKeysAndWheelTurnsComeOneAFrame) {
    struct KeyRecorder : Component {
        std::vector<std::string> frames;
        void OnFrame() override {
            std::string seen;
            if (Input::KeyPressed(Key::Escape)) seen += "escape ";
            if (Input::KeyPressed(Key::Z, KEY_MOD_CTRL)) seen += "ctrl+z ";
            // Asks for Z without a modifier; the expected "ctrl+z " on its own shows that this
            // does not match while Ctrl is down.
            if (Input::KeyPressed(Key::Z)) seen += "z ";
            if (Input::Wheel().y != 0) seen += "wheel " + std::to_string(static_cast<int>(Input::Wheel().y));
            frames.push_back(seen);
        }
    };
    auto& keys = Scenes::Active().CreateEntity("Keys").Add<KeyRecorder>();
    headless.PressKey(Key::Escape);
    headless.PressKey(Key::Z, KEY_MOD_CTRL);
    // Keys and wheel turns do not queue behind each other: the turn shares the first frame with
    // Escape, and Ctrl+Z takes the second.
    headless.TurnWheel({0, -2});
    EXPECT_TRUE(headless.InputPending());
    headless.RunFrames(3);
    EXPECT_FALSE(headless.InputPending());
    EXPECT_EQ(keys.frames, (std::vector<std::string>{"escape wheel -2", "ctrl+z ", ""}));
}

TEST_F(InputTest, ImpossibleScriptsFailWhereTheyAreWritten) {
    // Each script has to throw from the call itself, as no frame runs in the loop. Some begin with
    // a valid step that stays queued, such as the press of finger 7 before its refused drag.
    const struct {
        const char* name;
        std::function<void(HeadlessPlatform&)> script;
    } cases[] = {
        {"lifting a finger that is not down", [](HeadlessPlatform& h) { h.Release(0); }},
        {"moving a finger that is not down", [](HeadlessPlatform& h) { h.MoveTouch({1, 1}, 3); }},
        {"pressing a finger twice", [](HeadlessPlatform& h) { h.Press({1, 1}, 4); h.Press({2, 2}, 4); }},
        {"a finger lifted twice", [](HeadlessPlatform& h) { h.Tap({1, 1}, 5); h.Release(5); }},
        {"a negative finger", [](HeadlessPlatform& h) { h.Tap({1, 1}, -1); }},
        {"a drag without points", [](HeadlessPlatform& h) { h.Drag({}, 6); }},
        {"a drag with a finger already down", [](HeadlessPlatform& h) { h.Press({1, 1}, 7); h.Drag({{1, 1}}, 7); }},
        {"releasing a mouse button that is up", [](HeadlessPlatform& h) { h.MouseRelease(MouseButton::Right); }},
    };
    // Each case uses fingers of its own, so they can share one backend.
    for (const auto& tc : cases) EXPECT_ANY_THROW(tc.script(headless)) << tc.name;

    // What was possible still plays, and the refused drag left no trace.
    headless.RunFrames(3);
    // Finger 7 went down on the first of the three frames and nothing lifted it, so by the third
    // it is stationary. The drag without points put no finger 6 down.
    ASSERT_NE(Input::FindTouch(7), nullptr);
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::FindTouch(7)->position, (Vec2{1, 1}));
    EXPECT_EQ(Input::FindTouch(6), nullptr);
}

}  // namespace
