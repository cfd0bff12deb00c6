#pragma once
// Plays a script of player actions on the level scene that is running and
// keeps a transcript of what the level did, for the level tool and the
// window app alike. Commands are separated by ';':
//   tap X,Y      touches tile (X,Y)'s centre (press, release on the next frame)
//   play         presses the heads-up play/fast-forward button ("Rewind")
//   restart      presses the heads-up restart button ("Restart")
//   press NAME   presses the active button whose entity is called NAME
//   touch PX,PY  touches a point in reference pixels (1080x1920, bottom-left)
//   wait S       runs S seconds of game time (unscaled while the game is paused)
//   run          runs until the level ends, or 120 s of unscaled time
//   shot FILE    saves a picture of the frame, where the host can
// A command that cannot be done throws ScriptError naming it.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/Math.h"

namespace Orvik::Scenes {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    static constexpr float RUN_LIMIT_SECONDS = 120.0f;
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
        // Saves the current frame; false where there is nothing to picture.
        virtual bool SaveShot(const std::filesystem::path& file) = 0;
    };

    // The steps of a script; unknown commands and malformed arguments throw.
    static std::vector<Step> Parse(std::string_view script);

    // Starts recording on the level scene that is running now.
    explicit ScriptRunner(Host& host);

    void Run(const std::vector<Step>& steps);
    void Run(const Step& step);

    // {"outcome", "stars", "turns", "best", "events"}.
    nlohmann::ordered_json Transcript() const;
    bool Ended() const { return ended; }

private:
    void Frame();
    void Touch(Engine::Vec2 screen);
    void PressButton(const std::string& name, const std::string& command);
    void Record(nlohmann::ordered_json event);
    void WatchShip();

    Host& host;
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Engine::Subscription> shipSubscriptions;
    const void* watchedShip = nullptr;
    bool ended = false;
    bool endShown = false;
    std::string outcome = "none";
    int stars = 0;
    int turns = 0;
    int best = 0;
};

}  // namespace Orvik::Scenes
