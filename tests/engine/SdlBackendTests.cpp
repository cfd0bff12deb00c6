// The parts of the window backend that need no window: coordinate
// conversion, frame pacing, line ribbons, screenshot rows, clip conversion and
// text rasterisation (SDL2_ttf runs without a display), UI geometry and the
// translation of input events (made up here, as SDL would deliver them), and
// the sound device on SDL's disk driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/gles/Ribbon.h"
#include "platform/gles/Screenshot.h"
#include "platform/gles/TextCache.h"
#include "platform/gles/UiGeometry.h"
#include "platform/sdl/ClipConversion.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameReport.h"
#include "platform/sdl/ScreenMapping.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/TextRasterizer.h"
#include "support/MathExpect.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Engine::Sdl;
using namespace Engine::Gles;

namespace {

void ExpectNear2(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(SdlScreenMapping, TurnsSdlCoordinatesIntoPixelsFromTheBottomLeft) {
    const ScreenMapping plain{.windowSize = {540, 960}, .drawableSize = {540, 960}};
    const ScreenMapping retina{.windowSize = {540, 960}, .drawableSize = {1080, 1920}};
    struct Case {
        const char* what;
        const ScreenMapping& mapping;
        Vec2 point;  // SDL window points, top-left origin
        Vec2 expected;
    };
    const Case cases[] = {
        {"top-left point", plain, {0, 0}, {0.5f, 959.5f}},
        {"bottom-right point", plain, {539, 959}, {539.5f, 0.5f}},
        {"high-DPI top-left point covers two pixels", retina, {0, 0}, {1.0f, 1919.0f}},
        {"high-DPI middle", retina, {270, 480}, {541.0f, 959.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear2(c.mapping.FromWindowPoint(c.point.x, c.point.y), c.expected);
    }
    // Touches are fractions of the window: the top edge is the screen's top.
    ExpectNear2(retina.FromNormalized(0.0f, 0.0f), {0, 1920});
    ExpectNear2(retina.FromNormalized(0.25f, 1.0f), {270, 0});
    // Moving down the window is moving down the screen: -y.
    ExpectNear2(retina.FromWindowMotion(3, 10), {6, -20});
    ExpectNear2(retina.FromNormalizedMotion(0.5f, -0.5f), {540, 960});
    // A minimised window (zero size) must not divide by zero.
    const ScreenMapping minimised{.windowSize = {0, 0}, .drawableSize = {0, 0}};
    ExpectNear2(minimised.Scale(), {1, 1});
}

TEST(SdlFramePacer, CapsTheDeltaAndHoldsFramesToTheDisplaysRate) {
    FramePacer pacer(60);
    EXPECT_EQ(pacer.WaitBefore(10.0), 0.0);                  // nothing to wait for before the first frame
    EXPECT_FLOAT_EQ(pacer.BeginFrame(10.0), 1.0f / 60.0f);  // the first frame is a nominal one
    // A frame far shorter than a refresh (vsync ignored, or nothing
    // presented) waits out the rest of it.
    EXPECT_NEAR(pacer.WaitBefore(10.001), 1.0 / 60.0 - 0.001, 1e-9);
    EXPECT_NEAR(pacer.BeginFrame(10.02), 0.02f, 1e-6f);
    // A frame slower than a refresh waits for nothing.
    EXPECT_EQ(pacer.WaitBefore(10.05), 0.0);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(12.0), FramePacer::MAX_DELTA);  // a stall of two seconds
    EXPECT_FLOAT_EQ(pacer.BeginFrame(11.0), 0.0f);                    // a clock that went back
    EXPECT_NEAR(pacer.BeginFrame(12.02), 0.02f, 1e-6f);               // counted from the latest time seen

    // The display's own rate; an unknown one is taken for 60.
    EXPECT_NEAR(FramePacer(144).FrameTime(), 1.0 / 144.0, 1e-12);
    EXPECT_NEAR(FramePacer(0).FrameTime(), 1.0 / FramePacer::DEFAULT_REFRESH_RATE, 1e-12);
    FramePacer fast(144);
    fast.BeginFrame(1.0);
    EXPECT_NEAR(fast.WaitBefore(1.002), 1.0 / 144.0 - 0.002, 1e-9);
}

TEST(SdlFrameReport, TellsTheFirstPresentedFrameThenCountsEverySecondOnlyWhenAsked) {
    FrameReport report(10.0, true);
    EXPECT_EQ(report.FrameEnded(10.1, false), "");  // nothing shown yet: nothing to tell
    EXPECT_EQ(report.FrameEnded(10.25, true), "[Sdl] first frame presented 250 ms after the window opened");
    EXPECT_EQ(report.FrameEnded(10.9, true), "");
    EXPECT_EQ(report.FrameEnded(11.3, false), "[Sdl] frames: 4 run, 2 presented");
    EXPECT_EQ(report.FrameEnded(11.4, true), "");

    FrameReport quiet(10.0, false);
    for (double t : {10.2, 11.5, 13.0}) EXPECT_EQ(quiet.FrameEnded(t, true), "");
    EXPECT_EQ(quiet.FramesPresented(), 3);
}

TEST(SdlRibbon, SpreadsEachPointAcrossTheLineFacingTheCamera) {
    // A hairpin on the ground, seen from high above: out along +x, back along -x.
    std::vector<RibbonPoint> points = {
        {{0, 0, 0}, Color::White(), 0.2f},
        {{0, 0, 0}, Color::White(), 0.2f},  // a repeat: no direction, skipped
        {{1, 0, 0}, Color(1, 0, 0, 1), 0.4f},
        {{1, 0, 1}, Color::White(), 0.2f},
        {{0, 0, 1}, Color::White(), 0.2f},
    };
    const Vec3 camera{0.5f, 20, 0.5f};
    std::vector<RibbonVertex> strip = BuildRibbon(points, camera);
    ASSERT_EQ(strip.size(), 8u);
    // The first segment runs along x: its sides lie along z, the width apart,
    // on the ground (square to the view from above).
    TestSupport::ExpectNear(strip[1].position - strip[0].position, {0, 0, 0.2f}, 1e-2f);
    EXPECT_NEAR(Vec3::Distance(strip[2].position, strip[3].position), 0.4f, 1e-4f);
    EXPECT_EQ(strip[2].color, Color(1, 0, 0, 1));
    // Every pair faces the camera and is centred on its point, round the bends too.
    const Vec3 centres[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        Vec3 side = strip[2 * i + 1].position - strip[2 * i].position;
        Vec3 middle = (strip[2 * i + 1].position + strip[2 * i].position) * 0.5f;
        EXPECT_NEAR(Vec3::Dot(side.Normalized(), (camera - middle).Normalized()), 0.0f, 1e-4f) << "pair " << i;
        TestSupport::ExpectNear(middle, centres[i]);
    }

    // Too short to draw.
    const RibbonPoint single[] = {{{1, 1, 1}, {}, 0.1f}};
    EXPECT_TRUE(BuildRibbon(single, camera).empty());
    const RibbonPoint repeated[] = {{{1, 1, 1}, {}, 0.1f}, {{1, 1, 1}, {}, 0.1f}};
    EXPECT_TRUE(BuildRibbon(repeated, camera).empty());
    // A line pointing straight at the camera still gets a width.
    const RibbonPoint upright[] = {{{0, 0, 0}, {}, 0.5f}, {{0, 1, 0}, {}, 0.5f}};
    std::vector<RibbonVertex> endOn = BuildRibbon(upright, {0, 10, 0});
    ASSERT_EQ(endOn.size(), 4u);
    EXPECT_NEAR(Vec3::Distance(endOn[0].position, endOn[1].position), 0.5f, 1e-4f);
}

TEST(SdlScreenshot, FlipsGlRowsAndMakesEveryPixelOpaque) {
    // Two rows of one pixel: GL gives the bottom row first.
    std::vector<std::uint8_t> rows = {10, 20, 30, 0, 200, 100, 50, 128};
    RgbaImage image = ImageFromGlRows(1, 2, rows);
    ASSERT_EQ(image.pixels.size(), 8u);
    EXPECT_EQ(image.pixels[0], 200);  // the top row comes first now
    EXPECT_EQ(image.pixels[3], 255);
    EXPECT_EQ(image.pixels[4], 10);
    EXPECT_EQ(image.pixels[7], 255);
    // Too few bytes for the size: nothing, rather than reading past the end.
    EXPECT_TRUE(ImageFromGlRows(2, 2, rows).pixels.empty());
    std::string error;
    EXPECT_FALSE(SavePng(RgbaImage{}, "unused.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(SdlClipConversion, ConvertsClipsToTheDeviceAndRefusesMalformedOnes) {
    std::vector<std::int16_t> tick;
    for (int i = 0; i < 2205; ++i) tick.push_back(static_cast<std::int16_t>(i % 2 ? 8000 : -8000));
    const Clip mono("tick", std::move(tick), 1, 22050);
    const DeviceFormat device{.frequency = 44100, .format = AUDIO_S16SYS, .channels = 2};
    std::vector<std::uint8_t> bytes = ConvertClip(mono, device);
    // A tenth of a second at the device's rate, two channels of 16 bits.
    std::size_t frames = bytes.size() / 4;
    EXPECT_NEAR(static_cast<double>(frames), 4410.0, 8.0);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    for (std::size_t f = 100; f < 110; ++f) EXPECT_EQ(samples[f * 2], samples[f * 2 + 1]) << "frame " << f;

    const Clip same("same", {1, 2, 3, 4}, 2);
    std::vector<std::uint8_t> copied = ConvertClip(same, device);
    ASSERT_EQ(copied.size(), 8u);
    EXPECT_EQ(reinterpret_cast<const std::int16_t*>(copied.data())[3], 4);

    struct Bad {
        const char* name;
        std::vector<std::int16_t> samples;
        int channels;
        int rate;
        const char* says;
    };
    const Bad bad[] = {
        {"a", {1, 2, 3}, 3, 44100, "3 channels"},
        {"b", {1}, 1, 0, "sample rate 0"},
        {"c", {1, 2, 3}, 2, 44100, "whole frames"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        const Clip clip(b.name, b.samples, b.channels, b.rate);
        EXPECT_NE(ClipProblem(clip).find(b.says), std::string::npos) << ClipProblem(clip);
        EXPECT_TRUE(ConvertClip(clip, device).empty());
    }
    EXPECT_EQ(ClipProblem(mono), "");
    EXPECT_TRUE(ConvertClip(Clip("none", {}), device).empty());  // no samples, nothing to play
}

TEST(SdlText, SplitsLinesAndPlacesThemByAlignment) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("one"), Lines{"one"});
    EXPECT_EQ(SplitLines("one\r\ntwo\n"), (Lines{"one", "two", ""}));
    EXPECT_EQ(SplitLines("\n"), (Lines{"", ""}));
    EXPECT_EQ(LineOffset(LineAlign::Left, 30, 100), 0);
    EXPECT_EQ(LineOffset(LineAlign::Center, 30, 100), 35);
    EXPECT_EQ(LineOffset(LineAlign::Right, 30, 100), 70);
    EXPECT_EQ(LineOffset(LineAlign::Right, 120, 100), 0);
}

TEST(SdlText, RendersLatinAndCyrillicWithTheMainFontAtTheMeasuredSize) {
    TextRasterizer rasterizer(DefaultFontFiles({}));
    ASSERT_TRUE(rasterizer.Ready());
    for (std::string_view text : {"Play", "Играть", "Level 12\nTurns: 3"}) {
        SCOPED_TRACE(std::string(text));
        std::optional<Vec2i> size = rasterizer.Measure("Fonts/Main", 40, text);
        std::optional<RgbaImage> image = rasterizer.Render("Fonts/Main", 40, text, LineAlign::Center);
        ASSERT_TRUE(size && image);
        EXPECT_EQ(image->width, size->x);
        EXPECT_EQ(image->height, size->y);
        EXPECT_GT(size->x, 40);
        int inked = 0;
        for (std::size_t i = 3; i < image->pixels.size(); i += 4) inked += image->pixels[i] > 128 ? 1 : 0;
        // Glyphs, not a blank picture (Cyrillic missing from a font shows as
        // nothing or as boxes; boxes would pass, so the width check above and
        // the second line check below matter too).
        EXPECT_GT(inked, 50);
    }
    // Two lines are two line skips high; a bigger size is bigger.
    EXPECT_EQ(rasterizer.Measure("Fonts/Main", 40, "a\nb")->y, 2 * rasterizer.Measure("Fonts/Main", 40, "a")->y);
    EXPECT_GT(rasterizer.Measure("Fonts/Main", 80, "Play")->x, rasterizer.Measure("Fonts/Main", 40, "Play")->x);
    EXPECT_EQ(rasterizer.Measure("Fonts/Main", 40, ""), (Vec2i{0, 0}));
    EXPECT_FALSE(rasterizer.Render("Fonts/Main", 40, "", LineAlign::Left));

    // A short line under a long one: right-aligned, its ink sits at the right.
    std::optional<RgbaImage> block = rasterizer.Render("Fonts/Main", 30, "WWWWWWWW\n.", LineAlign::Right);
    ASSERT_TRUE(block);
    int lastRowWithInk = -1;
    int firstInkColumn = block->width;
    for (int y = block->height / 2; y < block->height; ++y)
        for (int x = 0; x < block->width; ++x)
            if (block->pixels[(static_cast<std::size_t>(y) * block->width + x) * 4 + 3] > 128) {
                firstInkColumn = std::min(firstInkColumn, x);
                lastRowWithInk = y;
            }
    EXPECT_GE(lastRowWithInk, 0);
    EXPECT_GT(firstInkColumn, block->width * 3 / 4);
}

// fontconfig run on a configuration of the test's own: one font folder that
// holds what the case puts there, its cache in the test's folder as well.
class FontLookupTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    std::filesystem::path fonts = folder.Path() / "fonts";
    std::optional<std::string> previous;

    static constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const FontRequest request{"Fonts/Main", "DejaVu Sans", "Aa\xD0\x96\xD0\xB6"};

    void SetUp() override {
        std::filesystem::create_directories(fonts);
        const std::filesystem::path config = folder.Path() / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string() << "</dir><cachedir>"
                              << (folder.Path() / "cache").string() << "</cachedir></fontconfig>\n";
        if (const char* old = std::getenv("FONTCONFIG_FILE")) previous = old;
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
    void TearDown() override {
        if (previous)
            setenv("FONTCONFIG_FILE", previous->c_str(), 1);
        else
            unsetenv("FONTCONFIG_FILE");
    }
    std::filesystem::path Copy(const std::filesystem::path& to) {
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(SYSTEM_FONT, to);
        return to;
    }
};

TEST_F(FontLookupTest, TheSystemsFontComesFirstThenTheShippedOneThenNothing) {
    if (!std::filesystem::exists(SYSTEM_FONT)) GTEST_SKIP() << "needs fonts-dejavu-core (scripts/bootstrap)";
    const std::filesystem::path shipped = folder.Path() / "assets" / "Fonts" / "Main.ttf";
    {
        // Nothing on the system, nothing shipped: no file, and the log says why.
        LogCapture log;
        EXPECT_EQ(FindFontFile(request, shipped), std::filesystem::path());
        ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Texts());
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("texts will not show"));
        EXPECT_TRUE(log.Contains(shipped.string()));
    }
    Copy(shipped);
    {
        LogCapture log;
        EXPECT_EQ(FindFontFile(request, shipped), shipped);
        ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Texts());
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("the game's own " + shipped.string()));
        EXPECT_TRUE(log.Contains("fontconfig found no font"));
        // The default for the game's main font takes the same shipped copy.
        EXPECT_EQ(DefaultFontFiles(folder.Path() / "assets"), (FontFiles{{"Fonts/Main", shipped}}));
    }
    // A font on the system wins over the shipped copy.
    const std::filesystem::path system = Copy(fonts / "DejaVuSans.ttf");
    {
        LogCapture log;
        EXPECT_EQ(FindFontFile(request, shipped), system);
        ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Texts());
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
        EXPECT_TRUE(log.Contains(system.string()));
    }
    {
        // Letters no font has: the shipped copy, else the system's with a warning.
        const FontRequest runes{"Fonts/Runes", "DejaVu Sans", "\xE1\x9A\xA0"};
        LogCapture log;
        EXPECT_EQ(FindFontFile(runes, shipped), shipped);
        std::filesystem::remove(shipped);
        EXPECT_EQ(FindFontFile(runes, shipped), system);
        EXPECT_TRUE(log.Contains("some letters will not show"));
        EXPECT_EQ(log.Lines().size(), 2u) << ::testing::PrintToString(log.Texts());
    }
}

TEST(SdlText, AMissingFontWarnsOnceAndDrawsNothing) {
    LogCapture log;
    TextRasterizer rasterizer(FontFiles{{"Fonts/Main", "/nonexistent/font.ttf"}});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(rasterizer.Measure("Fonts/Main", 40, "Play"));
        EXPECT_FALSE(rasterizer.Render("Fonts/Main", 30 + i, "Play", LineAlign::Left));
        EXPECT_FALSE(rasterizer.Render("Fonts/Unknown", 30, "Play", LineAlign::Left));
    }
    ASSERT_EQ(log.Lines().size(), 2u) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("\"Fonts/Main\""));
    EXPECT_TRUE(log.Contains("\"Fonts/Unknown\""));
}

TEST(SdlText, CacheKeysRoundTheSizeAndUnusedTextsAreDropped) {
    EXPECT_EQ(TextKey::Make("A", "Fonts/Main", 39.6f, LineAlign::Center),
              TextKey::Make("A", "Fonts/Main", 40.4f, LineAlign::Center));
    EXPECT_EQ(TextKey::Make("A", "F", 0.0f, LineAlign::Left).pixelSize, 1);
    EXPECT_EQ(TextKey::Make("A", "F", NAN, LineAlign::Left).pixelSize, 1);
    EXPECT_EQ(TextKey::Make("A", "F", 1e9f, LineAlign::Left).pixelSize, 512);
    TextKey a = TextKey::Make("A", "F", 40, LineAlign::Left);
    for (TextKey other : {TextKey::Make("B", "F", 40, LineAlign::Left), TextKey::Make("A", "G", 40, LineAlign::Left),
                          TextKey::Make("A", "F", 41, LineAlign::Left), TextKey::Make("A", "F", 40, LineAlign::Right)})
        EXPECT_TRUE(a < other || other < a);

    // A font that does not exist draws nothing, so the cache's bookkeeping
    // can be followed without a GL context.
    LogCapture log;
    TextRasterizer rasterizer(FontFiles{});
    TextCache cache(rasterizer);
    EXPECT_EQ(cache.Get(TextKey::Make("kept", "F", 40, LineAlign::Left)), nullptr);
    EXPECT_EQ(cache.Get(TextKey::Make("dropped", "F", 40, LineAlign::Left)), nullptr);
    for (std::int64_t frame = 0; frame <= TextCache::KEEP_FRAMES; ++frame) {
        cache.Get(TextKey::Make("kept", "F", 40, LineAlign::Left));
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
}

// ---- Input: SDL events into the engine's touches and mouse ----

namespace {

// A 100 x 200 point window drawn at twice the pixels (high DPI).
const ScreenMapping INPUT_MAPPING{.windowSize = {100, 200}, .drawableSize = {200, 400}};

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event MouseButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

struct SeenTouch {
    int finger;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

// One frame: the events that arrived since the previous one, then the fill.
InputState Frame(SdlInput& input, std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) EXPECT_TRUE(input.Handle(e));
    InputState state;
    input.Fill(state);
    return state;
}

void ExpectTouches(const InputState& state, std::initializer_list<SeenTouch> expected) {
    ASSERT_EQ(state.touches.size(), expected.size());
    std::size_t i = 0;
    for (const SeenTouch& want : expected) {
        const Touch& got = state.touches[i++];
        SCOPED_TRACE("touch " + std::to_string(i - 1));
        EXPECT_EQ(got.finger, want.finger);
        EXPECT_EQ(got.phase, want.phase) << ToString(got.phase);
        ExpectNear2(got.position, want.position);
        ExpectNear2(got.delta, want.delta);
    }
}

}  // namespace

TEST(SdlInput, FingersLiveBeganMovedStationaryEndedAcrossFrames) {
    SdlInput input;
    input.SetMapping(INPUT_MAPPING);
    // (0.25, 0.75) of the window: 50 pixels from the left, 100 from the bottom.
    ExpectTouches(Frame(input, {Finger(SDL_FINGERDOWN, 11, 0.25f, 0.75f)}), {{0, TouchPhase::Began, {50, 100}, {}}});
    ExpectTouches(Frame(input, {}), {{0, TouchPhase::Stationary, {50, 100}, {}}});
    // Moving up the window is +y on the screen.
    ExpectTouches(Frame(input, {Finger(SDL_FINGERMOTION, 11, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f)}),
                  {{0, TouchPhase::Moved, {50, 200}, {0, 100}}, {1, TouchPhase::Began, {100, 200}, {}}});
    // The first finger lifts; a new one takes the free number 0 but is listed
    // after the older finger 1.
    ExpectTouches(Frame(input, {Finger(SDL_FINGERUP, 11, 0.25f, 0.5f)}),
                  {{0, TouchPhase::Ended, {50, 200}, {}}, {1, TouchPhase::Stationary, {100, 200}, {}}});
    ExpectTouches(Frame(input, {Finger(SDL_FINGERDOWN, 13, 0.0f, 1.0f)}),
                  {{1, TouchPhase::Stationary, {100, 200}, {}}, {0, TouchPhase::Began, {0, 0}, {}}});
    // Fingers of another device with the same id are other fingers.
    ExpectTouches(Frame(input, {Finger(SDL_FINGERUP, 12, 0.5f, 0.5f, 8)}),
                  {{1, TouchPhase::Stationary, {100, 200}, {}}, {0, TouchPhase::Stationary, {0, 0}, {}}});
}

TEST(SdlInput, ATapBetweenTwoFramesStillBeginsAndEndsOnFramesOfTheirOwn) {
    SdlInput input;
    input.SetMapping(INPUT_MAPPING);
    InputState first = Frame(input, {Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 5, 0.6f, 0.5f),
                                     Finger(SDL_FINGERUP, 5, 0.6f, 0.5f)});
    ExpectTouches(first, {{0, TouchPhase::Began, {100, 200}, {}}});
    ExpectTouches(Frame(input, {}), {{0, TouchPhase::Ended, {120, 200}, {20, 0}}});
    ExpectTouches(Frame(input, {}), {});
    // Two quick taps of one finger id before a frame: two touches, not one.
    InputState both = Frame(input, {Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f), Finger(SDL_FINGERUP, 5, 0.1f, 0.5f),
                                    Finger(SDL_FINGERDOWN, 5, 0.9f, 0.5f), Finger(SDL_FINGERUP, 5, 0.9f, 0.5f)});
    ExpectTouches(both, {{0, TouchPhase::Began, {20, 200}, {}}, {1, TouchPhase::Began, {180, 200}, {}}});
    ExpectTouches(Frame(input, {}), {{0, TouchPhase::Ended, {20, 200}, {}}, {1, TouchPhase::Ended, {180, 200}, {}}});
}

TEST(SdlInput, TheMouseIsTouchZeroAndEachClickIsHandledOnce) {
    SdlInput input;
    input.SetMapping(INPUT_MAPPING);
    const std::size_t left = MouseState::Index(MouseButton::Left);
    const std::size_t right = MouseState::Index(MouseButton::Right);

    InputState moved = Frame(input, {MouseMove(10, 20)});
    EXPECT_TRUE(moved.mouseIsTouch);
    EXPECT_TRUE(moved.mouse.present);
    ExpectNear2(moved.mouse.position, {21, 359});  // the centre of the point's pixels, from the bottom
    EXPECT_TRUE(moved.touches.empty());

    // A click within one frame: pressed (and held) now, released next frame;
    // the touch likewise. What SDL makes up from the click is ignored.
    InputState down = Frame(input, {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
                                    Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
                                    MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20),
                                    Finger(SDL_FINGERUP, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(down.mouse.pressed[left] && down.mouse.held[left]);
    EXPECT_FALSE(down.mouse.released[left]);
    ExpectTouches(down, {{0, TouchPhase::Began, {21, 359}, {}}});
    InputState up = Frame(input, {});
    EXPECT_TRUE(up.mouse.released[left]);
    EXPECT_FALSE(up.mouse.pressed[left] || up.mouse.held[left]);
    ExpectTouches(up, {{0, TouchPhase::Ended, {21, 359}, {}}});

    // A drag with the left button: the touch follows the mouse.
    Frame(input, {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 100)});
    InputState dragged = Frame(input, {MouseMove(60, 90)});
    ExpectTouches(dragged, {{0, TouchPhase::Moved, {121, 219}, {20, 20}}});
    EXPECT_TRUE(dragged.mouse.held[left] && !dragged.mouse.pressed[left]);
    ExpectTouches(Frame(input, {MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 90)}),
                  {{0, TouchPhase::Ended, {121, 219}, {}}});

    // The right button is the mouse's only; a mouse made from a real touch is not the mouse.
    InputState rightClick = Frame(input, {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),
                                          MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 90, 190,
                                                           SDL_TOUCH_MOUSEID),
                                          MouseMove(90, 190, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(rightClick.mouse.pressed[right]);
    EXPECT_FALSE(rightClick.mouse.pressed[left]);
    ExpectNear2(rightClick.mouse.position, {3, 397});
    EXPECT_TRUE(rightClick.touches.empty());
}

TEST(SdlInput, LosingTheFocusCancelsTouchesAndLetsGoOfTheMouse) {
    SdlInput input;
    input.SetMapping(INPUT_MAPPING);
    Frame(input, {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10)});
    input.CancelAll();
    InputState state = Frame(input, {});
    ExpectTouches(state, {{0, TouchPhase::Canceled, {100, 200}, {}}, {1, TouchPhase::Canceled, {21, 379}, {}}});
    EXPECT_TRUE(state.mouse.released[MouseState::Index(MouseButton::Left)]);
    EXPECT_FALSE(state.mouse.held[MouseState::Index(MouseButton::Left)]);
    // The finger's late up finds nothing to end.
    ExpectTouches(Frame(input, {Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}), {});
}

TEST(SdlInput, WithoutMouseTouchesTheMouseIsAPointerOfItsOwn) {
    SdlInput input(false);
    input.SetMapping(INPUT_MAPPING);
    InputState state = Frame(input, {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10)});
    EXPECT_FALSE(state.mouseIsTouch);
    EXPECT_TRUE(state.touches.empty());
    EXPECT_TRUE(state.mouse.pressed[MouseState::Index(MouseButton::Left)]);
    SDL_Event other{};
    other.type = SDL_CONTROLLERBUTTONDOWN;
    EXPECT_FALSE(input.Handle(other));
}

namespace {
SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Wheel(int x, int y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}
}  // namespace

TEST(SdlInput, KeysAndTheWheelAreReportedOnceOnTheFrameAfterThem) {
    SdlInput input;
    InputState state = Frame(input, {KeyDown(SDLK_ESCAPE), KeyDown(SDLK_z, KMOD_LCTRL), KeyDown(SDLK_RETURN, KMOD_LALT),
                                     KeyDown(SDLK_KP_ENTER), KeyDown(SDLK_AC_BACK), KeyDown(SDLK_RIGHT, 0, true),
                                     KeyDown(SDLK_q), Wheel(0, 2), Wheel(1, -1, true)});
    ASSERT_EQ(state.keys.size(), 6u);  // q has no name in the engine
    const struct {
        Key key;
        unsigned mods;
        bool repeat;
    } want[] = {{Key::Escape, KEY_MOD_NONE, false}, {Key::Z, KEY_MOD_CTRL, false}, {Key::Enter, KEY_MOD_ALT, false},
                {Key::Enter, KEY_MOD_NONE, false},  {Key::Back, KEY_MOD_NONE, false}, {Key::Right, KEY_MOD_NONE, true}};
    for (std::size_t i = 0; i < state.keys.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        EXPECT_EQ(state.keys[i].key, want[i].key);
        EXPECT_EQ(state.keys[i].mods, want[i].mods);
        EXPECT_EQ(state.keys[i].repeat, want[i].repeat);
    }
    // A flipped wheel (natural scrolling) turns the same way for the game.
    ExpectNear2(state.wheel, {-1, 3});
    EXPECT_TRUE(input.Handle(KeyDown(SDLK_q)));  // taken, dropped

    InputState next = Frame(input, {});
    EXPECT_TRUE(next.keys.empty());
    ExpectNear2(next.wheel, {});
}

// ---- UI geometry: images, fills, 9-slices and text placement ----

namespace {

UiDrawItem ImageItem(Box2 rect, std::shared_ptr<const Sprite> sprite = nullptr, Vec2 unitScale = {1, 1}) {
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Image;
    item.corners = rect.Corners();
    item.unitScale = unitScale;
    item.sprite = std::move(sprite);
    return item;
}

std::shared_ptr<const Sprite> Framed(int size, int border) {
    Sprite sprite = Sprite::Filled("frame", size, size, Color::White());
    sprite.borders = {border, border, border, border};
    return std::make_shared<const Sprite>(std::move(sprite));
}

// The distinct x positions and u coordinates of the triangles, sorted.
std::vector<float> Distinct(const std::vector<UiVertex>& vertices, float (*pick)(const UiVertex&)) {
    std::vector<float> values;
    for (const UiVertex& v : vertices) {
        float value = pick(v);
        if (std::none_of(values.begin(), values.end(), [&](float x) { return std::fabs(x - value) < 1e-4f; }))
            values.push_back(value);
    }
    std::sort(values.begin(), values.end());
    return values;
}
float X(const UiVertex& v) { return v.position.x; }
float U(const UiVertex& v) { return v.uv.x; }
float T(const UiVertex& v) { return v.uv.y; }

void ExpectValues(const std::vector<float>& actual, std::vector<float> expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "value " << i;
}

}  // namespace

TEST(SdlUiGeometry, PlainImagesShowTheirFillWithTheSpriteUpsideUp) {
    UiDrawItem item = ImageItem({{10, 20}, {110, 70}});
    std::vector<UiVertex> whole = ImageTriangles(item);
    ASSERT_EQ(whole.size(), 6u);
    ExpectValues(Distinct(whole, X), {10, 110});
    // The picture's top row is texture row 0: the rectangle's top shows t = 0.
    for (const UiVertex& v : whole) EXPECT_NEAR(v.uv.y, v.position.y == 70 ? 0.0f : 1.0f, 1e-6f);

    item.fillAmount = 0.25f;
    std::vector<UiVertex> quarter = ImageTriangles(item);
    ExpectValues(Distinct(quarter, X), {10, 35});
    ExpectValues(Distinct(quarter, U), {0, 0.25f});
    item.fillFromEnd = true;
    ExpectValues(Distinct(ImageTriangles(item), X), {85, 110});
    item.fillDirection = FillDirection::Vertical;
    item.fillFromEnd = false;
    ExpectValues(Distinct(ImageTriangles(item), T), {0.75f, 1});  // the bottom quarter of the picture
    item.fillAmount = 0;
    EXPECT_TRUE(ImageTriangles(item).empty());
}

TEST(SdlUiGeometry, NineSlicedSpritesKeepTheirCornersAndStretchTheRest) {
    struct Case {
        const char* what;
        float width;
        Vec2 unitScale;
        float fill;
        std::vector<float> xs;
        std::vector<float> us;
    };
    // A 10-pixel sprite with 2-pixel borders on every side.
    const Case cases[] = {
        {"corners one reference pixel each", 100, {1, 1}, 1, {0, 2, 98, 100}, {0, 0.2f, 0.8f, 1}},
        {"a canvas scaled up twice", 100, {2, 2}, 1, {0, 4, 96, 100}, {0, 0.2f, 0.8f, 1}},
        {"narrower than its borders: they shrink together", 3, {1, 1}, 1, {0, 1.5f, 3}, {0, 0.2f, 0.8f, 1}},
        {"half filled: the right border is not shown", 100, {1, 1}, 0.5f, {0, 2, 50}, {0, 0.2f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawItem item = ImageItem({{0, 0}, {c.width, 40}}, Framed(10, 2), c.unitScale);
        item.fillAmount = c.fill;
        std::vector<UiVertex> triangles = ImageTriangles(item);
        ExpectValues(Distinct(triangles, X), c.xs);
        ExpectValues(Distinct(triangles, U), c.us);
    }
    // All nine cells of the full one.
    EXPECT_EQ(ImageTriangles(ImageItem({{0, 0}, {100, 40}}, Framed(10, 2))).size(), 9u * 6u);
}

TEST(SdlUiGeometry, TextsSitInTheirRectangleByAlignment) {
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.corners = Box2{{0, 0}, {200, 100}}.Corners();
    item.textSize = 20;
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        Vec2 bottomLeft;
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {0, 80}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {75, 40}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {150, 0}},
    };
    for (const Case& c : cases) {
        item.alignment = {c.h, c.v};
        std::array<Vec2, 4> corners = TextCorners(item, {50, 20}, 20);
        ExpectNear2(corners[0], c.bottomLeft);
        ExpectNear2(corners[2], c.bottomLeft + Vec2{50, 20});
    }
    // A text longer than its rectangle runs past both sides when centred.
    item.alignment = {};
    EXPECT_NEAR(TextCorners(item, {300, 20}, 20)[0].x, -50, 1e-3f);
    // Rasterised at a rounded size, the picture is scaled to the size asked.
    item.textSize = 30;
    ExpectNear2(TextCorners(item, {40, 20}, 20)[2] - TextCorners(item, {40, 20}, 20)[0], {60, 30});
    // On a rectangle turned a quarter to the left, the text turns with it.
    item.textSize = 20;
    item.corners = {Vec2{100, 0}, Vec2{100, 200}, Vec2{0, 200}, Vec2{0, 0}};
    item.alignment = {HorizontalAlign::Left, VerticalAlign::Bottom};
    std::array<Vec2, 4> turned = TextCorners(item, {50, 20}, 20);
    ExpectNear2(turned[1], {100, 50});
    ExpectNear2(turned[3], {80, 0});
}

TEST(SdlUiGeometry, KeptScreenItemsAreLaidOverARectangleCoverOfWholePixels) {
    // The screen is 100 x 50; each case's boxes and the cover it should get.
    struct Case {
        const char* what;
        std::vector<Box2> boxes;
        std::vector<Box2> cover;
    };
    const Case cases[] = {
        {"apart, each rounded out to whole pixels",
         {{{1.5f, 1.5f}, {9.2f, 9}}, {{20, 20}, {30, 30}}},
         {{{1, 1}, {10, 9}}, {{20, 20}, {30, 30}}}},
        {"one inside another", {{{0, 0}, {50, 40}}, {{10, 10}, {20, 20}}}, {{{0, 0}, {50, 40}}}},
        {"touching edges merge", {{{0, 0}, {10, 10}}, {{10, 0}, {20, 5}}}, {{{0, 0}, {20, 10}}}},
        // The second meets neither the first nor the third, but their merged box.
        {"a merge that reaches a third",
         {{{0, 0}, {10, 30}}, {{35, 20}, {45, 28}}, {{5, 0}, {40, 5}}},
         {{{0, 0}, {45, 30}}}},
        {"clipped to the screen, nothing outside it",
         {{{-10, -10}, {5, 5}}, {{90, 40}, {120, 60}}, {{200, 0}, {210, 10}}, {{5, 5}, {5, 20}}},
         {{{0, 0}, {5, 5}}, {{90, 40}, {100, 50}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(MergedCover(c.boxes, {100, 50}), c.cover) << c.what;

    const std::vector<UiVertex> vertices{{{4, 2}, {}}, {{1, 7}, {}}, {{3, -1}, {}}, {{50, 50}, {}}};
    EXPECT_EQ(BoundsOf(vertices, 0, 3), (Box2{{1, -1}, {4, 7}}));
}

// ---- Sound: the mixer's voices (SDL's disk driver stands in for a sound card) ----

namespace {

// SDL reads its audio driver from the environment when the device opens.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

ClipRef Beep(const char* name, float seconds) {
    const int frames = static_cast<int>(seconds * static_cast<float>(Clip::DEFAULT_SAMPLE_RATE));
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(static_cast<std::int16_t>((i / 50) % 2 ? 12000 : -12000));
    return std::make_shared<Clip>(name, std::move(samples));
}

// Waits (real time: sound runs on it) until the voice's state is `wanted`.
// A busy machine may run the sound thread late, hence the generous limit.
bool WaitFor(SdlAudio& audio, VoiceId voice, VoiceState wanted, int maxMs = 5000) {
    for (int waited = 0; waited < maxMs; waited += 10) {
        audio.Update();
        if (audio.State(voice) == wanted) return true;
        SDL_Delay(10);
    }
    return false;
}

class SdlAudioTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file{"SDL_DISKAUDIOFILE", (folder.Path() / "out.raw").string()};
    // The file device plays one buffer per delay. At the buffer's own length
    // (1024 frames at 44100 Hz) it keeps real time, as a sound card does; any
    // faster and a short clip ends before a loaded machine runs the next line
    // of a test, which then finds it over instead of playing.
    ScopedEnv pace{"SDL_DISKAUDIODELAY", "23"};
};

}  // namespace

TEST_F(SdlAudioTest, VoicesPlayPauseResumeAndEnd) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Active());
    ClipRef beep = Beep("beep", 0.15f);
    VoiceId voice = audio.Start({.player = "Player", .clip = beep, .volume = 0.5f});
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(audio.State(voice), VoiceState::Playing);
    audio.Pause(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Paused);
    SDL_Delay(300);  // longer than the clip: a paused voice does not run out
    audio.Update();
    EXPECT_EQ(audio.State(voice), VoiceState::Paused);
    audio.Resume(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Playing);
    EXPECT_TRUE(WaitFor(audio, voice, VoiceState::Ended));  // by itself, after its length

    VoiceId stopped = audio.Start({.player = "Player", .clip = beep});
    audio.Stop(stopped);
    EXPECT_EQ(audio.State(stopped), VoiceState::Ended);
    audio.Pause(stopped);  // a voice that ended takes no orders
    EXPECT_EQ(audio.State(stopped), VoiceState::Ended);
    EXPECT_EQ(audio.State(12345), VoiceState::Ended);
}

TEST_F(SdlAudioTest, LoopsRunOnUntilToldOtherwise) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Active());
    ClipRef beep = Beep("beep", 0.1f);
    VoiceId looping = audio.Start({.player = "Music", .clip = beep, .loop = true});
    // A voice started without looping and told to loop while it plays.
    VoiceId later = audio.Start({.player = "Hum", .clip = beep});
    audio.SetLoop(later, true);
    for (int i = 0; i < 30; ++i) {  // three passes and more
        audio.Update();
        SDL_Delay(10);
    }
    EXPECT_EQ(audio.State(looping), VoiceState::Playing);
    EXPECT_EQ(audio.State(later), VoiceState::Playing);
    // Looping off: the pass that sounds ends, then the voice.
    audio.SetLoop(looping, false);
    EXPECT_TRUE(WaitFor(audio, looping, VoiceState::Ended));
    audio.Stop(later);
}

TEST_F(SdlAudioTest, OneShotsOverlapAndVoicesKeepTheirOwnChannels) {
    LogCapture log;
    SdlAudio audio(AudioOptions{.oneShotChannels = 2, .voiceChannels = 2});
    ASSERT_TRUE(audio.Active());
    ClipRef beep = Beep("beep", 1.0f);
    VoiceId music = audio.Start({.player = "Music", .clip = beep, .loop = true});
    VoiceId a = audio.Start({.player = "Fx", .clip = beep, .oneShot = true});
    VoiceId b = audio.Start({.player = "Fx", .clip = beep, .oneShot = true});
    EXPECT_EQ(audio.State(a), VoiceState::Playing);
    EXPECT_EQ(audio.State(b), VoiceState::Playing);
    // A third one-shot takes the oldest one's channel, never the music's.
    VoiceId c = audio.Start({.player = "Fx", .clip = beep, .oneShot = true});
    EXPECT_EQ(audio.State(a), VoiceState::Ended);
    EXPECT_EQ(audio.State(c), VoiceState::Playing);
    EXPECT_EQ(audio.State(music), VoiceState::Playing);
    // Voices do not steal: with both reserved channels busy, a third stays silent.
    VoiceId second = audio.Start({.player = "Hum", .clip = beep});
    EXPECT_NE(second, 0u);
    EXPECT_EQ(audio.Start({.player = "Extra", .clip = beep}), 0u);
    EXPECT_EQ(audio.Start({.player = "Extra", .clip = beep}), 0u);
    EXPECT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Texts());
    // A stopped voice frees its channel.
    audio.Stop(second);
    EXPECT_NE(audio.Start({.player = "Extra", .clip = beep}), 0u);
}

TEST_F(SdlAudioTest, TheBackgroundPausesWhatSoundsAndBringsBackOnlyThat) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Active());
    ClipRef beep = Beep("beep", 1.0f);
    VoiceId music = audio.Start({.player = "Music", .clip = beep, .loop = true});
    VoiceId held = audio.Start({.player = "Hum", .clip = beep, .loop = true});
    audio.Pause(held);  // the game paused this one itself
    audio.SuspendAll();
    EXPECT_EQ(audio.State(music), VoiceState::Paused);
    audio.ResumeSuspended();
    EXPECT_EQ(audio.State(music), VoiceState::Playing);
    EXPECT_EQ(audio.State(held), VoiceState::Paused);
}

// Eight loud sounds at once, each near full scale: summed as they are, they
// would clip for most of their length. Mixed with headroom and limited, the
// device's output stays under the limiter's ceiling and is still loud.
TEST_F(SdlAudioTest, ManyLoudSoundsAtOnceComeOutUnclipped) {
    {
        SdlAudio audio;
        ASSERT_TRUE(audio.Active());
        ASSERT_EQ(audio.Format().format, AUDIO_F32SYS);
        std::vector<std::int16_t> square;
        for (int i = 0; i < 8820; ++i) square.push_back(static_cast<std::int16_t>((i / 60) % 2 ? 29000 : -29000));
        ClipRef loud = std::make_shared<Clip>("loud", std::move(square));
        VoiceId last = 0;
        for (int i = 0; i < 8; ++i) last = audio.Start({.player = "Fx", .clip = loud, .oneShot = true});
        ASSERT_NE(last, 0u);
        EXPECT_TRUE(WaitFor(audio, last, VoiceState::Ended));
        SDL_Delay(100);  // the last buffers reach the file
    }  // closing the device finishes the file
    std::optional<std::string> mixed = Files::ReadAll(folder.Path() / "out.raw");
    ASSERT_TRUE(mixed);
    float peak = 0;
    int atFullScale = 0;
    for (std::size_t i = 0; i + sizeof(float) <= mixed->size(); i += sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, mixed->data() + i, sizeof sample);
        peak = std::max(peak, std::fabs(sample));
        atFullScale += std::fabs(sample) >= 0.99f ? 1 : 0;
    }
    EXPECT_EQ(atFullScale, 0);
    EXPECT_LT(peak, 0.98f + 1e-4f);
    EXPECT_GT(peak, 0.8f);
}

// A clip whose samples are not made yet is made on another thread: starting
// it does not wait for the making, the voice counts as playing at once and
// sounds once its clip is ready; paused meanwhile it stays paused, stopped it
// is never heard.
TEST_F(SdlAudioTest, AClipNotMadeYetIsMadeAwayFromTheCallerAndPlaysWhenReady) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Active());
    std::atomic<bool> madeElsewhere{false};
    const std::thread::id caller = std::this_thread::get_id();
    auto slow = std::make_shared<Clip>("slow", 4410, [&] {
        madeElsewhere = std::this_thread::get_id() != caller;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<std::int16_t> samples;
        for (int i = 0; i < 4410; ++i) samples.push_back(static_cast<std::int16_t>((i / 50) % 2 ? 12000 : -12000));
        return samples;
    });
    const auto before = std::chrono::steady_clock::now();
    VoiceId played = audio.Start({.player = "Fx", .clip = slow, .oneShot = true});
    VoiceId held = audio.Start({.player = "Hum", .clip = slow});
    VoiceId stopped = audio.Start({.player = "Gone", .clip = slow});
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(400));  // the making takes 500
    ASSERT_NE(played, 0u);
    EXPECT_EQ(audio.State(played), VoiceState::Playing);
    audio.Pause(held);
    audio.Stop(stopped);
    EXPECT_EQ(audio.State(stopped), VoiceState::Ended);

    EXPECT_TRUE(WaitFor(audio, played, VoiceState::Ended));
    EXPECT_TRUE(madeElsewhere);
    EXPECT_TRUE(slow->SamplesReady());
    EXPECT_EQ(audio.State(held), VoiceState::Paused);
    audio.Resume(held);
    EXPECT_EQ(audio.State(held), VoiceState::Playing);
    EXPECT_TRUE(WaitFor(audio, held, VoiceState::Ended));
    // Made once, it plays at once from then on.
    VoiceId again = audio.Start({.player = "Fx", .clip = slow, .oneShot = true});
    EXPECT_EQ(audio.State(again), VoiceState::Playing);
}

// A streamed clip is made as it plays: its stream is read on another thread,
// only a fraction of a second ahead of the sound card (not at all while the
// voice is paused), and what it makes is what comes out of the mix.
TEST_F(SdlAudioTest, AStreamedClipIsReadAsItPlaysAndComesOutAsItWasMade) {
    constexpr double PI = 3.14159265358979323846;
    const auto wave = [&](std::size_t n) { return static_cast<float>(0.25 + 0.25 * std::sin(2.0 * PI * static_cast<double>(n) / 100.0)); };
    class Wave final : public SoundStream {
    public:
        Wave(std::function<float(std::size_t)> value, std::atomic<std::size_t>& read, std::atomic<bool>& elsewhere)
            : value_(std::move(value)), read_(read), elsewhere_(elsewhere), caller_(std::this_thread::get_id()) {}
        void Read(float* out, std::size_t frames) override {
            if (std::this_thread::get_id() != caller_) elsewhere_ = true;
            for (std::size_t f = 0; f < frames; ++f, ++next_) out[2 * f] = out[2 * f + 1] = value_(next_);
            read_ += frames;
        }

    private:
        std::function<float(std::size_t)> value_;
        std::atomic<std::size_t>& read_;
        std::atomic<bool>& elsewhere_;
        std::thread::id caller_;
        std::size_t next_ = 0;
    };
    std::atomic<std::size_t> read{0};
    std::atomic<bool> elsewhere{false};
    {
        SdlAudio audio;
        ASSERT_TRUE(audio.Active());
        ASSERT_EQ(audio.Format().format, AUDIO_F32SYS);
        const auto tune = std::make_shared<Clip>("tune", 44100u * 600u, Clip::StreamSource([&] {
                                                     return std::make_unique<Wave>(wave, read, elsewhere);
                                                 }),
                                                 2);
        VoiceId voice = audio.Start({.player = "Music", .clip = tune, .loop = true});
        ASSERT_NE(voice, 0u);
        EXPECT_EQ(audio.State(voice), VoiceState::Playing);
        for (int waited = 0; waited < 5000 && read == 0; waited += 10) SDL_Delay(10);
        SDL_Delay(300);
        audio.Update();
        EXPECT_EQ(audio.State(voice), VoiceState::Playing);
        EXPECT_TRUE(elsewhere);
        // Ten minutes long, yet only what has played and the ring ahead of it is made.
        EXPECT_GT(read.load(), 0u);
        EXPECT_LT(read.load(), 44100u * 3u);

        // Paused, the ring stays full and nothing more is read.
        audio.Pause(voice);
        SDL_Delay(100);
        const std::size_t held = read;
        SDL_Delay(200);
        EXPECT_EQ(read.load(), held);
        audio.Resume(voice);
        SDL_Delay(100);
        audio.Stop(voice);
        EXPECT_EQ(audio.State(voice), VoiceState::Ended);
        SDL_Delay(100);  // the last buffers reach the file
    }
    // The mix gives back exactly what the stream made (the headroom made up,
    // nothing near the limiter's knee), from its first frame on.
    std::optional<std::string> mixed = Files::ReadAll(folder.Path() / "out.raw");
    ASSERT_TRUE(mixed);
    std::vector<float> out(mixed->size() / sizeof(float));
    std::memcpy(out.data(), mixed->data(), out.size() * sizeof(float));
    std::size_t first = 0;
    while (first < out.size() && std::fabs(out[first]) < 1e-6f) ++first;
    ASSERT_LT(first + 2 * 4410, out.size());
    EXPECT_EQ(first % 2, 0u);
    for (std::size_t n = 0; n < 4410; ++n) {
        ASSERT_NEAR(out[first + 2 * n], wave(n), 1e-5) << n;
        ASSERT_NEAR(out[first + 2 * n + 1], wave(n), 1e-5) << n;
    }
}

// What the game does to a voice while the application is away holds when it
// comes back: one it resumed meanwhile plays on (and ends), one it paused
// meanwhile stays paused.
TEST_F(SdlAudioTest, WhatTheGameDoesWhileAwayHoldsWhenItComesBack) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Active());
    VoiceId resumed = audio.Start({.player = "Fx", .clip = Beep("short", 0.2f)});
    VoiceId paused = audio.Start({.player = "Music", .clip = Beep("beep", 1.0f), .loop = true});
    audio.SuspendAll();
    audio.Resume(resumed);
    audio.Pause(paused);
    audio.ResumeSuspended();
    EXPECT_EQ(audio.State(paused), VoiceState::Paused);
    EXPECT_TRUE(WaitFor(audio, resumed, VoiceState::Ended));
    EXPECT_EQ(audio.State(paused), VoiceState::Paused);
}

TEST_F(SdlAudioTest, BadClipsAreRefusedWithOneWarning) {
    LogCapture log;
    SdlAudio audio;
    auto odd = std::make_shared<Clip>("odd", std::vector<std::int16_t>{1, 2, 3}, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(audio.Start({.player = "Player", .clip = odd}), 0u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"odd\""));
}

TEST(SdlAudioWithoutDevice, RunsSilentAfterOneWarning) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    SdlAudio audio;
    EXPECT_FALSE(audio.Active());
    EXPECT_EQ(audio.Start({.player = "Player", .clip = Beep("beep", 0.1f)}), 0u);
    audio.Update();
    audio.SuspendAll();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("runs silent"));

    LogCapture off;
    SdlAudio switchedOff(AudioOptions{.enabled = false});
    EXPECT_FALSE(switchedOff.Active());
    EXPECT_EQ(off.Lines().size(), 1u);
}
