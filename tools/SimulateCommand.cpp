// simulate: plays a level on the real root and level scene, headless at 60
// frames a second, through a script of player actions, and prints what
// happened as JSON.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "Global/ABTest.h"
#include "Global/LevelFilePlay.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Global/SceneName.h"
#include "Global/SceneTransfer.h"
#include "Levels/LevelValidator.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "Scenes/ScriptRunner.h"
#include "ToolSupport.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/TemporaryFolder.h"
#include "engine/Time.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Orvik::Tools {

namespace {

// Frames the loader scene may take to bring the level up (ten seconds).
constexpr int LEVEL_START_FRAMES = 600;

class HeadlessHost final : public Scenes::ScriptRunner::Host {
public:
    explicit HeadlessHost(Engine::Headless::HeadlessPlatform& headless) : headless(headless) {}
    void Press(Engine::Vec2 screen) override { headless.Press(screen); }
    void Release() override { headless.Release(); }
    void RunFrame() override { headless.RunFrames(1); }
    Engine::Vec2i ScreenSize() const override { return headless.ScreenSize(); }
    bool SaveShot(const std::filesystem::path&) override { return false; }

private:
    Engine::Headless::HeadlessPlatform& headless;
};

}  // namespace

int RunSimulate(const std::vector<std::string>& args) {
    std::optional<std::filesystem::path> level;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> dataDir;
    std::optional<int> group;
    std::string script;
    const Engine::ParsedArgs read =
        ParseToolOptions(args, {{"assets", true}, {"data-dir", true}, {"group", true}, {"script", true}});
    for (const Engine::ParsedOption& option : read.options) {
        const std::string& value = option.value;
        if (option.name == "assets") {
            assets = value;
        } else if (option.name == "data-dir") {
            dataDir = value;
        } else if (option.name == "group") {
            if (value != "A" && value != "B") throw UsageError("--group " + value + ": not A or B");
            group = value == "A" ? 1 : 0;
        } else {
            script = value;
        }
    }
    if (read.operands.empty()) throw UsageError("no level file given");
    if (read.operands.size() > 1) throw UsageError("one level file only: " + read.operands[1]);
    level = read.operands.front();

    std::vector<Scenes::ScriptRunner::Step> steps;
    try {
        steps = Scenes::ScriptRunner::Parse(script);
    } catch (const Scenes::ScriptError& e) {
        throw UsageError(e.what());
    }
    for (const auto& step : steps)
        if (step.command == "shot") throw UsageError("\"shot " + step.argument + "\": pictures need a window (orvik --script)");

    if (assets && !std::filesystem::is_directory(*assets))
        throw UsageError("--assets " + assets->string() + ": no such folder");
    const Levels::LevelConfig config = ReadLevelFile(*level);  // refuses a file that is not a readable level

    // A level that is not a catalogue entry plays as the only level of a
    // catalogue of its own, in a copy of the assets.
    const Global::LevelFilePlay play(*level, assets ? *assets : std::filesystem::path());

    std::optional<Engine::TemporaryFolder> ownData;
    if (!dataDir) ownData.emplace("simulate-data");
    auto runtime = std::make_unique<Engine::Runtime>(
        Engine::RuntimeOptions{.assetRoot = play.AssetRoot(), .dataFolder = dataDir ? *dataDir : ownData->Path()});
    auto headless = std::make_unique<Engine::Headless::HeadlessPlatform>(*runtime);
    Scenes::GameContent::Register();

    // A level that breaks a structural rule is refused before it is played.
    const auto problems = Levels::LevelValidator::CheckLevel(config, level->string());
    if (!problems.empty()) {
        std::string text;
        for (const auto& problem : problems) text += (text.empty() ? "" : "\n") + problem.Text();
        throw Finding(text);
    }

    nlohmann::ordered_json transcript;
    {
        Global::Main& main = Global::Main::Of(runtime->Services());
        if (group) main.TimerTest().SetIdentity(*group);
        Global::LevelsManager& levels = main.LevelsManager();
        const auto coords = Global::LevelFilePlay::FindEntry(levels, play.Resource());
        if (!coords) throw Finding(level->string() + ": not found in the catalogue it was given");
        // Opened first, with every level before it and no stars, when the
        // player has not reached it.
        if (Global::LevelFilePlay::OpenUpTo(levels, *coords)) main.SaveGeneral();
        if (!levels.GetLevelData(*coords)) throw Finding(level->string() + ": the level could not be opened");
        levels.SetSelectedLevel(levels.GetLevel(*coords));

        // Recording starts before the level scene exists, so the transcript
        // holds the level from its first route on.
        HeadlessHost host(*headless);
        Scenes::ScriptRunner runner(host);
        // The level comes up as it does when a level is chosen in the game:
        // through the loader scene, so that restart, next and home behave
        // as they do there.
        main.Transfer().LoadScene(Global::SceneName::Game);
        const bool up = headless->RunUntil(
            [] { return Engine::Scenes::ActiveName() == Scenes::LevelScene::NAME; }, LEVEL_START_FRAMES);
        if (!up) throw Finding(level->string() + ": the level scene did not open");
        try {
            runner.Run(steps);
        } catch (const Scenes::ScriptError& e) {
            throw UsageError(e.what());
        }
        transcript = runner.Transcript();
    }
    headless.reset();
    runtime.reset();
    std::printf("%s\n", transcript.dump().c_str());
    return EXIT_SUCCESS_CODE;
}

}  // namespace Orvik::Tools
