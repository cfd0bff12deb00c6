/*
 * Builds screens from UiKit parts in a headless engine and checks where they land in screen
 * pixels, which button a tap reaches, and how a press animates before its action runs. Layout
 * tests run once for each screen shape in SCREENS and multiply reference-pixel sizes by that
 * screen's scale, with y growing upward. Input tests send taps and then step frames to let them
 * take effect. Press tests count frames of a fixed length on the game clock or the unscaled one.
 * The click sound belongs to a runtime's services, so a test that counts sounds installs its own
 * callback before pressing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Scenes/ButtonPress.h"
#include "Scenes/UiKit.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/support/EngineFixture.h"
#include "engine/support/MathExpect.h"
#include "engine/support/TempFolder.h"

namespace Kit = Orvik::Scenes::UiKit;
namespace Sprites = Orvik::Scenes::Sprites;
using Engine::Box2;
using Engine::Entity;
using Engine::Vec2;
using Engine::Vec3;
using Orvik::Scenes::ButtonPress;
using Orvik::Scenes::Art::UiStyle;

namespace {

// Tolerance in screen pixels, the same at every scale, to absorb float rounding.
constexpr float EPS = 0.05f;

// Uses EXPECT because googletest's ASSERT macros need a function returning void. An entity without
// bounds fails the test by name, and the caller carries on with a default box.
Box2 BoundsOf(const Entity& e) {
    auto box = Engine::Ui::ScreenBoundsOf(e);
    EXPECT_TRUE(box.has_value()) << e.Name();
    return box.value_or(Box2{});
}

void ExpectBox(const Box2& got, const Box2& want, const std::string& what) {
    EXPECT_NEAR(got.min.x, want.min.x, EPS) << what;
    EXPECT_NEAR(got.min.y, want.min.y, EPS) << what;
    EXPECT_NEAR(got.max.x, want.max.x, EPS) << what;
    EXPECT_NEAR(got.max.y, want.max.y, EPS) << what;
}

// Edges that touch count as inside, and so does an overshoot of up to EPS.
bool Inside(const Box2& inner, const Box2& outer) {
    return inner.min.x >= outer.min.x - EPS && inner.min.y >= outer.min.y - EPS && inner.max.x <= outer.max.x + EPS &&
           inner.max.y <= outer.max.y + EPS;
}

// Screens of other shapes than the reference: the canvas scales by the
// smaller ratio and the spare room goes to the longer side.
struct ScreenCase {
    const char* name;
    Engine::Vec2i pixels;
    float scale;  // screen pixels per reference pixel
};
// The scale is the smaller of width / 1080 and height / 1920. The tall phone gives 1.333 and
// 1.667, so 1.333 wins and the canvas is 1080 by 2400 reference pixels. The tablet gives 1.422 and
// 1.067, so 1.067 wins and the canvas is 1440 by 1920.
const ScreenCase SCREENS[] = {
    {"reference phone", {1080, 1920}, 1.0f},
    {"tall phone", {1440, 3200}, 1440.0f / 1080.0f},
    {"tablet", {1536, 2048}, 2048.0f / 1920.0f},
};

class UiKitLayoutTest : public TestSupport::EngineFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The screen size is set before a test makes its canvas, so measured bounds and the expected
    // values from S(), W() and H() refer to the same screen.
    void SetUp() override { headless.SetScreenSize(GetParam().pixels); }
    float S() const { return GetParam().scale; }
    float W() const { return static_cast<float>(GetParam().pixels.x); }
    float H() const { return static_cast<float>(GetParam().pixels.y); }
    // Calls MakeScreenCanvas afresh each time, so a test that puts several things on one canvas
    // keeps the returned reference.
    Entity& Canvas() { return Kit::MakeScreenCanvas(Engine::Scenes::Active(), "Canvas"); }
};

TEST_P(UiKitLayoutTest, BarsHugTheEdgesInsideTheSafeMargin) {
    Entity& safe = Kit::MakeArea(Canvas(), "Safe");
    Entity& top = Kit::MakeTopBar(safe, "Top", 300);
    Entity& bottom = Kit::MakeBottomBar(safe, "Bottom", 200);
    const float m = Kit::SAFE_MARGIN * S();
    ExpectBox(BoundsOf(safe), {{m, m}, {W() - m, H() - m}}, "safe area");
    ExpectBox(BoundsOf(top), {{m, H() - m - 300 * S()}, {W() - m, H() - m}}, "top bar");
    ExpectBox(BoundsOf(bottom), {{m, m}, {W() - m, m + 200 * S()}}, "bottom bar");

    // Something placed in a corner of a bar stays in that corner of the screen.
    Kit::IconButton pause = Kit::MakeIconButton(top, "Pause", Sprites::ICON_PAUSE, Kit::ButtonColor::Secondary, 150);
    // The anchor {0, 1} picks the bar's top left corner, and the offset runs from there to the
    // same corner of the button. With a 150 box, {20, -30} spans 20 to 170 from the left and 30 to
    // 180 below the top.
    Kit::Place(*pause.entity, {0, 1}, {20, -30}, {150, 150});
    ExpectBox(BoundsOf(*pause.entity), {{m + 20 * S(), H() - m - 180 * S()}, {m + 170 * S(), H() - m - 30 * S()}},
              "corner button");
}

TEST_P(UiKitLayoutTest, AWindowSitsInTheMiddleWithItsTitleOnTheTopEdgeAndItsContentInside) {
    Kit::Window window = Kit::MakeWindow(Canvas(), "Pause", {860, 960}, "Pause");
    const Box2 panel = BoundsOf(*window.wrapper);
    ExpectBox(panel, {{W() / 2 - 430 * S(), H() / 2 - 480 * S()}, {W() / 2 + 430 * S(), H() / 2 + 480 * S()}}, "panel");
    EXPECT_EQ(window.wrapper->Name(), "Pause");
    EXPECT_EQ(window.background->sprite, Sprites::WINDOW_PANEL);

    // Stops here on null, since the lines below dereference the plaque. A window with an empty
    // title has neither plaque nor title, as the next test checks.
    ASSERT_NE(window.titlePlaque, nullptr);
    const Box2 plaque = BoundsOf(*window.titlePlaque);
    EXPECT_NEAR(plaque.Center().x, panel.Center().x, EPS);
    EXPECT_LT(plaque.max.y, panel.max.y);  // on the frame's top bar
    EXPECT_GT(plaque.max.y, panel.max.y - 40 * S());
    EXPECT_TRUE(Inside(BoundsOf(window.title->GetEntity()), plaque));
    EXPECT_EQ(window.title->text, "Pause");

    // The content keeps clear of the frame on every side and of the plaque above.
    const Box2 content = BoundsOf(*window.content);
    const float pad = UiStyle::WINDOW_PADDING * S();
    // The top edge is compared with itself, so this call checks only the other three sides. The
    // two lines after it hold the top to a gap of less than 20 reference pixels below the plaque.
    ExpectBox(content, {{panel.min.x + pad, panel.min.y + pad}, {panel.max.x - pad, content.max.y}}, "content");
    EXPECT_LT(content.max.y, plaque.min.y);
    EXPECT_GT(content.max.y, plaque.min.y - 20 * S());

    // Sliding the window moves everything in it.
    window.wrapper->GetTransform().SetLocalPosition({0, -1500, 0});
    // Local positions are in reference pixels, so on the tall phone the 1500 step moves the
    // content 2000 screen pixels. The sum works because the window rests at local y 0.
    EXPECT_NEAR(BoundsOf(*window.content).min.y, content.min.y - 1500 * S(), EPS);
}

TEST_P(UiKitLayoutTest, AnUntitledWindowGivesItsContentTheWholeParchment) {
    Kit::Window window = Kit::MakeWindow(Canvas(), "Credits", {800, 800}, "");
    EXPECT_EQ(window.titlePlaque, nullptr);
    EXPECT_EQ(window.title, nullptr);
    const Box2 panel = BoundsOf(*window.wrapper);
    const float pad = UiStyle::WINDOW_PADDING * S();
    // With no plaque to clear, the top gets the same padding as the other sides.
    ExpectBox(BoundsOf(*window.content),
              {{panel.min.x + pad, panel.min.y + pad}, {panel.max.x - pad, panel.max.y - pad}}, "content");
}

TEST_P(UiKitLayoutTest, ButtonsCarryTheirPicturesOnTheirFace) {
    Entity& canvas = Canvas();
    Kit::IconButton round = Kit::MakeIconButton(canvas, "Restart", Sprites::ICON_RESTART, Kit::ButtonColor::Primary);
    const Box2 face = BoundsOf(*round.entity);
    const Box2 icon = BoundsOf(round.icon->GetEntity());
    EXPECT_NEAR(face.Width(), UiStyle::BUTTON_SIZE * S(), EPS);
    EXPECT_NEAR(icon.Center().x, face.Center().x, EPS);
    EXPECT_GT(icon.Center().y, face.Center().y);  // lifted onto the face, off the lip
    EXPECT_TRUE(Inside(icon, face));
    EXPECT_EQ(round.background->sprite, Sprites::BUTTON_ROUND_PRIMARY);
    EXPECT_EQ(round.icon->sprite, Sprites::ICON_RESTART);
    // The picture takes no raycasts, so a tap on it goes to the button underneath.
    EXPECT_FALSE(round.icon->raycastTarget);

    Kit::TextButton text = Kit::MakeTextButton(canvas, "Continue", "Continue", Kit::ButtonColor::Secondary, {480, 150});
    // Anchored to the middle of the bottom edge, the plate's lower side sits 300 reference pixels
    // up, which is 320 screen pixels on the tablet.
    Kit::Place(*text.entity, {0.5f, 0}, {0, 300}, {480, 150});
    const Box2 plate = BoundsOf(*text.entity);
    EXPECT_NEAR(plate.min.y, 300 * S(), EPS);
    EXPECT_TRUE(Inside(BoundsOf(text.label->GetEntity()), plate));
    EXPECT_EQ(text.background->sprite, Sprites::BUTTON_RECT_SECONDARY);
    EXPECT_EQ(text.label->color, UiStyle::TEXT_ON_BUTTON);
}

TEST_P(UiKitLayoutTest, ABarsFillCoversItsFrameAndStarsLineUpEvenly) {
    Entity& canvas = Canvas();
    Kit::Bar bar = Kit::MakeBar(canvas, "HighBar", {300, 56}, UiStyle::GOLD);
    // The fill matches the frame's bounds while its amount is 1, the value a new bar starts with.
    ExpectBox(BoundsOf(bar.fill->GetEntity()), BoundsOf(*bar.entity), "fill");
    EXPECT_EQ(bar.fill->color, UiStyle::GOLD);
    EXPECT_EQ(bar.fill->fillDirection, Engine::FillDirection::Horizontal);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 1.0f);

    // Three stars with centres 150 apart, the middle one on the screen's centre line and higher
    // than its equal neighbours.
    Kit::StarRow row = Kit::MakeStarRow(canvas, "Stars", 3, 120, 150, true);
    ASSERT_EQ(row.stars.size(), 3u);
    const Box2 left = BoundsOf(*row.stars[0]), middle = BoundsOf(*row.stars[1]), right = BoundsOf(*row.stars[2]);
    EXPECT_NEAR(middle.Center().x, W() / 2, EPS);
    EXPECT_NEAR(middle.Center().x - left.Center().x, 150 * S(), EPS);
    EXPECT_NEAR(right.Center().x - middle.Center().x, 150 * S(), EPS);
    EXPECT_GT(middle.Center().y, left.Center().y);
    EXPECT_NEAR(left.Center().y, right.Center().y, EPS);
    // Each gold star sits in its socket, which stays when the star is hidden.
    ExpectBox(left, BoundsOf(*row.sockets[0]), "star in its socket");
    EXPECT_EQ(row.images[0]->sprite, Sprites::STAR_FULL);
}

// Googletest allows only letters, digits and underscores in these names, so "tall phone" becomes
// "tall_phone".
INSTANTIATE_TEST_SUITE_P(Screens, UiKitLayoutTest, ::testing::ValuesIn(SCREENS), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

class UiKitTest : public TestSupport::EngineFixture {
protected:
    Entity& Canvas() { return Kit::MakeScreenCanvas(Engine::Scenes::Active(), "Canvas"); }
};

TEST_F(UiKitTest, AButtonAnswersToItsNameAndToATapOnItsIcon) {
    Entity& canvas = Canvas();
    Kit::Window window = Kit::MakeWindow(canvas, "Window", {800, 900}, "Pause");
    Kit::IconButton home =
        Kit::MakeIconButton(*window.content, "Home", Sprites::ICON_HOME, Kit::ButtonColor::Secondary);
    Kit::TextButton resume = Kit::MakeTextButton(*window.content, "Continue", "Continue", Kit::ButtonColor::Primary);
    // Moves this button near the top of the content, apart from the home button, which keeps its
    // default place.
    Kit::Place(*resume.entity, {0.5f, 1}, {0, -100}, {480, 150});
    EXPECT_EQ(canvas.FindChild("Window/Content/Home"), home.entity);
    EXPECT_EQ(canvas.FindChild("Window/Content/Continue"), resume.entity);

    int homeClicks = 0, resumeClicks = 0;
    home.button->Clicked.Subscribe([&] { ++homeClicks; });
    resume.button->Clicked.Subscribe([&] { ++resumeClicks; });
    // The taps aim at the icon and the label, not the button's own box, to show that neither
    // swallows the tap. A tap takes two frames, press and release, so four frames cover both.
    headless.Tap(BoundsOf(home.icon->GetEntity()).Center());
    headless.Tap(BoundsOf(resume.label->GetEntity()).Center());
    headless.RunFrames(4);
    EXPECT_EQ(homeClicks, 1);
    EXPECT_EQ(resumeClicks, 1);
}

// How a menu uses the kit: built by a scene, its button pressed by a tap,
// the press playing on unscaled time in a frozen game, then the action.
TEST_F(UiKitTest, AMenuBuiltByASceneActsOnATapAfterItsPress) {
    int clicks = 0, acted = 0;
    Kit::SetClickSound(runtime.Services(), [&clicks] { ++clicks; });
    Engine::Scenes::Register("Menu", [&acted](Engine::Scene& scene) {
        Entity& canvas = Kit::MakeScreenCanvas(scene, "Canvas");
        Kit::Window window = Kit::MakeWindow(canvas, "Pause", {800, 900}, "Pause");
        Kit::TextButton resume = Kit::MakeTextButton(*window.content, "Continue", "Continue", Kit::ButtonColor::Primary);
        Entity* button = resume.entity;
        // The click starts the press, and the press runs the action when it ends. The entity
        // pointer is captured by value because resume is local to the builder and gone by the time
        // of the tap.
        resume.button->Clicked.Subscribe(
            [button, &acted] { Kit::Press(*button, ButtonPress::Clock::Unscaled, [&acted] { ++acted; }); });
    });
    Engine::Scenes::Load("Menu");
    headless.RunFrames(1);
    // Frozen only after the scene has loaded. On Clock::Game the press below would be held and
    // acted would stay 0.
    Engine::Time::SetScale(0);
    Entity* button = Engine::Scenes::Active().Find("Canvas/Pause/Content/Continue");
    ASSERT_NE(button, nullptr);
    headless.Tap(BoundsOf(*button).Center());
    headless.RunFrames(2);  // press, release: the click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(acted, 0);
    EXPECT_LT(button->GetTransform().LocalScale().x, 1.0f);
    headless.RunFrames(6);
    EXPECT_EQ(acted, 1);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UiKitTest, ABackdropKeepsTapsFromWhatLiesBehindIt) {
    Entity& hud = Canvas();
    Kit::IconButton pause = Kit::MakeIconButton(hud, "Pause", Sprites::ICON_PAUSE, Kit::ButtonColor::Secondary);
    int clicks = 0;
    pause.button->Clicked.Subscribe([&] { ++clicks; });
    // The menu canvas is given order 1 so that its backdrop lies over the HUD's button.
    Entity& menu = Kit::MakeScreenCanvas(Engine::Scenes::Active(), "Menu", 1);
    Kit::MakeBackdrop(menu);

    const Vec2 centre = BoundsOf(*pause.entity).Center();
    // Held down for a frame instead of tapped, so that IsPointerOver is asked while the pointer is
    // still on the screen.
    headless.Press({40, 40});
    headless.RunFrames(1);
    EXPECT_TRUE(Engine::Ui::IsPointerOver(0));  // the board would ignore this tap
    headless.Release();
    headless.Tap(centre);
    headless.RunFrames(4);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiKitTest, AToggleShowsItsTickAndTakesTheTap) {
    Kit::Toggle toggle = Kit::MakeToggle(Canvas(), "Music");
    ASSERT_NE(toggle.tick, nullptr);
    // The tick may reach a little past the box, as a ticked box is drawn.
    const Box2 box = BoundsOf(*toggle.entity);
    EXPECT_TRUE(Inside(BoundsOf(*toggle.tick), {box.min - Vec2{10, 10}, box.max + Vec2{10, 10}}));
    int clicks = 0;
    toggle.button->Clicked.Subscribe([&] { ++clicks; });
    // Aims at the tick, which must pass the tap on to the button.
    headless.Tap(BoundsOf(*toggle.tick).Center());
    headless.RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

// --- The press ---------------------------------------------------------------

class PressTest : public UiKitTest {
protected:
    void SetUp() override {
        // A fixed frame time lets the tests below turn frame counts into seconds: a whole press of
        // 0.1 s is ten frames at normal speed.
        headless.SetFrameTime(0.01f);
        Kit::SetClickSound(runtime.Services(), [this] { ++clicks; });
        button = Kit::MakeIconButton(Canvas(), "Next", Sprites::ICON_NEXT, Kit::ButtonColor::Primary).entity;
    }
    float Scale() const { return button->GetTransform().LocalScale().x; }

    Entity* button = nullptr;
    int clicks = 0;
    int acted = 0;
};

TEST_F(PressTest, ClickThenShrinkAndBackThenAct) {
    const struct {
        const char* what;
        ButtonPress::Clock clock;
        float timeScale;
        // This is 0.05 / (0.01 * timeScale) on the game clock, so 2.5 gives 2 frames. The unscaled
        // clock ignores the scale and stays at 5.
        float framesPerHalf;  // frames of 0.01 s for the 0.05 s shrink
    } cases[] = {
        {"game time", ButtonPress::Clock::Game, 1, 5},
        {"game time, fast-forward", ButtonPress::Clock::Game, 2.5f, 2},
        {"unscaled time in a frozen game", ButtonPress::Clock::Unscaled, 0, 5},
        {"unscaled time, fast-forward", ButtonPress::Clock::Unscaled, 2.5f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Time::SetScale(c.timeScale);
        headless.RunFrames(1);  // the new scale counts from the next frame
        // The cases share one fixture, so counts left by the previous case are cleared.
        clicks = acted = 0;
        Kit::Press(*button, c.clock, [this] { ++acted; });
        EXPECT_EQ(clicks, 1);  // heard at once
        EXPECT_EQ(acted, 0);
        headless.RunFrames(static_cast<int>(c.framesPerHalf));
        EXPECT_NEAR(Scale(), ButtonPress::PRESSED_SCALE, 0.02f);
        EXPECT_EQ(acted, 0);
        // One frame short of the full press. For 5 frames per half the checks fall at frames 5, 9
        // and 11; for 2 they fall at 2, 3 and 5, which leaves one spare frame for the end.
        headless.RunFrames(static_cast<int>(c.framesPerHalf) - 1);
        EXPECT_EQ(acted, 0);  // still on its way back
        headless.RunFrames(2);
        EXPECT_EQ(acted, 1);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        // Runs well past the end to show that the action fires once and does not repeat.
        headless.RunFrames(20);
        EXPECT_EQ(acted, 1);
    }
}

TEST_F(PressTest, OnGameTimeAFrozenGameHoldsThePressUntilItRuns) {
    Engine::Time::SetScale(0);
    headless.RunFrames(1);
    Kit::Press(*button, ButtonPress::Clock::Game, [this] { ++acted; });
    // Half a second of real time, five times the length of a press, yet neither the scale nor the
    // action moves.
    headless.RunFrames(50);
    EXPECT_EQ(acted, 0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Engine::Time::SetScale(1);
    // Ten frames for the whole press and two to spare, as a new scale counts from the next frame.
    headless.RunFrames(12);
    EXPECT_EQ(acted, 1);
}

TEST_F(PressTest, AQuickSecondPressActsAgainAndLeavesTheButtonItsSize) {
    Kit::Press(*button, ButtonPress::Clock::Game, [this] { ++acted; });
    headless.RunFrames(3);  // part way down
    // Makes sure the second press really lands while the button is shrunk; otherwise the test
    // would prove nothing.
    ASSERT_LT(Scale(), 0.99f);
    Kit::Press(*button, ButtonPress::Clock::Game, [this] { acted += 10; });
    EXPECT_EQ(clicks, 2);
    headless.RunFrames(30);
    // The actions add 1 and 10, so 11 means that each ran exactly once and the second press did
    // not cancel the first.
    EXPECT_EQ(acted, 11);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // A button shown at another size presses from that size, and returns to it.
    button->GetTransform().SetLocalScale({1.1f, 1.1f, 1.1f});
    Kit::Press(*button, ButtonPress::Clock::Game, {});
    headless.RunFrames(3);
    // Pressed again while shrunk: taking the current size as the resting one would leave the
    // button smaller than 1.1. The empty callback shows that a press needs no action.
    Kit::Press(*button, ButtonPress::Clock::Game, {});
    headless.RunFrames(30);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

TEST_F(PressTest, AButtonDestroyedMidPressNeverActs) {
    Kit::Press(*button, ButtonPress::Clock::Unscaled, [this] { ++acted; });
    headless.RunFrames(2);
    // Destroyed 0.02 s into a 0.1 s press; the 30 frames after it would be ample for the action to
    // fire.
    button->Destroy();
    headless.RunFrames(30);
    EXPECT_EQ(acted, 0);
}

// Makes its own runtimes instead of using the fixture, because it needs one to end before the next
// begins. The folder and the counter are declared outside the block so that they outlive the first
// runtime and the callback that refers to the counter.
TEST(PressClickTest, WithoutAClickSoundPressesAreSilentAndTheSoundEndsWithItsRuntime) {
    TestSupport::TempFolder folder;
    int heard = 0;
    {
        Engine::Runtime runtime{{.dataFolder = folder.Path()}};
        Kit::PlayClick(runtime.Services());  // nothing installed: nothing happens
        Kit::SetClickSound(runtime.Services(), [&heard] { ++heard; });
        Kit::PlayClick(runtime.Services());
    }
    EXPECT_EQ(heard, 1);
    Engine::Runtime next{{.dataFolder = folder.Path()}};
    // The new runtime has no sound of its own, so the count stays at 1. A callback kept globally
    // would raise it to 2.
    Kit::PlayClick(next.Services());
    EXPECT_EQ(heard, 1);
}

}  // namespace
