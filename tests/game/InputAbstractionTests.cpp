/*
 * Feeds scripted fingers and mouse buttons through the headless backend and checks what the touch
 * and the mouse device input make of them, frame by frame. A test queues its pointer events first;
 * Step then runs a frame, asks WasTouch and reads the phase, position and movement that go with
 * that answer. The later tests leave the fixture and build their own runtime, because they check
 * which device input the runtime's services hand out and how long it lives.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Inputs/CI.h"
#include "Inputs/DescktopInput.h"
#include "Inputs/MobileInput.h"
#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Ui.h"
#include "engine/support/EngineFixture.h"
#include "engine/support/TempFolder.h"

using Engine::Vec2;
using Engine::Vec3;
using Orvik::Inputs::CI;
using Orvik::Inputs::DescktopInput;
using Orvik::Inputs::IDeviceInput;
using Orvik::Inputs::MobileInput;
using Orvik::Inputs::TouchPhase;

namespace {

// A 200 x 200 UI image in the middle of the 1080 x 1920 screen.
constexpr Vec2 OVER_UI{540, 960};
// The panel spans x 440 to 640 and y 860 to 1060, so this point lies outside it on both axes.
constexpr Vec2 OFF_UI{100, 300};

class InputAbstractionTest : public TestSupport::EngineFixture {
protected:
    // Sets a size but no position, so the panel stays where the rect's defaults put it, in the
    // middle. OVER_UI relies on that.
    void AddUiPanel() {
        Engine::Entity& canvas = Engine::Scenes::Active().CreateEntity("Canvas");
        canvas.Add<Engine::UiCanvas>();
        Engine::Entity& panel = canvas.CreateChild("Panel");
        panel.Add<Engine::UiRect>().size = {200, 200};
        panel.Add<Engine::Image>();
    }

    // One reading per frame, the way the board input polls.
    struct Reading {
        bool wasTouch;
        TouchPhase phase;
        Vec3 position, delta;
    };
    // WasTouch comes before the getters: it is the one call here that is not const, and the
    // getters describe the pointer it read. Asking twice in a frame or skipping a frame would no
    // longer match the one row per frame that ExpectFrames counts on.
    Reading Step(IDeviceInput& input) {
        headless.RunFrames(1);
        const bool was = input.WasTouch();
        return {was, input.Phase(), input.Position(), input.Delta()};
    }

    // What the pointer must read on each of the next frames, in order.
    struct Expected {
        const char* what;
        bool wasTouch;
        TouchPhase phase;
        Vec3 position, delta;
    };
    // Every row uses up one frame, so a frame in which nothing happens needs its own row too, or
    // the rows after it are compared with the wrong frame.
    void ExpectFrames(IDeviceInput& input, std::initializer_list<Expected> frames) {
        for (const Expected& f : frames) {
            SCOPED_TRACE(f.what);
            const Reading r = Step(input);
            EXPECT_EQ(r.wasTouch, f.wasTouch);
            EXPECT_EQ(r.phase, f.phase) << Engine::ToString(r.phase);
            EXPECT_EQ(r.position, f.position);
            EXPECT_EQ(r.delta, f.delta);
        }
    }
};

TEST_F(InputAbstractionTest, TouchesReadAsOnePointerWithTheVerticalMovementNegated) {
    MobileInput input;
    // The repeated point gives the frame in which the finger rests. From (300, 400) to (310, 410)
    // the finger moves by (10, 10), which must read as (10, -10); from (310, 410) to (305, 380) it
    // moves by (-5, -30), which must read as (-5, 30).
    headless.Drag({{300, 400}, {310, 410}, {310, 410}, {305, 380}});
    ExpectFrames(input, {
        {"finger down", true, TouchPhase::Began, {300, 400, 0}, {0, 0, 0}},
        {"up and right", true, TouchPhase::Moved, {310, 410, 0}, {10, -10, 0}},
        {"held still", true, TouchPhase::Stationary, {310, 410, 0}, {0, 0, 0}},
        {"down and left", true, TouchPhase::Moved, {305, 380, 0}, {-5, 30, 0}},
        {"lifted", true, TouchPhase::Ended, {305, 380, 0}, {0, 0, 0}},
        // Nothing on the screen: false, and the lifted touch is what is still read.
        {"gone", false, TouchPhase::Ended, {305, 380, 0}, {0, 0, 0}},
        {"still gone", false, TouchPhase::Ended, {305, 380, 0}, {0, 0, 0}},
    });
}

TEST_F(InputAbstractionTest, OnlyTheOldestFingerIsReported) {
    MobileInput input;
    // The frame run between the two presses is what makes finger 1 the older one.
    headless.Press({100, 100}, 1);
    Step(input);
    headless.Press({900, 900}, 0);  // a lower finger number, but down later
    const Reading both = Step(input);
    EXPECT_TRUE(both.wasTouch);
    EXPECT_EQ(both.position, (Vec3{100, 100, 0}));
    EXPECT_EQ(both.phase, TouchPhase::Stationary);

    headless.MoveTouch({950, 950}, 0);  // the second finger moving changes nothing
    const Reading moved = Step(input);
    EXPECT_EQ(moved.position, (Vec3{100, 100, 0}));
    EXPECT_EQ(moved.delta, (Vec3{0, 0, 0}));

    // In the frame of the lift the older finger is still the one reported, as Ended. The frame
    // after that passes to finger 0, at the (950, 950) it reached while it was being ignored.
    headless.Release(1);
    EXPECT_EQ(Step(input).phase, TouchPhase::Ended);
    // The first finger is gone: the one left is now the first touch.
    const Reading left = Step(input);
    EXPECT_TRUE(left.wasTouch);
    EXPECT_EQ(left.position, (Vec3{950, 950, 0}));
    headless.Release(0);
    headless.RunFrames(2);
}

TEST_F(InputAbstractionTest, ACanceledTouchIsReportedAsCanceled) {
    MobileInput input;
    headless.Press({200, 200});
    // Press and cancel are queued together but play in successive frames: the first Step takes the
    // press, the second sees the cancel.
    headless.CancelTouch();
    Step(input);
    EXPECT_EQ(Step(input).phase, TouchPhase::Canceled);
}

TEST_F(InputAbstractionTest, MouseEmulatesOneTouchWithTheLeftButton) {
    DescktopInput input;
    headless.MouseMove({500, 500});  // moving with the button up is no touch
    headless.MousePress({500, 500});
    headless.MouseMove({500, 500});
    headless.MouseMove({500, 510});
    headless.MouseMove({520, 505});
    headless.MouseRelease();
    // Hovering leaves the untouched starting values, so the position reads zero although the mouse
    // is at (500, 500). The last move goes from (500, 510) to (520, 505), that is (20, -5), and
    // reads as (20, 5).
    ExpectFrames(input, {
        {"hovering", false, TouchPhase::Began, {0, 0, 0}, {0, 0, 0}},
        {"pressed", true, TouchPhase::Began, {500, 500, 0}, {0, 0, 0}},
        {"held still", true, TouchPhase::Stationary, {500, 500, 0}, {0, 0, 0}},
        {"up 10 pixels", true, TouchPhase::Moved, {500, 510, 0}, {0, -10, 0}},
        {"right and down", true, TouchPhase::Moved, {520, 505, 0}, {20, 5, 0}},
        {"released", true, TouchPhase::Ended, {520, 505, 0}, {0, 0, 0}},
        {"idle", false, TouchPhase::Ended, {520, 505, 0}, {0, 0, 0}},
    });
}

TEST_F(InputAbstractionTest, TheRightButtonIsNoTouch) {
    DescktopInput input;
    headless.MousePress({300, 300}, Engine::MouseButton::Right);
    headless.MouseRelease(Engine::MouseButton::Right);
    // Two readings, one for the frame of the press and one for the release.
    EXPECT_FALSE(Step(input).wasTouch);
    EXPECT_FALSE(Step(input).wasTouch);
}

TEST_F(InputAbstractionTest, PointerOverUiFollowsThePointerThatWasRead) {
    AddUiPanel();
    MobileInput touch;
    DescktopInput mouse;
    const struct {
        const char* what;
        Vec2 at;
        bool over;
    } cases[] = {{"on the panel", OVER_UI, true}, {"beside it", OFF_UI, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        headless.Press(c.at);
        headless.MousePress(c.at);
        // One frame delivers both the finger and the mouse press. WasTouch must then be asked on
        // each input before PointerOverUI, which answers for the pointer last read.
        headless.RunFrames(1);
        ASSERT_TRUE(touch.WasTouch());
        ASSERT_TRUE(mouse.WasTouch());
        EXPECT_EQ(touch.PointerOverUI(), c.over);
        EXPECT_EQ(mouse.PointerOverUI(), c.over);
        headless.Release();
        headless.MouseRelease();
        // Lets both releases play out, so that the next case starts with a new press.
        headless.RunFrames(2);
    }
}

TEST_F(InputAbstractionTest, AMouseReportedAsTouchZeroServesTheTouchInput) {
    headless.SetMouseIsTouch(true);
    IDeviceInput& input = CI::Input(runtime.Services());
    headless.MousePress({640, 200});
    headless.MouseMove({640, 260});
    headless.MouseRelease();
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    for (TouchPhase phase : phases) {
        const Reading r = Step(input);
        EXPECT_TRUE(r.wasTouch);
        EXPECT_EQ(r.phase, phase) << Engine::ToString(phase);
    }
    // The last reading was the release: the movement is back to zero, not the move's 60 pixels,
    // and the position stays where the button went up.
    EXPECT_EQ(input.Delta(), (Vec3{0, 0, 0}));
    EXPECT_EQ(input.Position(), (Vec3{640, 260, 0}));
}

TEST(InputAccessTest, OneTouchInputForTheRunAndAFreshOneForTheNext) {
    TestSupport::TempFolder folder;
    {
        // The inner block ends the first runtime and its platform before the second runtime is
        // built below.
        Engine::Runtime runtime{{.dataFolder = folder.Path()}};
        Engine::Headless::HeadlessPlatform headless{runtime};
        IDeviceInput& first = CI::Input(runtime.Services());
        EXPECT_EQ(&CI::Input(runtime.Services()), &first);
        EXPECT_NE(dynamic_cast<MobileInput*>(&first), nullptr);
        Engine::Scenes::Register("Next", [](Engine::Scene&) {});
        Engine::Scenes::Load("Next");
        headless.Tap({100, 200});
        headless.RunFrames(1);
        EXPECT_EQ(&CI::Input(runtime.Services()), &first);  // a scene change keeps it
        ASSERT_TRUE(CI::Input(runtime.Services()).WasTouch());
        EXPECT_EQ(CI::Input(runtime.Services()).Position(), (Vec3{100, 200, 0}));
    }
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
    // A new runtime starts with a device input that has read nothing yet.
    EXPECT_EQ(CI::Input(runtime.Services()).Position(), (Vec3{0, 0, 0}));
}

// A pointer that is always down at one place.
class HeldPointer final : public IDeviceInput {
public:
    bool WasTouch() override { return true; }
    bool PointerOverUI() const override { return false; }
    TouchPhase Phase() const override { return TouchPhase::Stationary; }
    // Differs from the zero that an unread input gives, so a match proves the lent pointer
    // answered.
    Vec3 Position() const override { return {7, 8, 0}; }
    Vec3 Delta() const override { return {}; }
};

TEST(InputAccessTest, ADeviceInputLentBeforeTheFirstReadIsTheOneRead) {
    TestSupport::TempFolder folder;
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
    HeldPointer held;
    // Must come before the first CI::Input call, which would otherwise settle on a MobileInput as
    // in the test above. The services hand back this very object, hence the comparison of
    // addresses.
    runtime.Services().Lend<IDeviceInput>(held);
    EXPECT_EQ(&CI::Input(runtime.Services()), &held);
    EXPECT_EQ(CI::Input(runtime.Services()).Position(), (Vec3{7, 8, 0}));
}

}  // namespace
