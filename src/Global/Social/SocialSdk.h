#pragma once

#include <filesystem>
#include <functional>

#include "Global/Analytics/Outbox.h"
#include "engine/Routine.h"

namespace Orvik::Global::Social {

// Our local social-network SDK. Like a real one it finishes its start-up
// asynchronously: the ready callback runs on a later frame (an engine routine
// that waits one frame), never inside Start. Its reports (start, ready, app
// activation) are recorded in the outbox "social.jsonl" in the data folder.
class SocialSdk {
public:
    static constexpr const char* OUTBOX_FILE = "social.jsonl";

    using ReadyCallback = std::function<void()>;
    // Called when the SDK's own screens hide (false) or show (true) the game.
    using GameShownCallback = std::function<void(bool isGameShown)>;

    enum class State { Idle, Starting, Ready };

    SocialSdk();
    explicit SocialSdk(std::filesystem::path outboxFile);
    // Stops a start-up still waiting for its frame, so no callback outlives the SDK.
    ~SocialSdk();
    SocialSdk(const SocialSdk&) = delete;
    SocialSdk& operator=(const SocialSdk&) = delete;

    // Begins the start-up; a second call while started is ignored.
    void Start(ReadyCallback onReady, GameShownCallback onGameShown);
    // Records that the application was activated; only a ready SDK takes it.
    void ReportAppActivation();
    // The SDK's screens hide or show the game. Our SDK has none of its own, so
    // only tools and tests call this.
    void ShowGame(bool isGameShown);

    State CurrentState() const { return state_; }
    bool IsReady() const { return state_ == State::Ready; }
    int Activations() const { return activations_; }
    const std::filesystem::path& OutboxPath() const { return outbox_.FilePath(); }

private:
    // Waits one frame, then finishes the start-up. The SDK stops it when it
    // goes, so the reference in the routine's frame never dangles.
    static Engine::Routine StartUp(SocialSdk& sdk);
    void FinishStart();

    Analytics::Outbox outbox_;
    State state_ = State::Idle;
    int activations_ = 0;
    ReadyCallback onReady_;
    GameShownCallback onGameShown_;
};

}  // namespace Orvik::Global::Social
