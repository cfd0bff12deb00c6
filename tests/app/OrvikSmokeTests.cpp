// The game executable end to end in a window under Xvfb: orvik plays a small
// level from a script (a picture at the start, the turns that make the route,
// play, the voyage to the castle, a picture of the end) with the disk audio
// driver writing what it plays. Run by CTest under scripts/with-display.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/support/TempFolder.h"

namespace {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGBA

    static std::optional<Png> Load(const std::filesystem::path& path) {
        int w = 0, h = 0, n = 0;
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!data) return std::nullopt;
        Png png{w, h, std::vector<unsigned char>(data, data + static_cast<std::size_t>(w) * h * 4)};
        stbi_image_free(data);
        return png;
    }
    std::size_t DistinctColours() const {
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            colours.insert(pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16);
        return colours.size();
    }
    // Share of pixels that differ noticeably from the other picture's.
    double ChangedShare(const Png& other) const {
        std::size_t changed = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(pixels[i + c] - other.pixels[i + c]);
            changed += d > 24;
        }
        return static_cast<double>(changed) / static_cast<double>(pixels.size() / 4);
    }
};

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs orvik with these arguments and its own data folder; its exit status.
int RunOrvik(const TestSupport::TempFolder& folder, const std::vector<std::string>& args) {
    std::string command = Quoted(ORVIK_EXE) + " --data-dir " + Quoted((folder.Path() / "data").string());
    for (const auto& arg : args) command += " " + Quoted(arg);
    command += " >" + Quoted((folder.Path() / "out.txt").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output(const TestSupport::TempFolder& folder) {
    std::ifstream in(folder.Path() / "out.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(OrvikWindow, PlaysALevelFromAScriptToTheVictoryWithPicturesAndSound) {
    const char* audioFile = std::getenv("SDL_DISKAUDIOFILE");
    if (!std::getenv("DISPLAY") || !audioFile)
        GTEST_SKIP() << "needs a display and the disk audio driver (CTest provides both)";
    std::filesystem::remove(audioFile);
    TestSupport::TempFolder folder;
    const auto start = folder.Path() / "start.png";
    const auto end = folder.Path() / "end.png";
    const std::string script = "wait 30; shot " + start.string() +
                               "; turn 1,0; turn 2,0:2; wait 30; play; until end 3600; wait 60; shot " + end.string();
    ASSERT_EQ(RunOrvik(folder, {"--window", "360x640", "--level", SMOKE_LEVEL, "--script", script}), 0)
        << Output(folder);

    const std::optional<Png> first = Png::Load(start);
    const std::optional<Png> last = Png::Load(end);
    ASSERT_TRUE(first && last) << Output(folder);
    for (const Png* png : {&*first, &*last}) {
        EXPECT_EQ(png->width, 360);
        EXPECT_EQ(png->height, 640);
        EXPECT_GT(png->DistinctColours(), 200u);
    }
    ASSERT_EQ(first->pixels.size(), last->pixels.size());
    EXPECT_GT(first->ChangedShare(*last), 0.02);

    // The disk driver writes silence until the music starts; after that the
    // samples must not all be zero.
    std::ifstream pcm(audioFile, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(pcm)), std::istreambuf_iterator<char>());
    std::size_t loud = 0;
    for (char b : bytes) loud += b != 0;
    EXPECT_GT(bytes.size(), 0u);
    EXPECT_GT(loud, bytes.size() / 100) << "the written sound is silence";
}

TEST(OrvikWindow, TakesAScreenshotAfterTheFramesAskedFor) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    TestSupport::TempFolder folder;
    const auto shot = folder.Path() / "frame.png";
    ASSERT_EQ(RunOrvik(folder, {"--window", "300x500", "--frames", "20", "--screenshot", shot.string()}), 0)
        << Output(folder);
    const std::optional<Png> png = Png::Load(shot);
    ASSERT_TRUE(png) << Output(folder);
    EXPECT_EQ(png->width, 300);
    EXPECT_EQ(png->height, 500);
    EXPECT_GT(png->DistinctColours(), 200u);
}

// Bad usage exits 2 without opening a window, with a message.
TEST(OrvikCommandLine, RefusesBadUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--window", "540"},
        {"--window", "0x960"},
        {"--frames", "-3"},
        {"--level"},
        {"--level", "/no/such/level.json"},
        {"--assets", "/no/such/folder"},
        {"--script", "sail away"},
        {"--script", "turn 1;"},
        {"--script", "shot a.png", "--screenshot", "b.png"},
    };
    for (const auto& args : cases) {
        TestSupport::TempFolder folder;
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(RunOrvik(folder, args), 2) << joined;
        EXPECT_NE(Output(folder).find("orvik: "), std::string::npos) << joined;
    }
}

TEST(OrvikCommandLine, AnswersHelpAndVersion) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(RunOrvik(folder, {"--help"}), 0);
    EXPECT_NE(Output(folder).find("--level PATH"), std::string::npos);
    EXPECT_EQ(RunOrvik(folder, {"--version"}), 0);
    EXPECT_NE(Output(folder).find("orvik " ORVIK_VERSION), std::string::npos);
}

}  // namespace
