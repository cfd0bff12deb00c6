// orvik: the game in its window. Without options it opens at the main menu,
// as a player meets it; the options start straight in a level, play a script or
// take a screenshot (see --help).
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "LevelStart.h"
#include "WindowHost.h"
#include "Global/LevelFilePlay.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/ScriptRunner.h"
#include "engine/App.h"
#include "engine/FrameLoop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

constexpr int EXIT_USAGE = 2;
// Frames the loader may take to bring the first scene up (ten seconds).
constexpr int MAX_START_FRAMES = 600;

int Run(const Orvik::App::CommandLine& line) {
    std::vector<Orvik::Scenes::ScriptRunner::Step> steps;
    if (line.script) steps = Orvik::Scenes::ScriptRunner::Parse(*line.script);

    // A level file outside the catalogue plays as the only level of a
    // catalogue of its own, over assets and data of its own.
    std::optional<Orvik::Global::LevelFilePlay> play;
    if (line.level) play.emplace(*line.level, line.assets);
    Engine::Runtime runtime({.assetRoot = play ? play->AssetRoot() : line.assets,
                             .dataFolder = play ? play->DataFolder(line.dataDir) : line.dataDir});
    // With a level file the game skips the main menu and plays it; a file
    // that is no playable level is refused before any window opens.
    std::optional<Orvik::App::LevelStart> levelStart;
    if (play) {
        try {
            levelStart.emplace(*line.level, play->Resource());
        } catch (const Orvik::App::LevelRefused& e) {
            std::fprintf(stderr, "%s\norvik: the level cannot be played\n", e.what());
            return 1;
        }
    }
    std::optional<Engine::Sdl::SdlPlatform> window;
    try {
        window.emplace(runtime, Engine::Sdl::SdlOptions{.windowSize = line.windowSize, .fullScreen = line.fullScreen});
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "orvik: no window: %s\n", e.what());
        return 1;
    }
    Orvik::Scenes::GameContent::Register();
    Orvik::Scenes::GameContent::LoadFirstScene();

    // A script records from the start, so that a level file's first route is
    // in its transcript too.
    std::optional<Orvik::App::WindowHost> host;
    std::optional<Orvik::Scenes::ScriptRunner> runner;
    if (line.script) {
        host.emplace(runtime, *window);
        runner.emplace(*host);
    }

    // Start-up: the loader brings the main menu up; a level file is then
    // loaded in its place.
    enum class Stage { Starting, LevelLoading, Playing } stage = Stage::Starting;
    for (int frames = 0; stage != Stage::Playing; ++frames) {
        if (window->QuitRequested()) return 0;
        if (frames > MAX_START_FRAMES) {
            std::fputs("orvik: the game could not start; the log above says why\n", stderr);
            return 1;
        }
        const std::string& active = Engine::Scenes::ActiveName();
        if (stage == Stage::Starting && active == Orvik::Scenes::MainMenuScene::NAME) {
            if (levelStart) {
                levelStart->Load();
                stage = Stage::LevelLoading;
            } else {
                stage = Stage::Playing;
                continue;
            }
        } else if (stage == Stage::LevelLoading && active == Orvik::Scenes::LevelScene::NAME) {
            stage = Stage::Playing;
            continue;
        }
        Engine::Tick(runtime, *window);
    }

    if (runner) {
        try {
            runner->Run(steps);
        } catch (const Orvik::App::WindowClosed&) {
            return 0;
        } catch (const Orvik::Scenes::ScriptError& e) {
            std::fprintf(stderr, "orvik: script: %s\n", e.what());
            return EXIT_USAGE;
        }
        std::printf("%s\n", runner->Transcript().dump().c_str());
        return 0;
    }

    int framesRun = 0;
    bool shotAsked = false;
    int status = 0;
    while (!window->QuitRequested()) {
        if (line.screenshot && !shotAsked && framesRun >= line.frames.value_or(1)) {
            shotAsked = true;
            window->RequestScreenshot(*line.screenshot, [&](bool saved) {
                if (!saved) status = 1;
                window->RequestQuit();
            });
        } else if (!line.screenshot && line.frames && framesRun >= *line.frames) {
            break;
        }
        ++framesRun;
        Engine::Tick(runtime, *window);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Orvik::App::CommandLine line;
    try {
        line = Orvik::App::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (line.help) {
            std::fputs(Orvik::App::CommandLine::HelpText(), stdout);
            return 0;
        }
        if (line.version) {
            std::printf("orvik %s\n", ORVIK_VERSION);
            return 0;
        }
        return Run(line);
    } catch (const Orvik::App::UsageError& e) {
        std::fprintf(stderr, "orvik: %s\n%s", e.what(), Orvik::App::CommandLine::HelpText());
        return EXIT_USAGE;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvik: %s\n", e.what());
        return 1;
    }
}
