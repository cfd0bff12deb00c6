// The window backend for real: a window under Xvfb with a GL ES 3 context,
// frames drawn and read back as PNG screenshots, input events through the UI,
// resizing, closing and the application's life-cycle events. Run by CTest on
// a virtual display of 1280 x 1024 (label "window"; scripts/with-display),
// with the disk audio driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "engine/App.h"
#include "engine/AudioPlayer.h"
#include "engine/Backdrop.h"
#include "engine/Camera.h"
#include "engine/Entity.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/LineView.h"
#include "engine/Log.h"
#include "engine/MeshView.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/support/PngFile.h"
#include "engine/support/TempFolder.h"
#include "platform/sdl/SdlPlatform.h"
#include "window/WindowSystemIcon.h"

using namespace Engine;

namespace {

using TestSupport::Png;

bool Near(Color a, Color b, float eps = 0.06f) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps;
}

class WindowTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    Runtime runtime{{.dataFolder = folder.Path()}};
    std::unique_ptr<Sdl::SdlPlatform> window = std::make_unique<Sdl::SdlPlatform>(runtime);

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Tick(runtime, *window);
    }

    // Runs frames until `done` holds, for at most five seconds of real time:
    // the display server and the sound thread answer late on a busy machine.
    bool RunUntil(const std::function<bool()>& done) {
        const Uint64 deadline = SDL_GetTicks64() + 5000;
        while (!done()) {
            if (SDL_GetTicks64() > deadline) return false;
            RunFrames(1);
            SDL_Delay(5);
        }
        return true;
    }

    // Saves the next frame and reads it back.
    std::optional<Png> Shoot(const char* name) {
        std::filesystem::path path = folder.Path() / name;
        bool saved = false;
        window->RequestScreenshot(path, [&](bool ok) { saved = ok; });
        RunFrames(1);
        EXPECT_TRUE(saved);
        return Png::Load(path);
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // A screen canvas with one image of `color` in the middle, 200 x 200
    // reference pixels.
    Entity& MiddleSquare(Color color, const std::string& sprite = {}) {
        Entity& canvas = Scenes::Active().CreateEntity("Canvas");
        canvas.Add<UiCanvas>();
        Entity& square = canvas.CreateChild("Square");
        square.Add<UiRect>().size = {200, 200};
        Image& image = square.Add<Image>();
        image.color = color;
        image.sprite = sprite;
        return square;
    }
};

}  // namespace

TEST_F(WindowTest, OpensAPortraitWindowWithAGlEs3Context) {
    EXPECT_EQ(window->ScreenSize(), (Vec2i{540, 960}));
    EXPECT_EQ(Screen::Size(), (Vec2i{540, 960}));
    // The measure comes from the real font now, not from the estimate.
    Vec2 measured = window->MeasureText("Fonts/Main", 40, "Play");
    EXPECT_GT(measured.x, 0);
    EXPECT_NE(measured, ApproximateTextSize(40, "Play"));
    EXPECT_FALSE(window->QuitRequested());
}

TEST_F(WindowTest, DrawsTheUiAndSavesTheFrameAsAPng) {
    Sprites::Register("Test/Green", [] { return Sprite::Filled("", 8, 8, Color(0, 1, 0)); });
    Entity& square = MiddleSquare(Color(1, 0, 0));
    // A tinted sprite in the bottom-left corner and a text at the top.
    Entity& corner = square.Parent()->CreateChild("Corner");
    corner.Add<UiRect>().AnchorAt({0, 0}).size = {100, 100};
    corner.Add<Image>().sprite = "Test/Green";
    Entity& title = square.Parent()->CreateChild("Title");
    UiRect& titleRect = title.Add<UiRect>();
    titleRect.AnchorAt({0.5f, 1});
    titleRect.size = {1000, 200};
    Text& text = title.Add<Text>();
    text.text = "Играть";
    text.size = 120;
    text.color = Color::White();

    std::optional<Png> shot = Shoot("frame.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 540);
    ASSERT_EQ(shot->height, 960);
    // The canvas is drawn at half the reference size: the square covers
    // 100 x 100 pixels around the middle, the sprite 50 x 50 in the corner.
    EXPECT_TRUE(Near(shot->At(270, 480), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot->At(20, 940), Color(0, 1, 0)));
    Color background = shot->At(100, 700);
    EXPECT_FALSE(Near(background, Color(1, 0, 0)));
    int textPixels = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 540; ++x) textPixels += Near(shot->At(x, y), Color::White(), 0.2f) ? 1 : 0;
    EXPECT_GT(textPixels, 200) << "the title's glyphs";
}

TEST_F(WindowTest, DrawsLitMeshesLinesAndTheUiUnmirrored) {
    // The camera stands at z = -5 looking along +z, the light shines the same
    // way; at z = 0 the view is 3.25 wide and 5.77 high.
    Entity& eye = Scenes::Active().CreateEntity("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -5});
    eye.Add<Camera>();
    Entity& sun = Scenes::Active().CreateEntity("Sun");
    sun.Add<Light>().SetAmbient(Color(0.2f, 0.2f, 0.2f));

    auto quads = std::make_shared<Mesh>();
    // Left of the middle and wound clockwise as the camera sees it: its front.
    quads->AddFlatQuad({-1, -1, 0}, {-1, 1, 0}, {-0.2f, 1, 0}, {-0.2f, -1, 0}, Color(1, 0, 0));
    // Right of the middle and wound the other way: its back, culled.
    quads->AddFlatQuad({0.2f, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0.2f, 1, 0}, Color(0, 0, 1));
    Scenes::Active().CreateEntity("Quads").Add<MeshView>(quads);
    // A dim quad, unlit, above: its plain colour, not lit up.
    auto dim = std::make_shared<Mesh>();
    dim->AddFlatQuad({-0.5f, 1.5f, 0}, {-0.5f, 2.5f, 0}, {0.5f, 2.5f, 0}, {0.5f, 1.5f, 0}, Color(0.3f, 0.3f, 0.3f));
    Scenes::Active().CreateEntity("Dim").Add<MeshView>(dim, MaterialKind::Unlit);

    // A two-pixel sprite on an unlit quad: uv (0, 0) is the sprite's bottom-left.
    Sprite stripes = Sprite::Filled("", 1, 2, Color(0, 1, 1));
    stripes.SetPixel(0, 1, Color(1, 0, 1));  // the bottom row
    Sprites::Add(Sprite{.name = "Test/Stripes", .width = 1, .height = 2, .pixels = stripes.pixels});
    auto board = std::make_shared<Mesh>();
    std::uint32_t bl = board->AddVertex({-0.4f, -2.8f, 0}, {0, 0, -1}, Color::White(), {0, 0});
    std::uint32_t tl = board->AddVertex({-0.4f, -2.0f, 0}, {0, 0, -1}, Color::White(), {0, 1});
    std::uint32_t tr = board->AddVertex({0.4f, -2.0f, 0}, {0, 0, -1}, Color::White(), {1, 1});
    std::uint32_t br = board->AddVertex({0.4f, -2.8f, 0}, {0, 0, -1}, Color::White(), {1, 0});
    board->AddTriangle(bl, tl, tr);
    board->AddTriangle(bl, tr, br);
    Scenes::Active().CreateEntity("Board").Add<MeshView>(board, MaterialKind::Unlit).SetTexture("Test/Stripes");
    // Water with a property of its own, in the top-right corner.
    auto pool = std::make_shared<Mesh>();
    pool->AddFlatQuad({0.6f, 1.5f, 0}, {0.6f, 2.5f, 0}, {1.2f, 2.5f, 0}, {1.2f, 1.5f, 0}, Color(0.2f, 0.5f, 0.9f));
    Scenes::Active().CreateEntity("Pool").Add<MeshView>(pool, MaterialKind::Water).SetVectorProperty(
        "_StartPosition", Vec4(0.9f, 2, 0, 0));

    // A banner in the world (a world-space canvas seen from its -z side):
    // its left half orange, its right half white, left on the screen too.
    Entity& banner = Scenes::Active().CreateEntity("Banner");
    banner.GetTransform().SetLocalPosition({-1, 2, -0.1f});
    UiCanvas& bannerCanvas = banner.Add<UiCanvas>();
    bannerCanvas.space = UiCanvas::Space::World;
    bannerCanvas.worldSize = {100, 100};
    bannerCanvas.worldUnitsPerPixel = 0.005f;
    for (int half = 0; half < 2; ++half) {
        Entity& part = banner.CreateChild(half == 0 ? "Left" : "Right");
        UiRect& rect = part.Add<UiRect>();
        rect.anchorMin = {0.5f * static_cast<float>(half), 0};
        rect.anchorMax = {0.5f * static_cast<float>(half + 1), 1};
        rect.size = {0, 0};
        part.Add<Image>().color = half == 0 ? Color(1, 0.5f, 0) : Color::White();
    }

    LineView& line = Scenes::Active().CreateEntity("Line").Add<LineView>();
    const Vec3 points[] = {{-1.2f, -1.5f, 0}, {1.2f, -1.5f, 0}};
    line.SetPoints(points);
    line.SetWidth(0.3f);
    line.SetColors(Color(0, 1, 0), Color(0, 1, 0));

    MiddleSquare(Color(1, 1, 0)).Get<UiRect>()->AnchorAt({1, 0});

    LogCapture log(true);
    std::optional<Png> shot = Shoot("scene.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Texts());
    ASSERT_EQ(shot->width, 540);
    ASSERT_EQ(shot->height, 960);
    const Color background = shot->At(20, 20);
    // The front of the red quad on the left (x = -0.6 shows at 170), fully
    // lit; the blue one's back is culled on the right.
    EXPECT_TRUE(Near(shot->At(170, 480), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot->At(370, 480), background));
    EXPECT_TRUE(Near(shot->At(270, 148), Color(0.3f, 0.3f, 0.3f)));
    // The line 1.5 below the middle, across the screen.
    EXPECT_TRUE(Near(shot->At(270, 729), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot->At(100, 729), Color(0, 1, 0)));
    // The banner, 0.5 wide around x = -1 (104 on the screen), unmirrored.
    EXPECT_TRUE(Near(shot->At(84, 148), Color(1, 0.5f, 0)));
    EXPECT_TRUE(Near(shot->At(124, 148), Color::White()));
    // The sprite upright on its quad, the water drawn.
    EXPECT_TRUE(Near(shot->At(270, 846), Color(0, 1, 1)));
    EXPECT_TRUE(Near(shot->At(270, 912), Color(1, 0, 1)));
    EXPECT_FALSE(Near(shot->At(420, 148), background, 0.1f));
    // The UI over everything, in the bottom-right corner.
    EXPECT_TRUE(Near(shot->At(500, 920), Color(1, 1, 0)));
}

TEST_F(WindowTest, MeshesThatStandStillAreKeptAndWhatChangesIsDrawnAnew) {
    // A software renderer keeps the meshes that did not move from frame to
    // frame and the water over them (SteadyLayer); nothing kept may outlive
    // its change. The camera stands at z = -5 looking along +z: x = -0.6
    // shows at 170, x = 0.6 at 370, y = 1 at 313 and y = -1 at 646 (pixel
    // rows from the top). A band of water lies behind the lower row.
    Entity& eye = Scenes::Active().CreateEntity("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -5});
    eye.Add<Camera>();
    auto square = std::make_shared<Mesh>();
    square->AddFlatQuad({-0.3f, -0.3f, 0}, {-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, {0.3f, -0.3f, 0}, Color::White());
    Entity& still = Scenes::Active().CreateEntity("Still");
    still.GetTransform().SetLocalPosition({-0.6f, 0, 0});
    MeshView& stillView = still.Add<MeshView>(square, MaterialKind::Unlit);
    stillView.SetTint(Color(1, 0, 0));
    Entity& mover = Scenes::Active().CreateEntity("Mover");
    mover.GetTransform().SetLocalPosition({0.6f, 1, 0});
    mover.Add<MeshView>(square, MaterialKind::Unlit).SetTint(Color(0, 1, 0));
    auto band = std::make_shared<Mesh>();
    band->AddFlatQuad({-2, -1.6f, 0.5f}, {-2, -0.4f, 0.5f}, {2, -0.4f, 0.5f}, {2, -1.6f, 0.5f},
                      Color(0.2f, 0.5f, 0.8f));
    Entity& sea = Scenes::Active().CreateEntity("Sea");
    MeshView& seaView = sea.Add<MeshView>(band, MaterialKind::Water);
    // The water's clock stands still, so that only the changes below renew
    // what is kept.
    Time::SetScale(0);
    RunFrames(3);  // long enough for all to be kept

    std::optional<Png> shot = Shoot("kept.png");
    ASSERT_TRUE(shot);
    const Color background = shot->At(20, 20);
    const Color water(0.2f, 0.5f, 0.8f);  // give or take its ripples
    EXPECT_TRUE(Near(shot->At(170, 480), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot->At(370, 313), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot->At(370, 646), water));

    // One moves over the water: drawn where it is now, and gone from where
    // it was; then it leaves the water, which shows there again.
    mover.GetTransform().SetLocalPosition({0.6f, -1, 0});
    shot = Shoot("moved.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(370, 646), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot->At(370, 313), background));
    EXPECT_TRUE(Near(shot->At(170, 480), Color(1, 0, 0)));
    RunFrames(3);
    mover.GetTransform().SetLocalPosition({0.6f, 1, 0});
    shot = Shoot("left-the-water.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(370, 646), water));
    EXPECT_TRUE(Near(shot->At(370, 313), Color(0, 1, 0)));
    RunFrames(3);
    mover.GetTransform().SetLocalPosition({0.6f, -1, 0});

    // The water changes colour: drawn anew over the kept meshes.
    seaView.SetTint(Color(1, 0, 1));
    shot = Shoot("water-recoloured.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(170, 646), Color(0.2f, 0, 0.8f)));
    EXPECT_TRUE(Near(shot->At(370, 646), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot->At(170, 480), Color(1, 0, 0)));

    // The kept one changes colour, then the camera moves: both show.
    RunFrames(3);
    stillView.SetTint(Color(0, 0, 1));
    shot = Shoot("recoloured.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(170, 480), Color(0, 0, 1)));
    RunFrames(3);
    eye.GetTransform().SetLocalPosition({0.6f, 0, -5});  // everything shows 0.6 further left
    shot = Shoot("looked-aside.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(270, 646), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot->At(170, 480), background));

    // All switched off: they leave nothing behind.
    RunFrames(3);
    still.SetActive(false);
    mover.SetActive(false);
    sea.SetActive(false);
    shot = Shoot("emptied.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(270, 646), background));
    Time::SetScale(1);
}

TEST_F(WindowTest, ScreenItemsThatStandStillAreKeptAndLaidOverWhatMovesUnderThem) {
    // A software renderer keeps the screen items over everything once they
    // stood still over a frame (UiPainter), laid over each new frame: the
    // world under them moves on, and they change when they change.
    Entity& eye = Scenes::Active().CreateEntity("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -5});
    eye.Add<Camera>();
    auto square = std::make_shared<Mesh>();
    square->AddFlatQuad({-0.3f, -0.3f, 0}, {-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, {0.3f, -0.3f, 0}, Color::White());
    Entity& mover = Scenes::Active().CreateEntity("Mover");
    mover.Add<MeshView>(square, MaterialKind::Unlit).SetTint(Color(0, 1, 0));
    // Half see-through, over the mover in the middle of the screen.
    Entity& panel = MiddleSquare(Color(1, 0, 0, 0.5f));
    Entity& corner = panel.Parent()->CreateChild("Corner");
    corner.Add<UiRect>().AnchorAt({1, 0}).size = {100, 100};
    corner.Add<Image>().color = Color(1, 1, 0);
    RunFrames(3);

    std::optional<Png> shot = Shoot("kept.png");
    ASSERT_TRUE(shot);
    const Color background = shot->At(20, 20);
    EXPECT_TRUE(Near(shot->At(270, 480), Color(0.5f, 0.5f, 0)));
    EXPECT_TRUE(Near(shot->At(500, 920), Color(1, 1, 0)));

    // The world moves under the kept panel: the panel over the new frame.
    mover.GetTransform().SetLocalPosition({0, 2, 0});
    shot = Shoot("moved-under.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(270, 480), Color::Lerp(background, Color(1, 0, 0), 0.5f)));
    EXPECT_TRUE(Near(shot->At(500, 920), Color(1, 1, 0)));

    // Under the kept panel, on a canvas drawn before it, an image that keeps
    // changing: drawn anew each time, the panel still over it.
    Entity& lower = Scenes::Active().CreateEntity("Lower");
    lower.Add<UiCanvas>().order = -1;
    Entity& flake = lower.CreateChild("Flake");
    flake.Add<UiRect>().size = {400, 40};
    Image& flakeImage = flake.Add<Image>();
    const Color flakeColors[] = {Color(0, 1, 1), Color(1, 0, 1), Color(0, 1, 1)};
    for (const Color& color : flakeColors) {
        flakeImage.color = color;
        shot = Shoot("under.png");
        ASSERT_TRUE(shot);
        EXPECT_TRUE(Near(shot->At(200, 480), color));
        EXPECT_TRUE(Near(shot->At(270, 480), Color::Lerp(color, Color(1, 0, 0), 0.5f)));
        EXPECT_TRUE(Near(shot->At(500, 920), Color(1, 1, 0)));
    }
    lower.SetActive(false);

    // The panel changes colour, then goes: nothing kept stays behind.
    RunFrames(3);
    panel.Get<Image>()->color = Color(0, 0, 1);
    shot = Shoot("recoloured.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(270, 480), Color(0, 0, 1)));
    RunFrames(3);
    panel.SetActive(false);
    shot = Shoot("gone.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(270, 480), background));
    EXPECT_TRUE(Near(shot->At(500, 920), Color(1, 1, 0)));
}

TEST_F(WindowTest, TheBackdropClearsTheFrameAndHazesWhatIsFar) {
    Entity& eye = Scenes::Active().CreateEntity("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -5});
    eye.Add<Camera>();
    // Two white quads facing the camera: one near (5 away), one far (45
    // away, shown as large), unlit so only the haze changes them.
    auto quads = std::make_shared<Mesh>();
    quads->AddFlatQuad({-1, -2.5f, 0}, {-1, -0.5f, 0}, {1, -0.5f, 0}, {1, -2.5f, 0}, Color::White());
    quads->AddFlatQuad({-9, 5, 40}, {-9, 22, 40}, {9, 22, 40}, {9, 5, 40}, Color::White());
    Scenes::Active().CreateEntity("Quads").Add<MeshView>(quads, MaterialKind::Unlit);
    Entity& air = Scenes::Active().CreateEntity("Air");
    Backdrop& backdrop = air.Add<Backdrop>(Color(0.2f, 0.4f, 0.6f));
    backdrop.SetHaze({.color = Color(1, 0, 0), .nearDistance = 10, .farDistance = 30});

    std::optional<Png> shot = Shoot("haze.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(20, 940), Color(0.2f, 0.4f, 0.6f))) << "the clear colour where nothing is drawn";
    EXPECT_TRUE(Near(shot->At(270, 620), Color::White())) << "the near quad, untouched";
    EXPECT_TRUE(Near(shot->At(270, 200), Color(1, 0, 0))) << "the far quad, all haze";

    // Without a backdrop the last clear colour stays (no flash between scenes).
    air.Destroy();
    shot = Shoot("after.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->At(20, 940), Color(0.2f, 0.4f, 0.6f)));
    EXPECT_TRUE(Near(shot->At(270, 200), Color::White()));
}

TEST_F(WindowTest, APlayersSoundComesOutOfTheDevice) {
    const char* output = std::getenv("SDL_DISKAUDIOFILE");
    if (!output || std::string(std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "") != "disk")
        GTEST_SKIP() << "needs SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE (CTest sets them)";
    ASSERT_TRUE(window->HasSound());
    std::vector<std::int16_t> tone;
    for (int i = 0; i < 4410; ++i) tone.push_back(static_cast<std::int16_t>((i / 50) % 2 ? 20000 : -20000));
    auto clip = std::make_shared<Clip>("tone", std::move(tone));
    AudioPlayer& player = Scenes::Active().CreateEntity("Speaker").Add<AudioPlayer>();
    player.PlayOnce(clip, 1.0f);
    EXPECT_EQ(player.OneShotsPlaying(), 1u);
    // A tenth of a second of sound; a loaded machine may take longer to mix it.
    EXPECT_TRUE(RunUntil([&] { return player.OneShotsPlaying() == 0; }));
    RunFrames(5);

    window.reset();  // closes the device, which finishes the file
    std::optional<std::string> mixed = Files::ReadAll(output);
    ASSERT_TRUE(mixed);
    // The mixer's format: 32-bit float.
    int loud = 0;
    for (std::size_t i = 0; i + sizeof(float) <= mixed->size(); i += sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, mixed->data() + i, sizeof sample);
        loud += std::fabs(sample) > 15000.0f / 32768.0f ? 1 : 0;
    }
    EXPECT_GT(loud, 4000) << "of " << mixed->size() / sizeof(float) << " samples";
}

TEST_F(WindowTest, AMouseClickPressesAButtonOnce) {
    Entity& square = MiddleSquare(Color::White());
    int clicks = 0;
    auto subscription = square.Add<Button>().Clicked.SubscribeScoped([&] { ++clicks; });
    RunFrames(1);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 270;
    down.button.y = 480;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    Push(down);
    Push(up);
    RunFrames(1);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

// Each case closes SDL and the next opens it at once, as the game started
// again and again does: the display must take the new connection every time
// (an X server that resets when its last client leaves refuses some, and SDL
// then runs on its offscreen driver, with a made-up display of 1024 x 768).
TEST_F(WindowTest, TheDisplayTakesAConnectionRightAfterTheLastOneClosed) {
    window.reset();
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        if (SDL_VideoInit("x11") != 0) {
            ++refused;
            continue;
        }
        SDL_VideoQuit();
    }
    EXPECT_EQ(refused, 0) << "of 40 connections";
}

TEST_F(WindowTest, FullScreenCoversTheDisplay) {
    window.reset();
    window = std::make_unique<Sdl::SdlPlatform>(runtime, Sdl::SdlOptions{.fullScreen = true, .audio = false});
    // The display the window tests run on, which has no window manager to
    // carry out a full-screen request: the window covers it all the same.
    RunUntil([&] { return window->ScreenSize() == Vec2i{1280, 1024}; });
    EXPECT_EQ(window->ScreenSize(), (Vec2i{1280, 1024}));
    EXPECT_FALSE(window->HasSound());
    EXPECT_EQ(window->Audio(), nullptr);

    // Drawn to the far corners: an image in the top-right one and the sky
    // in the bottom-left one, not the black of an undrawn surface.
    MiddleSquare(Color(0, 1, 0)).Get<UiRect>()->AnchorAt({1, 1});
    std::optional<Png> shot = Shoot("full.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1280);
    ASSERT_EQ(shot->height, 1024);
    EXPECT_TRUE(Near(shot->At(1275, 5), Color(0, 1, 0)));
    EXPECT_FALSE(Near(shot->At(5, 1018), Color::Black(), 0.02f));
}

// A script's finger goes in where it is asked, through SDL's events, and
// lifts on the frame after its release.
TEST_F(WindowTest, AScriptedFingerPressesAButtonWhereItIsPut) {
    Entity& square = MiddleSquare(Color::White());
    int clicks = 0;
    auto subscription = square.Add<Button>().Clicked.SubscribeScoped([&] { ++clicks; });
    RunFrames(1);
    // Beside the square first (it is 100 x 100 pixels around the middle).
    window->Press({100, 480});
    RunFrames(1);
    window->Release();
    RunFrames(2);
    EXPECT_EQ(clicks, 0);

    window->Press({300, 500});
    RunFrames(1);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_NEAR(Input::Touches()[0].position.x, 300, 0.01f);
    EXPECT_NEAR(Input::Touches()[0].position.y, 500, 0.01f);
    window->Release();
    RunFrames(1);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

// A picture taken at once shows the runtime as it stands, without a frame
// passing.
TEST_F(WindowTest, SavesTheFrameAsItStandsWithoutRunningOne) {
    RunFrames(1);
    MiddleSquare(Color(0, 0, 1));
    const auto frames = Time::FrameCount();
    const auto path = folder.Path() / "now.png";
    ASSERT_TRUE(window->SaveScreenshot(path));
    EXPECT_EQ(Time::FrameCount(), frames);
    std::optional<Png> shot = Png::Load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 540);
    EXPECT_TRUE(Near(shot->At(270, 480), Color(0, 0, 1)));
}

TEST_F(WindowTest, ResizingChangesTheScreenSize) {
    SDL_Window* handle = SDL_GL_GetCurrentWindow();
    ASSERT_NE(handle, nullptr);
    SDL_SetWindowSize(handle, 400, 600);
    RunUntil([&] { return window->ScreenSize() == Vec2i{400, 600}; });
    EXPECT_EQ(window->ScreenSize(), (Vec2i{400, 600}));
    std::optional<Png> shot = Shoot("resized.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 400);
    ASSERT_EQ(shot->height, 600);
}

TEST_F(WindowTest, PresentsOnlyFramesThatShowSomethingNewAndNothingWhileHidden) {
    Entity& square = MiddleSquare(Color(1, 0, 0));
    RunFrames(3);
    EXPECT_EQ(window->FramesPresented(), 1);  // the first frame; the next two show the same
    square.Get<Image>()->color = Color(0, 1, 0);
    RunFrames(3);
    EXPECT_EQ(window->FramesPresented(), 2);

    // Water ripples while the game runs, its light stepping with its clock,
    // and stands still while the game is paused.
    Entity& eye = Scenes::Active().CreateEntity("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -5});
    eye.Add<Camera>();
    auto pool = std::make_shared<Mesh>();
    pool->AddFlatQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, Color(0.2f, 0.5f, 0.9f));
    Scenes::Active().CreateEntity("Pool").Add<MeshView>(pool, MaterialKind::Water);
    RunFrames(1);
    EXPECT_EQ(window->FramesPresented(), 3);
    EXPECT_TRUE(RunUntil([&] { return window->FramesPresented() >= 5; }));
    Time::SetScale(0);
    const long paused = window->FramesPresented();
    RunFrames(8);  // longer than a step of the water's clock
    EXPECT_EQ(window->FramesPresented(), paused);
    Time::SetScale(1);

    // Hidden, it draws nothing, though the water moves; shown, it draws again.
    SDL_Window* handle = SDL_GL_GetCurrentWindow();
    ASSERT_NE(handle, nullptr);
    SDL_HideWindow(handle);
    ASSERT_TRUE(RunUntil([&] {
        const long before = window->FramesPresented();
        RunFrames(2);
        return window->FramesPresented() == before;
    }));
    const long hidden = window->FramesPresented();
    RunFrames(3);
    EXPECT_EQ(window->FramesPresented(), hidden);
    SDL_ShowWindow(handle);
    EXPECT_TRUE(RunUntil([&] { return window->FramesPresented() > hidden; }));
}

TEST_F(WindowTest, ClosingAndTheSystemsLifeCycleReachTheApp) {
    std::vector<std::string> heard;
    auto background = App::ToBackground().SubscribeScoped([&] { heard.push_back("background"); });
    auto foreground = App::ToForeground().SubscribeScoped([&] { heard.push_back("foreground"); });
    auto quitting = App::Quitting().SubscribeScoped([&] { heard.push_back("quitting"); });

    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    Push(event);
    RunFrames(1);
    event.type = SDL_APP_DIDENTERFOREGROUND;
    Push(event);
    RunFrames(1);
    EXPECT_FALSE(window->QuitRequested());

    // The desktop's ways of being away: a lost focus and a minimised window
    // are one stay in the background, however they overlap.
    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        e.window.event = what;
        Push(e);
    };
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    RunFrames(1);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    RunFrames(1);
    EXPECT_EQ(heard.size(), 3u) << "still unfocused";
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    RunFrames(1);

    event.type = SDL_QUIT;
    Push(event);
    Push(event);  // the window's close and the program's quit: heard once
    RunFrames(1);
    EXPECT_TRUE(window->QuitRequested());
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "foreground", "background", "foreground", "quitting"}));
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenIsReportedAsFailed) {
    LogCapture log;
    std::optional<bool> saved;
    window->RequestScreenshot(folder.Path() / "missing-folder-is-a-file", [](bool) {});
    RunFrames(1);
    std::filesystem::path blocked = folder.Path() / "missing-folder-is-a-file" / "shot.png";
    window->RequestScreenshot(blocked, [&](bool ok) { saved = ok; });
    RunFrames(1);
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(*saved);
    EXPECT_TRUE(log.Contains("cannot save the screenshot"));
}

// The icon given at start-up reaches the window system as the window's own.
TEST(WindowIcon, TheWindowSystemShowsTheIconGiven) {
    TestSupport::TempFolder folder;
    Runtime runtime{{.dataFolder = folder.Path()}};
    // Red on the left half, blue on the right, two rows.
    Gles::RgbaImage icon{4, 2, {}};
    for (int i = 0; i < 8; ++i) {
        const bool left = i % 4 < 2;
        icon.pixels.insert(icon.pixels.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
    }
    Sdl::SdlPlatform window(runtime, Sdl::SdlOptions{.icon = icon});
    const TestSupport::WindowSystemIcon shown = TestSupport::ReadWindowSystemIcon(SDL_GL_GetCurrentWindow());
    EXPECT_EQ(shown.width, 4);
    EXPECT_EQ(shown.height, 2);
    ASSERT_EQ(shown.argb.size(), 8u);
    EXPECT_EQ(shown.argb[0], 0xFFFF0000u);
    EXPECT_EQ(shown.argb[7], 0xFF0000FFu);
}
