#pragma once
// The backend of every test and tool: a fixed frame time for game and
// unscaled time alike (no wall clock, so every run is deterministic), a screen
// of a set size, scripted touches and mouse clicks (see ScriptedInput.h), no
// window. Instead of drawing it keeps the last frame's render list, and
// instead of a sound card it has a recorder (HeadlessAudio) whose voices run
// on the frames' real time.

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Platform.h"
#include "engine/RenderList.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/ScriptedInput.h"

namespace Engine::Headless {

class HeadlessPlatform final : public Platform {
public:
    static constexpr float DEFAULT_FRAME_TIME = 1.0f / 60.0f;
    static constexpr Vec2i DEFAULT_SCREEN_SIZE{1080, 1920};

    // Attaches itself to the runtime for its lifetime.
    explicit HeadlessPlatform(Runtime& runtime);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Seconds each frame lasts; must be positive.
    void SetFrameTime(float seconds);
    float FrameTime() const { return frameTime_; }
    void SetScreenSize(Vec2i pixels) { screenSize_ = pixels; }

    // Runs exactly `frames` frames.
    void RunFrames(int frames);
    // Runs frames until `done` holds, checking before each frame, at most
    // maxFrames of them. Returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Frames this backend has run.
    std::int64_t FramesRun() const { return framesRun_; }

    void RequestQuit() { quitRequested_ = true; }

    // There is no system to hear here: a test tells the backend what the
    // system did, and it announces it at once as a window or a page would
    // (they do while reading a frame's input). The application is hidden,
    // shown again, or closed: CloseApplication raises App::Quitting once and
    // asks the loop to end, as a closed window does.
    void SendToBackground();
    void BringToForeground();
    void CloseApplication();
    // No window, so by default nothing shows sprites; a test of the work
    // done for a window turns this on.
    void SetShowsSprites(bool shows) { showsSprites_ = shows; }

    // Scripted input, in screen pixels (origin bottom-left, y up); each call
    // queues steps that play from the next frame on. See ScriptedInput.h.
    void Tap(Vec2 position, int finger = 0) { input_.Tap(position, finger); }
    void Press(Vec2 position, int finger = 0) { input_.Press(position, finger); }
    void MoveTouch(Vec2 position, int finger = 0) { input_.MoveTouch(position, finger); }
    void Release(int finger = 0) { input_.Release(finger); }
    void CancelTouch(int finger = 0) { input_.CancelTouch(finger); }
    void Drag(const std::vector<Vec2>& points, int finger = 0) { input_.Drag(points, finger); }
    void Click(Vec2 position, MouseButton button = MouseButton::Left) { input_.Click(position, button); }
    void MousePress(Vec2 position, MouseButton button = MouseButton::Left) { input_.MousePress(position, button); }
    void MouseRelease(MouseButton button = MouseButton::Left) { input_.MouseRelease(button); }
    void MouseMove(Vec2 position) { input_.MouseMove(position); }
    void SetMouseIsTouch(bool mirrored) { input_.SetMouseIsTouch(mirrored); }
    void PressKey(Key key, unsigned mods = KEY_MOD_NONE) { input_.PressKey(key, mods); }
    void TurnWheel(Vec2 steps) { input_.TurnWheel(steps); }
    bool InputPending() const { return input_.Pending(); }

    // How texts measure: by default the approximation from their characters
    // (Platform::MeasureText); a test of how texts fit hands in a real
    // font's measure. An empty function goes back to the approximation.
    using TextMeasure = std::function<Vec2(std::string_view font, float size, std::string_view text)>;
    void SetTextMeasure(TextMeasure measure) { textMeasure_ = std::move(measure); }
    Vec2 MeasureText(std::string_view font, float size, std::string_view text) const override;

    // What the last frame would have drawn of the 3D world.
    const RenderList& LastRenderList() const { return renderList_; }
    // Every sound call so far, and the voices' states.
    HeadlessAudio& AudioRecorder() { return audio_; }

    float FrameDelta() override { return frameTime_; }
    Vec2i ScreenSize() const override { return screenSize_; }
    void PollInput(InputState& input) override;
    void Present(Runtime& runtime) override;
    // Asked for by RequestQuit or by the game (App::RequestQuit).
    bool QuitRequested() const override;
    AudioDevice* Audio() override { return &audio_; }
    bool ShowsSprites() const override { return showsSprites_; }

private:
    Runtime& runtime_;
    float frameTime_ = DEFAULT_FRAME_TIME;
    Vec2i screenSize_ = DEFAULT_SCREEN_SIZE;
    std::int64_t framesRun_ = 0;
    bool quitRequested_ = false;
    bool quittingAnnounced_ = false;
    bool showsSprites_ = false;
    ScriptedInput input_;
    RenderList renderList_;
    HeadlessAudio audio_;
    TextMeasure textMeasure_;
};

}  // namespace Engine::Headless
