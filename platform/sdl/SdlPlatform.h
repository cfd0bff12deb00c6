#pragma once
// The player's backend: a window with an OpenGL ES 3.0 context, touch and
// mouse input, sound and text. It knows nothing of the game: it draws what the
// engine's render and UI components describe, plays what the engine's audio
// asks for and reports the input it gets.
//
//     Engine::Runtime runtime(options);
//     Engine::Sdl::SdlPlatform window(runtime, {.fullScreen = wantsFullScreen});
//     while (!window.QuitRequested()) Engine::Tick(runtime, window);
//
// Create it after the runtime and destroy it before; it attaches itself to the
// runtime for its lifetime. Construction throws std::runtime_error when no
// window with a GL ES 3 context can be opened; a missing audio device only
// silences the game (one warning).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Platform.h"
#include "platform/gles/Screenshot.h"
#include "platform/sdl/FrameReport.h"
#include "platform/sdl/TextRasterizer.h"

namespace Engine::Gles {
class FrameRenderer;
}

namespace Engine::Sdl {

class FramePacer;
class SdlAudio;
class SdlInput;
class SdlWindow;

struct SdlOptions {
    std::string title = "Orvik";
    Vec2i windowSize{540, 960};  // points; shrunk to fit a smaller display
    bool fullScreen = false;
    bool audio = true;           // false: no audio device is opened at all
    bool vsync = true;           // without it (or when the driver refuses) frames are held to 60 a second
    // Anti-aliasing samples asked for (0: none); DEVICE_MULTISAMPLES takes the
    // preference MULTISAMPLES_PREF when the player set one, else what suits
    // the device (none on a software renderer). More than the context offers
    // is clamped.
    static constexpr int DEVICE_MULTISAMPLES = -1;
    static constexpr const char* MULTISAMPLES_PREF = "multisamples";
    int multisamples = DEVICE_MULTISAMPLES;
    bool mouseAsTouch = true;    // the mouse's left button is touch 0 as well (the desktop)
    // Empty: the game's fonts as the system has them (DefaultFontFiles, with
    // the runtime's asset root for the shipped copies).
    std::optional<FontFiles> fonts;
    Gles::RgbaImage icon;        // the window's icon (RGBA, rows from the top); empty: none
};

// The platform's own per-user data folder where it has one (SDL_GetPrefPath:
// Windows, macOS, Android, iOS); empty on desktop Linux, which keeps to the
// XDG rule (AppInfo::DesktopDataFolder), and when the platform has none.
std::filesystem::path PlatformDataFolder();

class SdlPlatform final : public Platform {
public:
    SdlPlatform(Runtime& runtime, SdlOptions options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    float FrameDelta() override;
    Vec2i ScreenSize() const override;
    void PollInput(InputState& input) override;
    void Present(Runtime& runtime) override;
    bool QuitRequested() const override { return quitRequested_; }
    // Measured with the real font; a missing font falls back to the engine's
    // estimate (its texts do not show, but layouts that measure still work).
    Vec2 MeasureText(std::string_view font, float size, std::string_view text) const override;
    // nullptr when there is no sound (no device, or sound switched off).
    AudioDevice* Audio() override;

    // The program itself ends the loop (a script ran out); App::Quitting is
    // for the user's and the system's requests and is not raised.
    void RequestQuit() { quitRequested_ = true; }
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;

    // Saves the next presented frame as a PNG at `path`; `done` (optional)
    // hears whether it was written. Failures are logged as errors.
    void RequestScreenshot(std::filesystem::path path, std::function<void(bool saved)> done = {});
    // Draws the frame as the runtime stands now (no time passes, nothing is
    // presented) and saves it as a PNG; false, logged, when it was not written.
    bool SaveScreenshot(const std::filesystem::path& path);

    // A scripted finger at a screen point (pixels, bottom-left origin): it
    // goes through SDL's event queue as a finger of a touch screen would, so
    // the next frame sees it touch and the frame after a Release sees it lift.
    void Press(Vec2 screen);
    void Release();

    // Facts for tests and the log.
    bool HasSound() const;
    bool HasVsync() const;
    int Multisamples() const;
    // Frames put on the screen so far (a frame that shows nothing new is not).
    long FramesPresented() const { return report_.FramesPresented(); }

private:

    // Why the player is not here: the system sent the application to the
    // background, the window is minimised, or it lost the keyboard focus.
    enum Away : unsigned { AWAY_SYSTEM = 1, AWAY_MINIMISED = 2, AWAY_UNFOCUSED = 4 };

    void HandleWindowEvent(const void* event);
    void HandleAppEvent(std::uint32_t type);
    // The first reason to be away raises App::ToBackground (touches canceled,
    // sound suspended), the last one gone App::ToForeground.
    void SetAway(Away reason, bool away);
    // F11 and Alt+Enter switch full screen here, whatever the game does: the
    // keys are taken out of the frame's input.
    void HandleWindowKeys(InputState& input);
    void DrawFrame(Runtime& runtime);
    void ReportFrame(bool presented);
    // How long a frame waits while nothing is drawn (in the background,
    // minimised): the game goes on, slowly.
    static constexpr int AWAY_FRAME_MS = 50;
    // The window's sizes as they are now, for drawing and for the input.
    void MeasureWindow();
    bool PushScriptedFinger(bool down);

    // Ends SDL after everything below is gone, also when the constructor fails
    // half way.
    struct SdlLibrary {
        ~SdlLibrary();
    };

    Runtime& runtime_;
    SdlLibrary library_;
    // Before every GL object below, so it goes after them: they need its context.
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FramePacer> pacer_;
    FrameReport report_;
    std::unique_ptr<TextRasterizer> rasterizer_;
    std::unique_ptr<Gles::FrameRenderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlAudio> audio_;
    std::vector<Gles::PendingShot> shots_;
    Vec2i drawableSize_;
    Vec2 scriptedFingerAt_;  // where the scripted finger went down, in SDL's fractions
    bool scriptedFingerDown_ = false;
    bool quitRequested_ = false;
    bool quittingRaised_ = false;
    unsigned away_ = 0;
};

}  // namespace Engine::Sdl
