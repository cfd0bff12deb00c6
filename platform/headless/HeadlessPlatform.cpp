/*
 * Drives the engine's frame loop from test code with a fixed frame time. RunFrames and RunUntil
 * hand this backend to Tick, PollInput passes the scripted input on, and Present stores the render
 * list, advances the voices and counts the frame. Application events are announced straight from
 * the calls that stand for them.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <stdexcept>
#include <string>

#include "engine/App.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace Engine::Headless {

HeadlessPlatform::HeadlessPlatform(Runtime& runtime) : runtime_(runtime) { runtime_.AttachPlatform(this); }

HeadlessPlatform::~HeadlessPlatform() {
    // Another platform may have been attached since, and that one must stay.
    if (runtime_.GetPlatform() == this) runtime_.AttachPlatform(nullptr);
}

void HeadlessPlatform::SetFrameTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f))
        throw std::invalid_argument("HeadlessPlatform::SetFrameTime: " + std::to_string(seconds) +
                                    " is not a positive frame time");
    frameTime_ = seconds;
}

void HeadlessPlatform::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Tick(runtime_, *this);
}

bool HeadlessPlatform::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Tick(runtime_, *this);
    }
    // The last frame may have made it true; with maxFrames 0 this is the only check.
    return done();
}

void HeadlessPlatform::PollInput(InputState& input) { input_.Fill(input); }

Vec2 HeadlessPlatform::MeasureText(std::string_view font, float size, std::string_view text) const {
    return textMeasure_ ? textMeasure_(font, size, text) : Platform::MeasureText(font, size, text);
}

void HeadlessPlatform::SendToBackground() { Announce(runtime_.App().ToBackground, "ToBackground"); }

void HeadlessPlatform::BringToForeground() { Announce(runtime_.App().ToForeground, "ToForeground"); }

void HeadlessPlatform::CloseApplication() {
    quitRequested_ = true;
    if (quittingAnnounced_) return;
    // Set before announcing, so that a handler that calls CloseApplication again does not raise
    // Quitting twice.
    quittingAnnounced_ = true;
    Announce(runtime_.App().Quitting, "Quitting");
}

bool HeadlessPlatform::QuitRequested() const { return quitRequested_ || runtime_.App().QuitRequested(); }

void HeadlessPlatform::Present(Runtime& runtime) {
    CollectRenderList(runtime, renderList_);
    // The frame's sound has been heard: its real time has passed for the voices.
    audio_.Advance(frameTime_);
    ++framesRun_;
}

}  // namespace Engine::Headless
