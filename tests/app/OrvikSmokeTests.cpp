// The game executable end to end in a window under Xvfb, driven by scripts
// in the level tool's script language as a player would play: tutorials
// continued, tiles tapped, buttons pressed, pictures taken along the way,
// with the disk audio driver writing what it plays. Run by CTest under
// scripts/with-display.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/support/PngFile.h"
#include "engine/support/TempFolder.h"

namespace {

using TestSupport::Png;

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs orvik with these arguments and its own data folder (given with
// --data-dir, or else as the player's usual folder under a home of its own);
// its exit status. What it printed is in the folder's out.txt (stdout) and
// err.txt (stderr).
int RunOrvik(const TestSupport::TempFolder& folder, const std::vector<std::string>& args, bool dataDir = true) {
    std::string command = dataDir ? Quoted(ORVIK_EXE) + " --data-dir " + Quoted((folder.Path() / "data").string())
                                  : "env -u ORVIK_DATA_DIR HOME=" + Quoted(folder.Path().string()) +
                                        " XDG_DATA_HOME=" + Quoted((folder.Path() / "xdg").string()) + " " +
                                        Quoted(ORVIK_EXE);
    for (const auto& arg : args) command += " " + Quoted(arg);
    command += " >" + Quoted((folder.Path() / "out.txt").string()) + " 2>" + Quoted((folder.Path() / "err.txt").string());
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Output(const TestSupport::TempFolder& folder) {
    return ReadText(folder.Path() / "out.txt") + ReadText(folder.Path() / "err.txt");
}

std::string Asset(const std::string& resource) { return std::string(ASSETS_DIR) + "/" + resource + ".json"; }

// Pictures a script took, each checked: the window's size, a real picture
// (not one flat colour), and different from the picture before it.
void ExpectPictures(const std::vector<std::filesystem::path>& files, int width, int height, const std::string& log) {
    std::optional<Png> previous;
    for (const auto& file : files) {
        std::optional<Png> png = Png::Load(file);
        ASSERT_TRUE(png) << file << "\n" << log;
        EXPECT_EQ(png->width, width) << file;
        EXPECT_EQ(png->height, height) << file;
        EXPECT_GT(png->DistinctColours(), 200u) << file << " is blank";
        if (previous && previous->pixels.size() == png->pixels.size()) {
            EXPECT_GT(previous->ChangedShare(*png), 0.02) << file << " shows what the picture before it showed";
        }
        previous = std::move(png);
    }
}

TEST(OrvikWindow, ANewPlayerGoesFromTheMapThroughTheFirstLevelAndHomeWithPicturesAndSound) {
    const char* audioFile = std::getenv("SDL_DISKAUDIOFILE");
    if (!std::getenv("DISPLAY") || !audioFile)
        GTEST_SKIP() << "needs a display and the disk audio driver (CTest provides both)";
    std::filesystem::remove(audioFile);
    TestSupport::TempFolder folder;
    const auto shot = [&](const char* name) { return folder.Path() / (std::string(name) + ".png"); };
    // As a new player meets the game: the main menu with the level map, the
    // first level chosen and played; its two tutorial panels, each continued
    // once its button has come; the one turn that makes the route, the play
    // button, the voyage, the level-end screen and home to the map again.
    const std::string script =
        "wait 1; shot " + shot("map").string() + "; press Level 1-1; press Play; wait 0.5; shot " +
        shot("tutor").string() + "; press TutorContinue; press TutorContinue; wait 0.5; shot " +
        shot("board").string() + "; tap 1,0; play; wait 1; shot " + shot("sailing").string() + "; run; wait 1; shot " +
        shot("end").string() + "; press EndHome; wait 1; shot " + shot("home").string();
    ASSERT_EQ(RunOrvik(folder, {"--window", "360x640", "--script", script}), 0) << Output(folder);

    const auto transcript = nlohmann::json::parse(ReadText(folder.Path() / "out.txt"), nullptr, false);
    ASSERT_TRUE(transcript.is_object()) << Output(folder);
    EXPECT_EQ(transcript.value("outcome", ""), "victory");
    EXPECT_EQ(transcript.value("stars", 0), 3);
    EXPECT_EQ(transcript.value("turns", 0), 1);
    // Heard from the level's first route on.
    ASSERT_FALSE(transcript["events"].empty());
    EXPECT_EQ(transcript["events"][0].value("type", ""), "route");
    ExpectPictures({shot("map"), shot("tutor"), shot("board"), shot("sailing"), shot("end"), shot("home")}, 360, 640,
                   Output(folder));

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
    ExpectPictures({shot}, 300, 500, Output(folder));
}

// A level file is checked as the level tool checks levels before any window
// opens: one that breaks a rule is refused with the tool's messages; one
// that merely cannot be won still plays.
TEST(OrvikWindow, RefusesALevelThatBreaksARuleButPlaysAnUnwinnableOne) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    const std::string tile = R"({"position": [%X, 0], "tileId": "%ID", "startRotation": %R, "contentType": "%C", "contentPower": %P})";
    const auto level = [&](std::vector<std::vector<std::string>> tiles, int drakkarPower = 1) {
        std::string list;
        for (const auto& t : tiles) {
            std::string text = tile;
            const char* keys[] = {"%X", "%ID", "%R", "%C", "%P"};
            for (std::size_t k = 0; k < 5; ++k) text.replace(text.find(keys[k]), std::string(keys[k]).size(), t[k]);
            list += (list.empty() ? "" : ", ") + text;
        }
        return R"({"data": {"general": {"drakkarPower": )" + std::to_string(drakkarPower) +
               R"(, "highTurnCount": 1, "normalTurnCount": 2}, "map": {"tiles": [)" + list + "]}}}";
    };
    struct Case {
        const char* name;
        std::string text;
        int exit;
        const char* said;  // a part of the message, for refused files
    };
    const std::vector<Case> cases = {
        {"no castle", level({{"0", "start", "0", "Drakkar", "1"}, {"1", "straight", "0", "None", "0"}}), 1,
         "no tile carries a Castle"},
        {"rotation out of range",
         level({{"0", "start", "0", "Drakkar", "1"}, {"1", "straight", "9", "None", "0"}, {"2", "castle", "0", "Castle", "1"}}),
         1, "startRotation 9"},
        {"unknown tile",
         level({{"0", "start", "0", "Drakkar", "1"}, {"1", "whirlpool", "0", "None", "0"}, {"2", "castle", "0", "Castle", "1"}}),
         1, "whirlpool"},
        {"not a level", R"({"data": 3})", 1, "level.json"},
        {"not JSON", "tiles, tiles", 1, "not valid JSON"},
        // The castle wants more power than the ship can ever have.
        {"unwinnable",
         level({{"0", "start", "0", "Drakkar", "1"}, {"1", "straight", "0", "None", "0"}, {"2", "castle", "0", "Castle", "5"}}),
         0, nullptr},
    };
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        const auto file = folder.Path() / "level.json";
        std::ofstream(file) << c.text;
        EXPECT_EQ(RunOrvik(folder, {"--window", "200x360", "--level", file.string(), "--frames", "10"}), c.exit)
            << c.name << "\n" << Output(folder);
        if (c.said) {
            const std::string err = ReadText(folder.Path() / "err.txt");
            EXPECT_NE(err.find(file.string() + ": "), std::string::npos) << c.name << "\n" << err;
            EXPECT_NE(err.find(c.said), std::string::npos) << c.name << "\n" << err;
        }
    }
}

// A catalogue level started from its file opens in the player's data with
// the levels before it, so the map offers it afterwards: the third level
// chosen on the map plays (its heads-up menu is there at once, with no
// tutorial in front as on the first).
TEST(OrvikWindow, ALevelStartedFromItsFileStaysOpenOnTheMap) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    TestSupport::TempFolder folder;
    ASSERT_EQ(RunOrvik(folder, {"--window", "200x360", "--level", Asset("Levels/1-03"), "--frames", "5"}), 0)
        << Output(folder);
    EXPECT_EQ(RunOrvik(folder, {"--window", "200x360", "--script", "press Level 1-3; press Play; press Pause"}), 0)
        << Output(folder);
}

// A level file outside the catalogue plays as level 1 of a catalogue of its
// own: the win runs to the level-end screen and is numbered 1 (not the
// catalogue's last), and the player's saves never hear of it.
TEST(OrvikWindow, ALevelOutsideTheCataloguePlaysAsTheOnlyLevelOfItsOwn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    TestSupport::TempFolder folder;
    ASSERT_EQ(RunOrvik(folder, {"--window", "200x360", "--level", Asset("Levels/1-03"), "--frames", "5"}, false), 0)
        << Output(folder);
    const auto saves = folder.Path() / "xdg" / "orvik" / "Data" / "DAT.save";
    const std::string before = ReadText(saves);
    ASSERT_FALSE(before.empty()) << Output(folder);

    const auto own = folder.Path() / "own.json";
    std::filesystem::copy_file(Asset("Levels/1-01"), own);
    ASSERT_EQ(RunOrvik(folder,
                       {"--window", "200x360", "--level", own.string(), "--script", "tap 1,0; play; run; wait 1"}, false),
              0)
        << Output(folder);
    const auto transcript = nlohmann::json::parse(ReadText(folder.Path() / "out.txt"), nullptr, false);
    ASSERT_TRUE(transcript.is_object()) << Output(folder);
    EXPECT_EQ(transcript.value("outcome", ""), "victory");
    const std::string err = ReadText(folder.Path() / "err.txt");
    EXPECT_NE(err.find("Stop Level Level 1\n"), std::string::npos) << Output(folder);
    EXPECT_EQ(ReadText(saves), before) << "the player's saves changed";

    // A data folder asked for is the one played on, even for such a file.
    ASSERT_EQ(RunOrvik(folder, {"--window", "200x360", "--level", own.string(), "--script", "tap 1,0; play; run; wait 1"}),
              0)
        << Output(folder);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "Data" / "DAT.save")) << Output(folder);
}

// A script command that cannot be done stops the script and names it.
TEST(OrvikWindow, AScriptCommandThatCannotBeDoneExits2NamingIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    TestSupport::TempFolder folder;
    EXPECT_EQ(RunOrvik(folder, {"--window", "200x360", "--level", Asset("Levels/1-02"), "--script",
                                "wait 0.2; press NoSuchButton; shot " + (folder.Path() / "never.png").string()}),
              2);
    EXPECT_NE(ReadText(folder.Path() / "err.txt").find("NoSuchButton"), std::string::npos) << Output(folder);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "never.png"));
}

// A picture that cannot be written names its file; the window is there, so
// the message does not blame a missing one.
TEST(OrvikWindow, AShotThatCannotBeSavedExits2NamingTheFile) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    TestSupport::TempFolder folder;
    // Its folder is a file, so no folder can be made for it.
    std::ofstream(folder.Path() / "blocker") << "a file";
    const std::string file = (folder.Path() / "blocker" / "shot.png").string();
    EXPECT_EQ(RunOrvik(folder, {"--window", "200x360", "--level", Asset("Levels/1-02"), "--script", "shot " + file}), 2);
    const std::string err = ReadText(folder.Path() / "err.txt");
    EXPECT_NE(err.find("could not save " + file), std::string::npos) << Output(folder);
    EXPECT_EQ(err.find("need a window"), std::string::npos) << Output(folder);
}

// The settings the player changed reach SET.save however the program is
// told to end: SIGTERM (a session ending) or SIGINT (Ctrl+C in a terminal),
// with no Back or Continue pressed.
TEST(OrvikWindow, SettingsChangedInTheWindowAreSavedWhenTheProgramIsToldToEnd) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        TestSupport::TempFolder folder;
        const auto changed = folder.Path() / "changed.png";
        // The shot is taken once the switch is off: the sign to send the signal.
        const std::string command =
            "exec " + Quoted(ORVIK_EXE) + " --data-dir " + Quoted((folder.Path() / "data").string()) +
            " --window 200x360 --script " +
            Quoted("press SettingsButton; wait 0.5; press Music; shot " + changed.string() + "; wait 100") + " >" +
            Quoted((folder.Path() / "out.txt").string()) + " 2>" + Quoted((folder.Path() / "err.txt").string());
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 600 && !std::filesystem::exists(changed); ++i) usleep(100 * 1000);
        // The picture is written before the next frame starts; give it that frame.
        usleep(300 * 1000);
        kill(pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(std::filesystem::exists(changed)) << Output(folder);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output(folder);
        const auto settings = nlohmann::json::parse(ReadText(folder.Path() / "data" / "Data" / "SET.save"), nullptr, false);
        ASSERT_TRUE(settings.is_object()) << Output(folder);
        EXPECT_EQ(settings.value("Music", true), false) << Output(folder);
    }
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
        {"--script", "tap 1;"},
        {"--script", "wait soon"},
        {"--script", "play now"},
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

// getopt_long's conventions: one line naming the problem and a pointer to
// --help; values joined by '='.
TEST(OrvikCommandLine, SaysWhatIsWrongInOneLineAndPointsToHelp) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(RunOrvik(folder, {"--bogus"}), 2);
    EXPECT_EQ(ReadText(folder.Path() / "err.txt"),
              "orvik: unknown option '--bogus'\nTry 'orvik --help' for more information.\n");
    EXPECT_EQ(RunOrvik(folder, {"--frames=0"}), 2);
    EXPECT_NE(ReadText(folder.Path() / "err.txt").find("--frames wants a positive whole number, not \"0\""),
              std::string::npos);
    EXPECT_EQ(RunOrvik(folder, {"--", "stray"}), 2);
    EXPECT_NE(ReadText(folder.Path() / "err.txt").find("unexpected argument 'stray'"), std::string::npos);
}

TEST(OrvikCommandLine, AnswersHelpAndVersion) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(RunOrvik(folder, {"--help"}), 0);
    EXPECT_NE(Output(folder).find("--level PATH"), std::string::npos);
    EXPECT_EQ(RunOrvik(folder, {"--version"}), 0);
    EXPECT_NE(Output(folder).find(std::string("orvik ") + Engine::AppInfo::BuildVersion() + "\n"), std::string::npos);
}

}  // namespace
