// orvik: the game in its window. Without options it opens at the main menu,
// as a player meets it; the options start straight in a level, play a script or
// take a screenshot (see --help).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <exception>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "GameSession.h"
#include "Global/Analytics/RunPermissions.h"
#include "Global/LevelFilePlay.h"
#include "InstalledPaths.h"
#include "LevelStart.h"
#include "Scenes/Art/AppIcon.h"
#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "engine/Services.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// The window's icon: the drawing the desktop's icon theme installs, at a size
// window systems scale down well for their task bars and switchers.
constexpr int WINDOW_ICON_SIZE = 64;

Engine::Gles::RgbaImage WindowIcon() {
    Engine::Sprite icon = Orvik::Scenes::Art::AppIcon(WINDOW_ICON_SIZE, Orvik::Scenes::Art::IconGround::Clear);
    return {icon.width, icon.height, std::move(icon.pixels)};
}

int Run(const Orvik::App::CommandLine& line) {
    // The game's data: --assets, else the usual search ending at the folder an
    // installed copy keeps it in. Without any the game cannot start; saying
    // where it looked tells a packager or player what is missing.
    std::filesystem::path assets = line.assets;
    if (assets.empty()) {
        const std::vector<std::filesystem::path> installed = Orvik::App::InstalledAssetFolders();
        if (auto found = Engine::AssetStore::LocateRoot(installed)) {
            assets = *found;
        } else {
            std::string searched;
            for (const auto& root : Engine::AssetStore::SearchedRoots(installed))
                searched += (searched.empty() ? "" : ", ") + root.string();
            std::fprintf(stderr, "orvik: no game data found (looked in %s); give its folder with --assets or ORVIK_ASSETS\n",
                         searched.c_str());
            return 1;
        }
    }
    // A level file outside the catalogue plays as the only level of a
    // catalogue of its own, over assets and data of its own.
    std::optional<Orvik::Global::LevelFilePlay> play;
    if (line.level) play.emplace(*line.level, assets);
    // The player's folder: --data-dir, ORVIK_DATA_DIR, the platform's own,
    // then the desktop's (the runtime's rule).
    std::filesystem::path dataDir = line.dataDir;
    if (const char* env = std::getenv("ORVIK_DATA_DIR"); dataDir.empty() && !(env && *env))
        dataDir = Engine::Sdl::PlatformDataFolder();
    std::filesystem::path dataFolder = play ? play->DataFolder(line.dataDir) : dataDir;
    if (dataFolder.empty()) dataFolder = dataDir;
    // The runtime's generator draws the analytics' installation and event ids:
    // seeded from the system's entropy, so two players never share an id.
    std::random_device entropy;
    const std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    Engine::Runtime runtime({.assetRoot = play ? play->AssetRoot() : assets,
                             .dataFolder = dataFolder,
                             .randomSeed = seed});
    // Before the root starts: it reads them at its start-up. A player's game
    // sends its analytics; a run that plays a script, takes a screenshot or
    // stops after some frames is a test's, and only records them.
    runtime.Services().Emplace<Orvik::Global::Analytics::RunPermissions>(Orvik::Global::Analytics::RunPermissions{
        .analyticsForbidden = line.noAnalytics, .uploads = !line.script && !line.screenshot && !line.frames});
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
        window.emplace(runtime, Engine::Sdl::SdlOptions{
                                    .windowSize = line.windowSize, .fullScreen = line.fullScreen, .icon = WindowIcon()});
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "orvik: no window: %s\n", e.what());
        return 1;
    }
    Orvik::App::GameSession session(line, runtime, *window, std::move(levelStart));
    for (;;) {
        if (std::optional<int> status = session.Step()) return *status;
    }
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
            std::printf("orvik %s\n", Engine::AppInfo::BuildVersion());
            return 0;
        }
        return Run(line);
    } catch (const Orvik::App::UsageError& e) {
        std::fprintf(stderr, "orvik: %s\nTry 'orvik --help' for more information.\n", e.what());
        return Orvik::App::GameSession::EXIT_USAGE;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvik: %s\n", e.what());
        return 1;
    }
}
