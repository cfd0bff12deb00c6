/*
 * Moves the game through its stages, at most one engine tick per Step call outside a script.
 * StepStarting ticks until the wanted scene is active, then hands over to StepScript or
 * StepPlaying within the same call, so no frame is lost between them. An empty result means call
 * again; a number is the exit status.
 */
#include "GameSession.h"

#include <cstdio>
#include <string>

#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "Scenes/MainMenuScene.h"
#include "engine/FrameLoop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Orvik::App {

GameSession::GameSession(const CommandLine& line, Engine::Runtime& runtime, GameWindow& window,
                         std::optional<LevelStart> levelStart)
    : line_(line), runtime_(runtime), window_(window), levelStart_(std::move(levelStart)) {
    // Parsed before anything is loaded: orvik_start catches the ScriptError, clears the script and
    // builds the session anew.
    if (line.script) steps_ = Scenes::ScriptRunner::Parse(*line.script);
    Scenes::GameContent::Register();
    Scenes::GameContent::LoadFirstScene();
    if (line.script) {
        host_.emplace(runtime, window);
        runner_.emplace(*host_);
    }
}

std::optional<int> GameSession::Step() {
    switch (stage_) {
        case Stage::Starting:
        case Stage::LevelLoading: return StepStarting();
        case Stage::Scripting: return StepScript();
        case Stage::Playing: return StepPlaying();
    }
    return 1;
}

std::optional<int> GameSession::StepStarting() {
    if (window_.QuitRequested()) return 0;
    // One count serves both starting stages, so loading a level gets no fresh allowance.
    if (startFrames_++ > MAX_START_FRAMES) {
        std::fputs("orvik: the game could not start; the log above says why\n", stderr);
        return 1;
    }
    const std::string& active = Engine::Scenes::ActiveName();
    const Stage started = runner_ ? Stage::Scripting : Stage::Playing;
    if (stage_ == Stage::Starting && active == Scenes::MainMenuScene::NAME) {
        if (!levelStart_) {
            stage_ = started;
            return Step();
        }
        levelStart_->Load(runtime_.Services());
        // The scene changes later, so the new stage keeps Load from being called again on the next
        // frame.
        stage_ = Stage::LevelLoading;
    } else if (stage_ == Stage::LevelLoading && active == Scenes::LevelScene::NAME) {
        stage_ = started;
        return Step();
    }
    Engine::Tick(runtime_, window_);
    return std::nullopt;
}

std::optional<int> GameSession::StepScript() {
    try {
        if (!scriptStarted_) {
            scriptStarted_ = true;
            // The steps are moved out here, so scriptStarted_ keeps this to a single call.
            runner_->Start(std::move(steps_));
        }
        if (runner_->Advance()) return std::nullopt;
    } catch (const WindowClosed&) {
        return 0;
    } catch (const Scenes::ScriptError& e) {
        scriptError_ = e.what();
        std::fprintf(stderr, "orvik: script: %s\n", e.what());
        return EXIT_USAGE;
    }
    transcript_ = runner_->Transcript();
    std::printf("%s\n", transcript_->dump().c_str());
    return 0;
}

std::optional<int> GameSession::StepPlaying() {
    // Tested before the quit: a failed screenshot sets status_ to 1 and also requests a quit,
    // which would otherwise end the run with 0.
    if (status_) return status_;
    if (window_.QuitRequested()) return 0;
    // With --frames 3, three calls tick, and the fourth asks for the picture and ticks once more.
    if (line_.screenshot && !shotAsked_ && framesRun_ >= line_.frames.value_or(1)) {
        shotAsked_ = true;
        window_.RequestScreenshot(*line_.screenshot, [this](bool saved) {
            if (!saved) status_ = 1;
            window_.RequestQuit();
        });
    } else if (!line_.screenshot && line_.frames && framesRun_ >= *line_.frames) {
        return 0;
    }
    ++framesRun_;
    Engine::Tick(runtime_, window_);
    return std::nullopt;
}

}  // namespace Orvik::App
