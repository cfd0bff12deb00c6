/*
 * Drives the UI through simulated touches, mouse input and screen sizes, and checks who hears a
 * click, where rectangles land and what is handed over for drawing. Input is queued on the
 * headless platform and takes effect as frames run, so the number of frames before a check
 * matters. Layout, hit tests and draw lists are asked for directly and reflect a change at once,
 * without a frame in between. The fixture supplies the platform and a log watch, so a test that
 * provokes a warning has to announce it first. Screen coordinates start at the bottom left with y
 * growing upward.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Reference layout on the default 1080x1920 screen (scale 1): A and B side by
// side in the middle, nothing near the top.
constexpr Vec2 A_CENTRE{340, 960};
// The screen's middle is (540, 960), and MakeTwoButtons places the buttons 200 to either side. At
// 200 pixels square, A covers x 240 to 440 and B 640 to 840, both y 860 to 1060.
constexpr Vec2 B_CENTRE{740, 960};
constexpr Vec2 EMPTY{540, 1600};

// A press is announced by the button alone, from a click that reached it.
template <class B>
concept ClickRaisableFromOutside = requires(B& button) { button.Clicked.Raise(); };
// Asked through a concept, so that an inaccessible Raise gives false instead of a compile error.
// It stops the build if code outside the button becomes able to fake a press.
static_assert(!ClickRaisableFromOutside<Button>);

class UiTest : public TestSupport::EngineFixture {
protected:
    Entity& MakeCanvas(const char* name = "Canvas", int order = 0) {
        Entity& e = Scenes::Active().CreateEntity(name);
        e.Add<UiCanvas>().order = order;
        return e;
    }

    // The counter is captured by reference, so it must live for as long as the button can still be
    // clicked. The position is an offset from the parent's middle, with x to the right and y
    // upward.
    Entity& AddButton(Entity& parent, const char* name, Vec2 position, int& clicks, Vec2 size = {200, 200}) {
        Entity& e = parent.CreateChild(name);
        UiRect& rect = e.Add<UiRect>();
        rect.anchoredPosition = position;
        rect.size = size;
        e.Add<Image>();
        e.Add<Button>().Clicked.Subscribe([&clicks] { ++clicks; });
        return e;
    }

    // Two buttons, A at A_CENTRE and B at B_CENTRE.
    void MakeTwoButtons() {
        Entity& canvas = MakeCanvas();
        a = &AddButton(canvas, "A", {-200, 0}, clicksA);
        b = &AddButton(canvas, "B", {200, 0}, clicksB);
    }

    // The result points into the list passed in, so that list must outlive its use; a temporary
    // list lasts only to the end of the full expression. Null means the entity has no item of that
    // kind, which some tests check for.
    const UiDrawItem* ItemOf(const UiDrawList& items, const Entity& e, UiDrawItem::Kind kind = UiDrawItem::Kind::Image) {
        for (const UiDrawItem& item : items)
            if (item.entity == &e && item.kind == kind) return &item;
        return nullptr;
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const UiDrawItem& item : Ui::DrawList()) names.push_back(item.entity->Name());
        return names;
    }

    // Null until MakeTwoButtons runs. The entities belong to the scene; the fixture merely
    // remembers them.
    Entity* a = nullptr;
    Entity* b = nullptr;
    int clicksA = 0;
    int clicksB = 0;
};

// The tolerance of a hundredth of a pixel absorbs float rounding, for example from a canvas scale
// of 2/3.
void ExpectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

TEST_F(UiTest, AButtonClicksOnReleaseOverTheButtonItWasPressedOn) {
    MakeTwoButtons();
    const struct {
        const char* name;
        // Wandering off does not cancel a press, only the place of the release counts. The third
        // point of that case, A_CENTRE + (90, 90) = (430, 1050), is still inside A, whose corner
        // is at (440, 1060).
        std::vector<Vec2> path;  // down at the first point, up at the last
        int a, b;
    } cases[] = {
        {"press and release on A", {A_CENTRE}, 1, 0},
        {"press on A, release on B", {A_CENTRE, B_CENTRE}, 0, 0},
        {"press on B, release on A", {B_CENTRE, A_CENTRE}, 0, 0},
        {"press on A, wander off and back, release on A", {A_CENTRE, EMPTY, A_CENTRE + Vec2{90, 90}}, 1, 0},
        {"press on A, release on empty screen", {A_CENTRE, EMPTY}, 0, 0},
        {"press on empty screen, release on A", {EMPTY, A_CENTRE}, 0, 0},
    };
    for (const auto& tc : cases) {
        clicksA = clicksB = 0;
        headless.Drag(tc.path);
        // A drag takes one frame for each point and one more for the release. With three points,
        // frames 1 to 3 move the finger and frame 4 lifts it, so nothing may have fired yet at
        // this moment.
        headless.RunFrames(static_cast<int>(tc.path.size()));
        EXPECT_EQ(clicksA + clicksB, 0) << tc.name << ": nothing fires before the release";
        headless.RunFrames(1);
        EXPECT_EQ(clicksA, tc.a) << tc.name;
        EXPECT_EQ(clicksB, tc.b) << tc.name;
    }

    // A canceled touch clicks nothing; neither does the mouse's right button.
    clicksA = 0;
    headless.Press(A_CENTRE);
    // Cancelling ends the touch without a release, although the finger was still over the button
    // it had pressed.
    headless.CancelTouch();
    headless.MousePress(A_CENTRE, MouseButton::Right);
    headless.MouseRelease(MouseButton::Right);
    headless.RunFrames(3);
    EXPECT_EQ(clicksA, 0);

    // The left button clicks like a finger.
    headless.Click(B_CENTRE);
    headless.RunFrames(2);
    EXPECT_EQ(clicksB, 1);
}

TEST_F(UiTest, SeveralFingersClickTheirOwnButtons) {
    MakeTwoButtons();
    headless.Tap(A_CENTRE, 0);
    headless.Tap(B_CENTRE, 1);
    // Both fingers go down and up in the same two frames, so each press has to be remembered for
    // its own finger; a single shared one would lose a click.
    headless.RunFrames(2);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);

    // One finger rests on A while another presses B and lets go on A: that
    // second finger clicks nothing, and the first still clicks A.
    headless.Press(A_CENTRE, 0);
    headless.Drag({B_CENTRE, A_CENTRE}, 1);
    // The second finger needs three of these frames: down on B, over to A, and up. Its release
    // lands on A, where only finger 0 has pressed, so both counts stay at 1.
    headless.RunFrames(4);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    // Finger 0 has been resting on A the whole time. Its press has survived what the other finger
    // did there, and letting go raises the count from 1 to 2.
    headless.Release(0);
    headless.RunFrames(1);
    EXPECT_EQ(clicksA, 2);
}

TEST_F(UiTest, SwitchedOffOrNonInteractableButtonsNeverFire) {
    // A larger button lies behind the one under test: it hears the tap
    // exactly when the button's image no longer takes it.
    const struct {
        const char* name;
        std::function<void(Entity& button, Entity& canvas)> change;
        bool behindHears;
    } cases[] = {
        {"button entity inactive", [](Entity& e, Entity&) { e.SetActive(false); }, true},
        {"image disabled", [](Entity& e, Entity&) { e.Get<Image>()->SetEnabled(false); }, true},
        {"image not a raycast target", [](Entity& e, Entity&) { e.Get<Image>()->raycastTarget = false; }, true},
        {"scaled to nothing", [](Entity& e, Entity&) { e.GetTransform().SetLocalScale(Vec3::Zero()); }, true},
        {"being destroyed", [](Entity& e, Entity&) { e.Destroy(); }, true},
        // The image still takes the tap, and nothing behind it hears it.
        {"not interactable", [](Entity& e, Entity&) { e.Get<Button>()->interactable = false; }, false},
        {"button component disabled", [](Entity& e, Entity&) { e.Get<Button>()->SetEnabled(false); }, false},
        // Nothing of the canvas takes pointers.
        {"canvas entity inactive", [](Entity&, Entity& c) { c.SetActive(false); }, false},
        {"canvas switched off", [](Entity&, Entity& c) { c.Get<UiCanvas>()->SetEnabled(false); }, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Entity& canvas = MakeCanvas();
        int clicks = 0;
        Entity& button = AddButton(canvas, "Button", {-200, 0}, clicks);
        int behind = 0;
        // Created second, it would lie on top of the button. Moved to place 0 it is drawn first
        // and lies underneath, and at 400 pixels square it covers the whole area of the smaller
        // button.
        AddButton(canvas, "Behind", {-200, 0}, behind, {400, 400}).GetTransform().MoveAmongSiblings(0);
        // The change is made before any input arrives. In the destroyed case no frame has run
        // since the call, so the entity is not freed yet and must be passed over already.
        tc.change(button, canvas);
        headless.Tap(A_CENTRE);
        headless.RunFrames(2);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(behind, tc.behindHears ? 1 : 0);
        // Something is found under the point in two situations: the larger button shows through,
        // or the tested button's own image still blocks the spot while its click is off.
        EXPECT_EQ(Ui::ElementAt(A_CENTRE) != nullptr, tc.behindHears || tc.name == std::string("not interactable") ||
                                                          tc.name == std::string("button component disabled"));
        // The frame after Destroy frees the canvas, so the next case does not find this one's
        // buttons still lying at the same place.
        canvas.Destroy();
        headless.RunFrames(1);
    }

    // Deactivated between the press and the release: no click.
    int clicks = 0;
    Entity& button = AddButton(MakeCanvas(), "Button", {-200, 0}, clicks);
    headless.Tap(A_CENTRE);
    headless.RunFrames(1);
    // The press happened in the first frame and the release falls in the second, while the button
    // is off. Switching it on again afterwards must not deliver the click late, which is why one
    // more frame runs before the count is read.
    button.SetActive(false);
    headless.RunFrames(1);
    button.SetActive(true);
    headless.RunFrames(1);
    EXPECT_EQ(clicks, 0);
}

struct ClickLog : Component, UiClickHandler {
    std::vector<UiClick> clicks;
    bool fail = false;
    void OnUiClick(const UiClick& click) override {
        // The click is recorded before the throw, so a failing call still counts.
        clicks.push_back(click);
        if (fail) throw std::runtime_error("broken handler");
    }
};

TEST_F(UiTest, ClicksReachTheNearestHandlerAboveTheImageHit) {
    Entity& canvas = MakeCanvas();
    Entity& logo = canvas.CreateChild("Logo");  // a handler without an image of its own
    // The logo spans x 390 to 690 and the icon inside it 490 to 590. A tap at x = 660 is therefore
    // within the logo's rectangle but beside the icon, and without an image there the logo does
    // not hear it.
    logo.Add<UiRect>().size = {300, 300};
    auto& log = logo.Add<ClickLog>();
    Entity& icon = logo.CreateChild("Icon");
    icon.Add<UiRect>().size = {100, 100};
    icon.Add<Image>();
    Entity& label = icon.CreateChild("Label");
    label.Add<Text>().text = "logo";

    headless.Tap({540, 960});       // on the icon
    headless.Tap({540 + 120, 960}); // on the logo's rectangle, but no image there
    headless.Click({520, 990});
    headless.RunFrames(4);
    // Stops the test here if the count is wrong, since the lines below index into the vector. Of
    // the three inputs, the tap beside the icon is the one that leaves no entry.
    ASSERT_EQ(log.clicks.size(), 2u);
    EXPECT_EQ(log.clicks[0].pointer, 0);
    EXPECT_EQ(log.clicks[0].position, (Vec2{540, 960}));
    EXPECT_EQ(log.clicks[1].pointer, Ui::MOUSE_POINTER);

    // A handler that throws is logged; the next click is handled as usual.
    logWatch.Expect("threw: broken handler");
    // The capture reads the exact text, which names the entity holding the handler. It does not
    // replace the expectation set on logWatch, because a captured line still reaches the watch.
    LogCapture capture;
    log.fail = true;
    headless.Tap({540, 960});
    headless.RunFrames(2);
    log.fail = false;
    headless.Tap({540, 960});
    headless.RunFrames(2);
    // Two clicks from before, the one whose handler threw, and the one after it. The throw cost
    // the handler neither its subscription to clicks nor the next call.
    EXPECT_EQ(log.clicks.size(), 4u);
    EXPECT_TRUE(capture.Contains("[Ui] A click on \"Logo\" threw: broken handler"));
}

struct FramePhases : Component {
    std::int64_t lastStepFrame = 0;
    std::int64_t clickSeenInFrame = 0;
    const int* clicks = nullptr;
    void OnPhysicsStep() override { lastStepFrame = Time::FrameCount(); }
    void OnFrame() override {
        // Only the first frame in which a click is visible is kept; 0 means none has been seen
        // yet. The pointer to the counter must be set before the first frame runs.
        if (*clicks > 0 && clickSeenInFrame == 0) clickSeenInFrame = Time::FrameCount();
    }
};

TEST_F(UiTest, ClicksLandBeforeTheFixedStepsOfTheirFrame) {
    MakeTwoButtons();
    auto& phases = Scenes::Active().CreateEntity("Phases").Add<FramePhases>();
    phases.clicks = &clicksA;
    std::int64_t clickFrame = 0;
    // Starts as true so that a click that never arrives fails the check below instead of passing
    // it.
    bool stepAlreadyRan = true;
    a->Get<Button>()->Clicked.Subscribe([&] {
        clickFrame = Time::FrameCount();
        // lastStepFrame holds the number of the last frame that had a fixed step. If this frame's
        // steps had already run, it would equal the current frame number by now.
        stepAlreadyRan = phases.lastStepFrame == clickFrame;
    });
    headless.SetFrameTime(0.05f);  // at least two fixed steps every frame
    headless.RunFrames(5);
    headless.Tap(A_CENTRE);
    headless.RunFrames(2);
    // Five frames run empty, the press falls in frame 6 and the release in frame 7.
    EXPECT_EQ(clickFrame, 7);
    EXPECT_FALSE(stepAlreadyRan);
    // Shows that frame 7 did have fixed steps, so the false above means they came after the click
    // and not that there were none.
    EXPECT_EQ(phases.lastStepFrame, 7);
    EXPECT_EQ(phases.clickSeenInFrame, 7);  // the game's OnFrame sees the click in the same frame
}

TEST_F(UiTest, AMouseThatIsAlsoTouchZeroClicksOnce) {
    MakeTwoButtons();
    headless.SetMouseIsTouch(true);
    // With this setting one click arrives twice, as the mouse and as touch 0. The button has to
    // answer to one of the two only.
    headless.Click(A_CENTRE);
    headless.RunFrames(2);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(UiTest, PointerOverUiCountsScreenSpaceImagesOnly) {
    MakeTwoButtons();
    // B's image stays visible but takes no pointers, so the point over it has to count like empty
    // screen.
    b->Get<Image>()->raycastTarget = false;
    // A banner in the world whose rectangle, read as screen pixels, would
    // cover the bottom-left corner of the screen.
    Entity& banner = Scenes::Active().CreateEntity("Banner");
    auto& world = banner.Add<UiCanvas>();
    world.space = UiCanvas::Space::World;
    world.worldSize = {400, 400};
    banner.Add<Image>();
    int bannerClicks = 0;
    // The banner has everything a clickable button needs, so its silence at the end is due to its
    // canvas being in the world and not to a missing part.
    banner.Add<Button>().Clicked.Subscribe([&] { ++bannerClicks; });

    const struct {
        const char* name;
        Vec2 point;
        bool over;
    } cases[] = {
        {"a screen-space image", A_CENTRE, true},
        {"an image that is no raycast target", B_CENTRE, false},
        {"empty screen", EMPTY, false},
        {"where a world-space banner would be", {20, 20}, false},
    };
    for (const auto& tc : cases) {
        // A finger with id 3 and the mouse go down on the same point, and both kinds of pointer
        // must get the same answer as the direct lookup by position.
        headless.Press(tc.point, 3);
        headless.MousePress(tc.point);
        headless.RunFrames(1);
        EXPECT_EQ(Ui::IsPointerOver(3), tc.over) << tc.name;
        EXPECT_EQ(Ui::IsPointerOver(Ui::MOUSE_POINTER), tc.over) << tc.name << " (mouse)";
        EXPECT_EQ(Ui::ElementAt(tc.point) != nullptr, tc.over) << tc.name;
        headless.Release(3);
        headless.MouseRelease();
        // Lets both releases take effect, so that the next case starts with no pointer down.
        headless.RunFrames(1);
    }
    EXPECT_EQ(bannerClicks, 0);
    EXPECT_FALSE(Ui::IsPointerOver(4)) << "a finger that is not on the screen";
    // It follows the layout of the moment: A slid away is no longer under the finger.
    headless.Press(A_CENTRE, 3);
    headless.RunFrames(1);
    EXPECT_TRUE(Ui::IsPointerOver(3));
    // No frame runs between the move and the question, so the answer has to come from the present
    // layout and not from one remembered since the last frame. The rectangle now lies 2000 pixels
    // lower, far below the screen.
    a->GetTransform().SetLocalPosition({0, -2000, 0});
    EXPECT_FALSE(Ui::IsPointerOver(3));
    // Put back first, so that the last check can only be false because the button is inactive.
    a->GetTransform().SetLocalPosition({});
    a->SetActive(false);
    EXPECT_FALSE(Ui::IsPointerOver(3));
}

TEST_F(UiTest, CanvasesScaleSoCornersStayInTheirCorners) {
    Entity& canvas = MakeCanvas();
    auto corner = [&](const char* name, Vec2 anchor, Vec2 position) -> Entity& {
        Entity& e = canvas.CreateChild(name);
        // The expected corners rest on AnchorAt putting the pivot on the anchor point as well. The
        // top-right box has its own top-right corner 20 in from the screen's, whatever its size.
        UiRect& r = e.Add<UiRect>().AnchorAt(anchor);
        r.anchoredPosition = position;
        r.size = {200, 100};
        e.Add<Image>();
        return e;
    };
    Entity& topRight = corner("TopRight", {1, 1}, {-20, -20});
    Entity& bottomLeft = corner("BottomLeft", {0, 0}, {20, 20});
    Entity& middle = corner("Middle", {0.5f, 0.5f}, {0, 0});
    Entity& bar = canvas.CreateChild("Bar");  // across the top, 30 in from the sides
    UiRect& barRect = bar.Add<UiRect>();
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    // Where the anchors are apart, size is added to the distance between them; where they meet, it
    // is the whole extent. On the 1080 wide screen the bar is 1080 - 60 = 1020 wide, and the
    // centred pivot leaves 30 on either side. In height it hangs 150 down from the top edge.
    barRect.size = {-60, 150};

    const struct {
        Vec2i screen;
        // The scale is the smaller of width / 1080 and height / 1920, so the reference layout fits
        // both ways. For 1536x2048 these are about 1.42 and 1.07, and the height decides.
        float scale;
    } cases[] = {
        {{1080, 1920}, 1.0f},
        {{720, 1280}, 2.0f / 3.0f},
        {{1920, 1080}, 1080.0f / 1920.0f},  // landscape: the height decides
        {{1080, 2400}, 1.0f},               // a tall phone: the width decides
        {{1536, 2048}, 2048.0f / 1920.0f},  // a tablet
    };
    for (const auto& tc : cases) {
        const std::string what = std::to_string(tc.screen.x) + "x" + std::to_string(tc.screen.y);
        headless.SetScreenSize(tc.screen);
        const float s = tc.scale;
        const Vec2 screen{static_cast<float>(tc.screen.x), static_cast<float>(tc.screen.y)};
        // The canvas is asked directly first, so a wrong scale is reported as such and not just as
        // a row of displaced corners.
        EXPECT_NEAR(canvas.Get<UiCanvas>()->ScaleFor(tc.screen), s, 1e-5f) << what;

        Box2 tr = *Ui::ScreenBoundsOf(topRight);
        ExpectNear(tr.max, screen - Vec2{20, 20} * s, what + " top-right corner");
        ExpectNear(tr.Size(), Vec2{200, 100} * s, what + " top-right size");
        Box2 bl = *Ui::ScreenBoundsOf(bottomLeft);
        ExpectNear(bl.min, Vec2{20, 20} * s, what + " bottom-left corner");
        ExpectNear(Ui::ScreenBoundsOf(middle)->Center(), screen * 0.5f, what + " middle");
        Box2 top = *Ui::ScreenBoundsOf(bar);
        ExpectNear(top.min, Vec2{30 * s, screen.y - 150 * s}, what + " bar");
        ExpectNear(top.max, Vec2{screen.x - 30 * s, screen.y}, what + " bar");

        // And taps find them there.
        EXPECT_EQ(Ui::ElementAt(tr.Center()), &topRight) << what;
        EXPECT_EQ(Ui::ElementAt(bl.Center()), &bottomLeft) << what;
    }
}

TEST_F(UiTest, RectanglesFollowTheirEntitiesLocalPoseThroughTheHierarchy) {
    Entity& canvas = MakeCanvas();
    Entity& window = canvas.CreateChild("Window");
    window.Add<UiRect>().size = {600, 400};  // centred: (240..840, 760..1160)
    Entity& close = window.CreateChild("Close");
    // The box's own top-right corner is its pivot and sits on the window's corner at (840, 1160),
    // so the box covers (760..840, 1080..1160).
    UiRect& closeRect = close.Add<UiRect>().AnchorAt({1, 1});  // in the window's top-right corner
    closeRect.size = {80, 80};
    close.Add<Image>();
    UiRect& closeAsComponent = *close.Get<UiRect>();

    ExpectNear(closeAsComponent.ScreenBounds()->max, {840, 1160}, "at rest");

    // A window slides by its local position; its children come along.
    window.GetTransform().SetLocalPosition({0, 1500, 0});
    ExpectNear(closeAsComponent.ScreenBounds()->max, {840, 2660}, "slid off the top");
    window.GetTransform().SetLocalPosition({});

    // Scale turns about the pivot: the centred window shrinks toward its middle.
    window.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    // The window's corner lies (300, 200) from its middle. Halved, that is (150, 100), which puts
    // the shared corner at (690, 1060), and the close box shrinks from 80 to 40 along with its
    // parent.
    ExpectNear(closeAsComponent.ScreenBounds()->max, {540 + 150, 960 + 100}, "half size");
    ExpectNear(closeAsComponent.ScreenBounds()->Size(), {40, 40}, "half size");
    window.GetTransform().SetLocalScale(Vec3::One());

    // A quarter turn counter-clockwise takes the top-right corner to the top-left.
    window.GetTransform().SetLocalRotation(Quat::FromEuler(0, 0, 90));
    // The corners keep their numbers when turned: index 2 is the top-right of the unturned box
    // wherever it ends up. A quarter turn takes the offset (300, 200) to (-200, 300), so this
    // corner lands at (340, 1260).
    std::array<Vec2, 4> corners = *closeAsComponent.ScreenCorners();
    ExpectNear(corners[2], {540 - 200, 960 + 300}, "turned: the close box's top-right, its pivot");
    // The box now extends right and down from its pivot, over (340..420, 1180..1260), and the
    // point (360, 1240) is inside. Hit tests have to use the turned shape, because the old place
    // in the next line must be empty.
    EXPECT_EQ(Ui::ElementAt({540 - 200 + 20, 960 + 300 - 20}), &close);
    EXPECT_EQ(Ui::ElementAt({840 - 20, 1160 - 20}), nullptr);

    // The anchored position and the local position add up.
    window.GetTransform().SetLocalRotation(Quat::Identity());
    closeRect.anchoredPosition = {-10, -10};
    close.GetTransform().SetLocalPosition({-5, 0, 0});
    // From the corner at (840, 1160), the anchored position takes off 10 each way and the local
    // position another 5 in x, which gives (825, 1150).
    ExpectNear(closeAsComponent.ScreenBounds()->max, {825, 1150}, "both offsets");
}

TEST_F(UiTest, FillAmountIsReflectedInTheDrawItem) {
    Entity& canvas = MakeCanvas();
    Entity& bar = canvas.CreateChild("Bar");
    bar.Add<UiRect>().size = {400, 100};  // (340..740, 910..1010)
    Image& image = bar.Add<Image>();

    const struct {
        FillDirection direction;
        bool fromEnd;
        float amount;
        Box2 shown;
        Box2 uv;
    } cases[] = {
        {FillDirection::Horizontal, false, 0.25f, {{340, 910}, {440, 1010}}, {{0, 0}, {0.25f, 1}}},
        {FillDirection::Horizontal, true, 0.25f, {{640, 910}, {740, 1010}}, {{0.75f, 0}, {1, 1}}},
        {FillDirection::Vertical, false, 0.6f, {{340, 910}, {740, 970}}, {{0, 0}, {1, 0.6f}}},
        {FillDirection::Vertical, true, 0.6f, {{340, 950}, {740, 1010}}, {{0, 0.4f}, {1, 1}}},
        {FillDirection::Horizontal, false, 1.7f, {{340, 910}, {740, 1010}}, {{0, 0}, {1, 1}}},  // clamped to 1
        {FillDirection::Horizontal, false, -3.0f, {{340, 910}, {340, 1010}}, {{0, 0}, {0, 1}}},  // clamped to 0
    };
    for (const auto& tc : cases) {
        const std::string what = std::to_string(tc.amount) + (tc.fromEnd ? " from the end" : "");
        image.fillDirection = tc.direction;
        image.fillFromEnd = tc.fromEnd;
        image.SetFillAmount(tc.amount);
        UiDrawList items = Ui::DrawList();
        const UiDrawItem* item = ItemOf(items, bar);
        ASSERT_NE(item, nullptr);
        // An amount outside 0 to 1 is limited before it reaches the draw item, so 1.7 draws like 1
        // and -3 like 0.
        EXPECT_FLOAT_EQ(item->fillAmount, Clamp01(tc.amount)) << what;
        ExpectNear(item->corners[0], {340, 910}, what + ": the whole rectangle stays the rectangle");
        ExpectNear(item->corners[2], {740, 1010}, what);
        // Visible cuts the quad and its uv by the same share, so the picture is cropped and not
        // squeezed. A quarter filled from the end of the 400 wide bar shows x 640 to 740 with u
        // from 0.75 to 1.
        UiQuad shown = item->Visible();
        ExpectNear(shown.corners[0], tc.shown.min, what + ": shown part");
        ExpectNear(shown.corners[2], tc.shown.max, what + ": shown part");
        ExpectNear(shown.uv.min, tc.uv.min, what + ": uv");
        ExpectNear(shown.uv.max, tc.uv.max, what + ": uv");
    }
    // Taps hit the whole rectangle, filled or not.
    EXPECT_EQ(Ui::ElementAt({700, 960}), &bar);
}

TEST_F(UiTest, AFillTweenDrainsABarAndDiesWithIt) {
    Entity& bar = MakeCanvas().CreateChild("Bar");
    bar.Add<UiRect>();
    Image& image = bar.Add<Image>();
    image.SetFillAmount(0.8f);
    Tween drain = Tweens::FillTo(image, 0.0f, 1.0f).Easing(Ease::Linear);
    headless.SetFrameTime(0.25f);
    headless.RunFrames(2);
    // Two frames of 0.25 s are half of the one-second tween, which takes the linear fall from 0.8
    // to 0 down to 0.4.
    EXPECT_NEAR(image.FillAmount(), 0.4f, 1e-4f);
    EXPECT_NEAR(ItemOf(Ui::DrawList(), bar)->fillAmount, 0.4f, 1e-4f);
    bar.Destroy();
    headless.RunFrames(2);  // freed at the end of the first, noticed by the next advance
    // The tween still had half a second to go, so it ended because its image was gone. It has to
    // notice that before writing to the image again.
    EXPECT_FALSE(drain.IsAlive());
}

TEST_F(UiTest, DrawOrderIsHierarchyOrderWithinACanvasAndCanvasesByOrder) {
    Entity& front = MakeCanvas("Front", 5);
    Entity& back = MakeCanvas("Back", -1);
    Entity& late = MakeCanvas("Late", 5);  // same order as Front, created later: on top of it
    auto element = [](Entity& parent, const char* name) -> Entity& {
        Entity& e = parent.CreateChild(name);
        e.Add<UiRect>();
        e.Add<Image>();
        return e;
    };
    Entity& panel = element(front, "Panel");
    element(panel, "Icon");
    Entity& label = panel.CreateChild("Label");
    label.Add<Text>().text = "Hi";
    element(front, "Sibling");
    element(back, "Background");
    element(late, "Toast");
    Entity& world = Scenes::Active().CreateEntity("Banner");
    world.Add<UiCanvas>().space = UiCanvas::Space::World;
    world.Add<Image>();
    Entity& hidden = element(front, "Hidden");
    hidden.SetActive(false);
    element(front, "Disabled").Get<Image>()->SetEnabled(false);

    // The world canvas comes before the screen canvases although it was created last. Then follows
    // Back with order -1, then Front with each parent before its children and a whole branch
    // before the next sibling, then Late. Hidden and Disabled yield no item, and the canvas
    // entities without an image have none either.
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"Banner", "Background", "Panel", "Icon", "Label", "Sibling", "Toast"}));

    // Moving a sibling first draws it first; it now lies under the panel.
    front.FindChild("Sibling")->GetTransform().MoveAmongSiblings(0);
    panel.SetActive(false);
    // An order of -5 puts Late below Back's -1, so Toast now precedes Background. Panel's children
    // are missing with it, since an inactive entity takes its whole branch out of the list.
    late.Get<UiCanvas>()->order = -5;
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Banner", "Toast", "Background", "Sibling"}));
}

TEST_F(UiTest, TheTopmostImageTakesTheTap) {
    Entity& canvas = MakeCanvas();
    int under = 0, over = 0;
    Entity& first = AddButton(canvas, "Under", {-200, 0}, under);
    AddButton(canvas, "Over", {-200, 0}, over);
    headless.Tap(A_CENTRE);
    headless.RunFrames(2);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // With two siblings, place 1 is the last one. Under is now drawn on top and takes the tap that
    // Over got before.
    first.GetTransform().MoveAmongSiblings(1);
    headless.Tap(A_CENTRE);
    headless.RunFrames(2);
    EXPECT_EQ(under, 1);

    // A canvas of a higher order lies over every lower one.
    int popup = 0;
    AddButton(MakeCanvas("Popup", 1), "Popup", {-200, 0}, popup, {50, 50});
    // Over is on top within its own canvas again. Its count staying at 1 proves that the popup
    // keeps the tap to itself, even though it covers only 50 by 50 pixels of the button below.
    first.GetTransform().MoveAmongSiblings(0);
    headless.Tap(A_CENTRE);
    headless.RunFrames(2);
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(UiTest, WorldCanvasesDrawInTheWorld) {
    Entity& holder = Scenes::Active().CreateEntity("Tile");
    holder.GetTransform().SetLocalPosition({1, 2, 3});
    Entity& banner = holder.CreateChild("Banner");
    auto& canvas = banner.Add<UiCanvas>();
    canvas.space = UiCanvas::Space::World;
    canvas.worldSize = {100, 50};
    // 100 by 50 pixels at 0.01 make a banner of 1 by 0.5 world units, centred on its entity. With
    // the holder at (1, 2, 3) it spans x 0.5 to 1.5 and y 1.75 to 2.25.
    canvas.worldUnitsPerPixel = 0.01f;
    Entity& icon = banner.CreateChild("Icon");
    UiRect& iconRect = icon.Add<UiRect>().AnchorAt({0, 0});  // the banner's bottom-left quarter
    iconRect.size = {50, 25};
    icon.Add<Image>();

    std::array<Vec3, 4> corners = *iconRect.WorldCorners();
    // The icon takes the lower left 50 by 25 pixels of the banner, which is x 0.5 to 1.0 and y
    // 1.75 to 2.0 in the world. Corner 0 is the bottom left and corner 2 the top right.
    EXPECT_NEAR(corners[0].x, 0.5f, 1e-5f);
    EXPECT_NEAR(corners[0].y, 1.75f, 1e-5f);
    EXPECT_NEAR(corners[2].x, 1.0f, 1e-5f);
    EXPECT_NEAR(corners[2].y, 2.0f, 1e-5f);
    EXPECT_NEAR(corners[2].z, 3.0f, 1e-5f);
    // A world rectangle has no fixed place on the screen, so the answer is empty and must be
    // checked before it is used.
    EXPECT_FALSE(iconRect.ScreenBounds().has_value());

    UiDrawList items = Ui::DrawList();
    const UiDrawItem* item = ItemOf(items, icon);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->space, UiSpace::World);
    // In a world item the corners are canvas pixels, not world units; whoever draws it must pass
    // them through toWorld.
    const Vec3 topRight = item->toWorld.TransformPoint({item->corners[2].x, item->corners[2].y, 0});
    EXPECT_NEAR(topRight.x, 1.0f, 1e-5f);
    EXPECT_NEAR(topRight.y, 2.0f, 1e-5f);

    // Facing the other way (yawed half a turn), its right is the world's left.
    holder.GetTransform().SetLocalRotation(Quat::FromEuler(0, 180, 0));
    // The icon's left edge was 0.5 to the left of the banner's middle at x = 1. After half a turn
    // it is 0.5 to the right, at 1.5.
    EXPECT_NEAR(iconRect.WorldCorners()->at(0).x, 1.5f, 1e-5f);
}

TEST_F(UiTest, TextItemsCarryTheirFontAndScaledSize) {
    headless.SetScreenSize({720, 1280});
    Entity& canvas = MakeCanvas();
    Entity& label = canvas.CreateChild("Turns");
    label.Add<UiRect>().size = {300, 60};
    Text& text = label.Add<Text>();
    text.text = "Ход: 12";
    text.font = "Fonts/Main";
    text.size = 48;
    text.alignment = {HorizontalAlign::Left, VerticalAlign::Top};
    // Unequal scales in x and y show which one the text follows: its size grows with the height,
    // so 1.5 applies and not 1.
    label.GetTransform().SetLocalScale({1, 1.5f, 1});

    UiDrawList items = Ui::DrawList();
    const UiDrawItem* item = ItemOf(items, label, UiDrawItem::Kind::Text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, "Ход: 12");
    EXPECT_EQ(item->font, "Fonts/Main");
    // 48 times the entity's 1.5 times the canvas scale 720 / 1080 comes to 48 again, now in screen
    // pixels. The size stored in the component is not changed by either factor.
    EXPECT_NEAR(item->textSize, 48 * 1.5f * 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(item->alignment, (TextAlignment{HorizontalAlign::Left, VerticalAlign::Top}));
    EXPECT_EQ(item->color, Color::Black());

    // Headless measures from the characters: seven code points, one line.
    EXPECT_EQ(text.Measure(), (Vec2{7 * 24.0f, 48 * 1.2f}));
    // The widest line counts, 3 code points of 5 each, and letters outside ASCII count once
    // although they take two bytes. The closing newline opens a third, empty line, so the height
    // is 3 times 12.
    EXPECT_EQ(ApproximateTextSize(10, "ab\nЖЖЖ\n"), (Vec2{15, 36}));
    // Empty text measures nothing at all, not the height of one empty line.
    EXPECT_EQ(ApproximateTextSize(10, ""), Vec2{});

    text.SetEnabled(false);
    EXPECT_EQ(ItemOf(Ui::DrawList(), label, UiDrawItem::Kind::Text), nullptr);
}

TEST_F(UiTest, ATextTooLargeForItsRectangleIsDrawnAsLargeAsFits) {
    headless.SetScreenSize({1080, 1920});
    Entity& canvas = MakeCanvas();
    Entity& label = canvas.CreateChild("Title");
    UiRect& rect = label.Add<UiRect>();
    Text& text = label.Add<Text>();
    text.size = 40;
    // Headless: each code point half the size wide, lines 1.2 sizes high.
    // The viewer's text scale grows every text only as far as its box allows.
    const struct {
        const char* text;
        Vec2 box;
        float scale;
        // The drawn size starts as 40 times the viewer's scale and is cut only if the text would
        // then overrun a box that has a size. The cut size comes from the tighter side with a
        // further factor of 0.97: Victory! at scale 2 would be 96 high in a box of 90, which gives
        // 40 * 90 / 48 * 0.97 = 72.75.
        float drawn;
    } cases[] = {
        {"Victory!", {400, 60}, 1, 40},                             // 160 x 48: fits as it is
        {"Поражение", {120, 60}, 1, 40 * 120.0f / 180.0f * 0.97f},  // too wide
        {"two\nlines", {400, 60}, 1, 40 * 60.0f / 96.0f * 0.97f},  // too tall
        {"", {10, 10}, 1, 40},
        {"sized to nothing", {0, 0}, 1, 40},  // no box to fit: as it is
        {"Victory!", {400, 60}, 1.25f, 50},   // 200 x 60: just fits, grown
        {"Victory!", {400, 90}, 2, 40 * 90.0f / 48.0f * 0.97f},  // 320 x 96: as tall as fits
        {"Поражение", {120, 60}, 1.25f, 40 * 120.0f / 180.0f * 0.97f},  // already shrunk: no larger
        {"sized to nothing", {0, 0}, 1.25f, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.scale));
        text.text = c.text;
        rect.size = c.box;
        // The setting is not tied to this label and stays until it is set again, so each case sets
        // its own. The last case leaves 1.25, the value the refusal check after the loop relies
        // on.
        Ui::SetTextScale(c.scale);
        const UiDrawList items = Ui::DrawList();
        const UiDrawItem* item = ItemOf(items, label, UiDrawItem::Kind::Text);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->textSize, c.drawn, 1e-3f);
        EXPECT_EQ(text.size, 40) << "the text's own size is kept";
    }
    logWatch.Expect("[Ui] Refused text scale");
    LogCapture log;
    Ui::SetTextScale(0);
    EXPECT_EQ(Ui::TextScale(), 1.25f) << "a scale of nothing is refused";
    EXPECT_TRUE(log.Contains("[Ui] Refused text scale"));
}

TEST_F(UiTest, SpritesAreMadeOnFirstUseAndReachTheDrawItems) {
    int made = 0;
    // Registering only stores the function. It counts its runs, so the test can tell making a
    // sprite from merely knowing its name.
    Sprites::Register("Icons/Star", [&made] {
        ++made;
        Sprite s = Sprite::Filled("ignored", 4, 2, Color::Hex(0xFFCC00));
        s.borders = {1, 0, 1, 0};
        return s;
    });
    Sprites::Register("Broken", [] () -> Sprite { throw std::runtime_error("no paint"); });
    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes and has none. That cannot be known when the
    // function is registered, so it shows up only as a log line on first use.
    Sprites::Register("Malformed", [] { return Sprite{"Malformed", 2, 2, {}, {}}; });
    EXPECT_EQ(made, 0);
    // Mistakes that are visible at the call, such as a name already taken, throw right there and
    // do not wait for the first drawing.
    EXPECT_THROW(Sprites::Register("Icons/Star", [] { return Sprite{}; }), std::invalid_argument);
    EXPECT_THROW(Sprites::Add(Sprite::Filled("", 1, 1, Color::White())), std::invalid_argument);
    Sprite badBorders = Sprite::Filled("Wide", 4, 4, Color::White());
    // The two borders add up to 5 on a picture only 4 wide, so they would overlap.
    badBorders.borders = {3, 0, 2, 0};
    EXPECT_THROW(Sprites::Add(badBorders), std::invalid_argument);

    Entity& canvas = MakeCanvas();
    auto image = [&](const char* name, const char* sprite) -> Entity& {
        Entity& e = canvas.CreateChild(name);
        e.Add<UiRect>();
        e.Add<Image>().sprite = sprite;
        return e;
    };
    Entity& star = image("Star", "Icons/Star");
    Entity& star2 = image("Star2", "Icons/Star");
    Entity& typo = image("Typo", "Icons/Stra");
    Entity& plain = image("Plain", "");
    Entity& broken = image("Broken", "Broken");
    image("Malformed", "Malformed");

    for (const char* line : {"There is no sprite", "Making sprite \"Broken\" failed", "is malformed"}) logWatch.Expect(line);
    LogCapture capture;
    UiDrawList items = Ui::DrawList();
    // The items checked below come from this second list. The sprite was not made again for it,
    // and the failed ones were not tried or reported a second time.
    items = Ui::DrawList();  // a second frame warns no more
    EXPECT_EQ(made, 1);
    const UiDrawItem* starItem = ItemOf(items, star);
    ASSERT_NE(starItem->sprite, nullptr);
    // Two images of the same name share one made sprite, so the pointers are equal. It carries the
    // name it was registered under, not the one its function gave it.
    EXPECT_EQ(starItem->sprite, ItemOf(items, star2)->sprite);
    EXPECT_EQ(starItem->sprite->name, "Icons/Star");
    EXPECT_EQ(starItem->sprite->borders, (SpriteBorders{1, 0, 1, 0}));
    EXPECT_EQ(starItem->sprite->PixelAt(3, 1), Color::Hex(0xFFCC00));
    // An image whose sprite cannot be had still yields its draw item, with a null sprite, and
    // drawing code has to allow for that.
    EXPECT_EQ(ItemOf(items, typo)->sprite, nullptr);
    EXPECT_EQ(ItemOf(items, plain)->sprite, nullptr);
    EXPECT_EQ(ItemOf(items, broken)->sprite, nullptr);
    // The whole log is compared, so this also proves that an image with an empty sprite name is no
    // mistake and causes no warning. The lines come in the order in which the images are drawn.
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                   "[Ui] There is no sprite \"Icons/Stra\" (on \"Typo\")",
                                   "[Sprites] Making sprite \"Broken\" failed: no paint",
                                   "[Sprites] Sprite \"Malformed\" is malformed: 0 pixel bytes instead of 16",
                               }));
}

TEST_F(UiTest, MakeAllPaintsEachSpriteAheadOnceAndLeavesFailuresAlone) {
    std::map<std::string, int> runs;
    auto counted = [&runs](std::string name) {
        // The name is copied into the returned function, which is called long after this helper
        // has returned; only the tally is held by reference.
        return [&runs, name] {
            // Counted before the throw, so a failed attempt shows up in the tally as well.
            ++runs[name];
            if (name == "Broken") throw std::runtime_error("no paint");
            return Sprite::Filled(name, 2, 2, Color::White());
        };
    };
    for (const char* name : {"Early", "Late", "Broken"}) Sprites::Register(name, counted(name));
    Sprites::Add(Sprite::Filled("Given", 1, 1, Color::White()));
    // Looking the sprite up already makes it, which leaves MakeAll nothing to do for Early.
    ASSERT_NE(Sprites::Find("Early"), nullptr);
    EXPECT_TRUE(Runtime::Current().Sprites().IsMade("Given"));
    EXPECT_FALSE(Runtime::Current().Sprites().IsMade("Late"));

    logWatch.Expect("[Sprites] Making sprite \"Broken\" failed");
    LogCapture capture;
    // The result counts sprites that were made: Early and Given existed before, and Broken was
    // tried but failed.
    EXPECT_EQ(Sprites::MakeAll(), 1u) << "only Late was left to make";
    // The failure is remembered. A second pass neither retries Broken nor logs it again, as its
    // single run and the single captured line confirm.
    EXPECT_EQ(Sprites::MakeAll(), 0u);
    EXPECT_EQ(runs, (std::map<std::string, int>{{"Broken", 1}, {"Early", 1}, {"Late", 1}}));
    EXPECT_TRUE(Runtime::Current().Sprites().IsMade("Late"));
    EXPECT_FALSE(Runtime::Current().Sprites().IsMade("Broken"));
    EXPECT_FALSE(Runtime::Current().Sprites().IsMade("Unknown"));
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"[Sprites] Making sprite \"Broken\" failed: no paint"}));
}

}  // namespace
