/*
 * Moves once through Idle, Starting and Ready, with an outbox record for the start, the ready step
 * and each accepted activation. Start stores the callbacks and hands StartUp to the runtime's
 * routines; a frame later FinishStart calls the ready callback.
 */
#include "Global/Social/SocialSdk.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Orvik::Global::Social {

SocialSdk::SocialSdk() : SocialSdk(Analytics::Outbox::InDataFolder(OUTBOX_FILE)) {}

SocialSdk::SocialSdk(std::filesystem::path outboxFile) : outbox_(std::move(outboxFile)) {}

SocialSdk::~SocialSdk() {
    // Current() is reached only while a runtime exists, so an SDK destroyed after the runtime
    // skips the stop.
    if (Engine::Runtime::Exists()) Engine::Runtime::Current().Routines().StopOwnedBy(this);
}

void SocialSdk::Start(ReadyCallback onReady, GameShownCallback onGameShown) {
    if (state_ != State::Idle) {
        Engine::Log::Warning("[Social] start-up requested twice; the second request is ignored");
        return;
    }
    onReady_ = std::move(onReady);
    onGameShown_ = std::move(onGameShown);
    state_ = State::Starting;
    outbox_.Append({{"call", "start"}});
    Engine::Runtime::Current().Routines().Start(this, StartUp(*this));
}

Engine::Routine SocialSdk::StartUp(SocialSdk& sdk) {
    co_await Engine::NextFrame();
    sdk.FinishStart();
}

void SocialSdk::FinishStart() {
    // Ready is set before the callback runs, because the callback may call ReportAppActivation at
    // once, which ignores calls in any other state.
    state_ = State::Ready;
    outbox_.Append({{"call", "ready"}});
    if (onReady_) onReady_();
}

void SocialSdk::ReportAppActivation() {
    if (state_ != State::Ready) {
        Engine::Log::Warning("[Social] app activation reported before the SDK was ready; ignored");
        return;
    }
    ++activations_;
    outbox_.Append({{"call", "activate_app"}, {"version", Engine::App::Version()}});
}

void SocialSdk::ShowGame(bool isGameShown) {
    if (onGameShown_) onGameShown_(isGameShown);
}

}  // namespace Orvik::Global::Social
