#pragma once
// Plays a script of player actions on the running game and keeps a
// transcript of what the levels did, for the level tool and the window app
// alike. Commands are separated by ';':
//   tap X,Y      touches tile (X,Y)'s centre (press, release on the next frame)
//   play         presses the heads-up play/fast-forward button ("Rewind")
//   restart      presses the heads-up restart button ("Restart")
//   press NAME   presses the active button whose entity is called NAME, in
//                whichever scene is up, and lets its press animation (and so
//                its action) finish; "press Undo" and "press Hint" are the
//                heads-up menu's undo and hint
//   touch PX,PY  touches a point in reference pixels (1080x1920, bottom-left)
//   wait S       runs S seconds of game time (unscaled while the game is paused),
//                at most 120, and never more than 120 s of unscaled time
//   run          runs until the level ends, or 120 s of unscaled time
//   shot FILE    saves a picture of the frame, where the host can
// A command that cannot be done throws ScriptError naming it.
//
// The runner outlives scene changes: a script may start in the main menu, and
// every level scene that comes up later (a level chosen on the map, Next, a
// reload) is recorded from its driver's creation on, so its first route is in
// the transcript too. Commands that touch the screen first let a scene change
// that is under way (the loader scene) finish.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Coroutine.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Engine {
class ServiceContext;
}

namespace Orvik::Game {
class GameBehaviour;
namespace UI {
struct GameEndData;
}
}  // namespace Orvik::Game

namespace Orvik::Scenes {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    static constexpr float RUN_LIMIT_SECONDS = 120.0f;
    // Bounds, in unscaled seconds, on waiting for a button's press animation
    // and for the loader scene to bring the next scene up.
    static constexpr float PRESS_LIMIT_SECONDS = 5.0f;
    static constexpr float SCENE_CHANGE_LIMIT_SECONDS = 10.0f;
    static constexpr const char* PLAY_BUTTON = "Rewind";
    static constexpr const char* RESTART_BUTTON = "Restart";

    struct Step {
        std::string command;
        std::string argument;
    };

    // What the script needs of the backend it runs on.
    class Host {
    public:
        virtual ~Host() = default;
        // A finger goes down at a screen point (pixels, bottom-left), and up.
        virtual void Press(Engine::Vec2 screen) = 0;
        virtual void Release() = 0;
        virtual void RunFrame() = 0;
        virtual Engine::Vec2i ScreenSize() const = 0;
        // Whether frames can be pictured here at all: a window can, the
        // headless backend cannot.
        virtual bool HasWindow() const { return false; }
        // Saves the current frame as a PNG; false when it was not written.
        virtual bool SaveShot(const std::filesystem::path& file) = 0;
    };

    // The steps of a script; unknown commands and malformed arguments throw.
    static std::vector<Step> Parse(std::string_view script);

    // Starts recording, in the runtime that is current (the host's): on the
    // level scene that is running now, if there is one (its past events are
    // not heard), and on every level scene loaded from now on.
    explicit ScriptRunner(Host& host);
    ~ScriptRunner();

    // Plays the steps to their end, running the host's frames as it goes.
    void Run(const std::vector<Step>& steps);
    void Run(const Step& step);

    // The same, one frame at a time, for a host whose frames are given to it
    // (a browser's animation frames): Start takes the steps, and each Advance
    // runs the host's next frame and the script up to the frame after it.
    // Advance says whether the script goes on; a command that cannot be done
    // throws ScriptError from the Advance that reached it. Frame for frame the
    // same play as Run.
    void Start(std::vector<Step> steps);
    bool Advance();

    // {"outcome", "stars", "turns", "best", "events"}; the events hold every
    // end the level driver raised, in order, and the summary is the last one's.
    nlohmann::ordered_json Transcript() const;
    // A level has ended since the runner started.
    bool Ended() const { return endCount > 0; }

private:
    class Task;
    struct FrameWait;

    // The script as coroutines: each suspends where Run would run a frame,
    // and the frame is run by whoever resumes it (Run's loop, or Advance).
    Task Play(std::vector<Step> steps);
    Task PlayStep(const Step& step);
    Task Frame();
    // Runs frames while the loader scene is bringing up the next scene.
    Task SettleScene();
    Task Touch(Engine::Vec2 screen);
    Task PressButton(const std::string& name, const std::string& command);
    // Where the script waits for the next frame: the innermost coroutine.
    void WaitForFrame(Engine::Coro::coroutine_handle<> at) { resumeAt = at; }

    // A level scene's driver was just created: listen to its board and
    // voyage before it computes the first route.
    void AttachLevel(Game::GameBehaviour& driver);
    // The ship's power and the ship itself, as soon as the driver made them.
    void WatchLevel();
    // The heads-up menu's undo and hint.
    void WatchHeadsUp(Game::GameBehaviour& driver);
    // What a frame changed: the level-end screen, a new level's ship.
    void AfterFrame();
    // The event with the game time it happened at.
    static nlohmann::ordered_json Stamped(nlohmann::ordered_json event);
    void Record(nlohmann::ordered_json event);
    void RecordEnd(const Game::UI::GameEndData& data);
    // The ends heard during a frame go into the events once it is over.
    void FlushEnds();

    Host& host;
    // The services of the runtime the script plays in: its level drivers.
    Engine::ServiceContext& services;
    std::unique_ptr<Task> playing;
    Engine::Coro::coroutine_handle<> resumeAt;
    bool playStarted = false;
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    std::vector<nlohmann::ordered_json> pendingEnds;
    Engine::Subscription driverSubscription;
    std::vector<Engine::Subscription> levelSubscriptions;
    Engine::Subscription powerSubscription;
    std::vector<Engine::Subscription> shipSubscriptions;
    // What is watched in the current level scene; cleared when a new one
    // attaches, so an address reused by the next scene is never mistaken.
    const void* watchedPower = nullptr;
    const void* watchedShip = nullptr;
    const void* watchedMenu = nullptr;
    std::vector<Engine::Subscription> menuSubscriptions;
    int endCount = 0;
    std::string outcome = "none";
    int stars = 0;
    int turns = 0;
    int best = 0;
};

}  // namespace Orvik::Scenes
