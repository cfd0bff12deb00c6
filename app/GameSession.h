#pragma once
// The game as the executable runs it, one frame at a time: start-up (the
// loader brings the main menu up, a level file is then loaded in its place),
// then play, a script, or a screenshot after some frames. A desktop loop calls
// Step until it says the program is done; a browser calls it from its
// animation frames, since a page must hand control back after every frame.

#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameWindow.h"
#include "LevelStart.h"
#include "WindowHost.h"
#include "Scenes/ScriptRunner.h"

namespace Engine {
class Runtime;
}

namespace Orvik::App {

class GameSession {
public:
    // Frames the loader may take to bring the first scene up (ten seconds).
    static constexpr int MAX_START_FRAMES = 600;
    static constexpr int EXIT_USAGE = 2;

    // The runtime and the window are the program's, alive while this is; a
    // level to start in is checked already (see LevelStart).
    GameSession(const CommandLine& line, Engine::Runtime& runtime, GameWindow& window,
                std::optional<LevelStart> levelStart);

    // Runs one frame. Nothing while the game goes on; the exit status once
    // the program should end (the player quit, a script or a screenshot is
    // done, start-up failed).
    std::optional<int> Step();

    // The script's transcript, once a script has ended (nothing without one),
    // or why the script stopped.
    const std::optional<nlohmann::ordered_json>& Transcript() const { return transcript_; }
    const std::string& ScriptError() const { return scriptError_; }

private:
    enum class Stage { Starting, LevelLoading, Scripting, Playing };

    std::optional<int> StepStarting();
    std::optional<int> StepScript();
    std::optional<int> StepPlaying();

    const CommandLine& line_;
    Engine::Runtime& runtime_;
    GameWindow& window_;
    std::optional<LevelStart> levelStart_;
    std::vector<Scenes::ScriptRunner::Step> steps_;
    // A script records from the start, so that a level file's first route is
    // in its transcript too.
    std::optional<WindowHost> host_;
    std::optional<Scenes::ScriptRunner> runner_;
    std::optional<nlohmann::ordered_json> transcript_;
    std::string scriptError_;
    Stage stage_ = Stage::Starting;
    int startFrames_ = 0;
    int framesRun_ = 0;
    bool scriptStarted_ = false;
    bool shotAsked_ = false;
    std::optional<int> status_;  // set by a screenshot's answer
};

}  // namespace Orvik::App
