/*
 * Joins the engine to SDL: window, touch and key input, sound, text measuring and drawing on
 * demand. FrameDelta paces the loop, PollInput measures the window, empties SDL's event queue and
 * fills the game's input, and Present keeps the sound going and swaps only when there is a new
 * picture or a pending screenshot. The stored drawable size ties these together, since drawing,
 * screenshots and the input mapping all use it. A set of away bits decides when touches are
 * canceled, sound is suspended and drawing stops.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "platform/gles/FrameRenderer.h"
#include "platform/gles/Screenshot.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace Engine::Sdl {

namespace {

// The counter starts at an arbitrary point, so only differences between two readings mean
// anything. The pacer and the frame report are both fed from this clock.
double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The touch device of scripted fingers: any id SDL does not use for the
// mouse's own touches.
constexpr SDL_TouchID SCRIPT_TOUCH = 0x0F1C;

}  // namespace

std::filesystem::path PlatformDataFolder() {
#if defined(__linux__) && !defined(__ANDROID__)
    return {};
#else
    char* folder = SDL_GetPrefPath("", "Orvik");
    if (!folder) return {};
    std::filesystem::path path(folder);
    // SDL allocated the string and the caller owns it; the path holds its own copy by now.
    SDL_free(folder);
    return path;
#endif
}

// The order matters: the window makes the GL context current before the renderer is built, and
// MeasureWindow needs both the window and the input translator. If a step throws, the destructor
// body does not run, but the members already built are destroyed in reverse order.
SdlPlatform::SdlPlatform(Runtime& runtime, SdlOptions options)
    : runtime_(runtime), report_(NowSeconds(), FrameReport::Requested()) {
    window_ = std::make_unique<SdlWindow>(WindowOptions{.title = options.title,
                                                         .size = options.windowSize,
                                                         .fullScreen = options.fullScreen,
                                                         .vsync = options.vsync,
                                                         // the renderer's own target carries the samples
                                                         .multisamples = 0,
                                                         .icon = std::move(options.icon)});
    pacer_ = std::make_unique<FramePacer>(window_->RefreshRate());
    rasterizer_ = std::make_unique<TextRasterizer>(options.fonts ? std::move(*options.fonts)
                                                                 : DefaultFontFiles(runtime.Assets().Root()));
    renderer_ = std::make_unique<Gles::FrameRenderer>(*rasterizer_);
    int samples = options.multisamples;
    // Only the sentinel consults the player's preference. An explicit 0 stays 0, so a caller can
    // switch multisampling off whatever the preference says.
    if (samples == SdlOptions::DEVICE_MULTISAMPLES)
        samples = runtime.Prefs().GetInt(SdlOptions::MULTISAMPLES_PREF, Gles::DefaultMultisamples());
    renderer_->SetMultisamples(samples);
    input_ = std::make_unique<SdlInput>(options.mouseAsTouch);
    audio_ = std::make_unique<SdlAudio>(AudioOptions{.enabled = options.audio});
    MeasureWindow();

    // Adding 0.5 before the cast rounds to the nearest whole rate: 59.94 becomes 60.44 and is
    // logged as 60, where a bare cast would give 59.
    Log::Info("[Sdl] " + Gles::FrameRenderer::DescribeContext() + ", " +
              std::to_string(drawableSize_.x) + "x" + std::to_string(drawableSize_.y) + " pixels, " +
              (Multisamples() > 1 ? std::to_string(Multisamples()) + "x multisampling" : "no multisampling") +
              (window_->HasVsync() ? ", vsync" : ", no vsync") + ", paced at " +
              std::to_string(static_cast<int>(1.0 / pacer_->FrameTime() + 0.5)) + " frames a second");
    // Attached last, so the runtime does not see a half-built platform, and a constructor that
    // throws leaves no dangling pointer behind.
    runtime_.AttachPlatform(this);
}

SdlPlatform::~SdlPlatform() {
    // Another platform may have been attached since; that one must stay.
    if (runtime_.GetPlatform() == this) runtime_.AttachPlatform(nullptr);
    // Sound first (its thread reads the chunks), then everything that holds
    // GL objects, then the window with the context, then SDL itself.
    audio_.reset();
    input_.reset();
    renderer_.reset();
    rasterizer_.reset();
    pacer_.reset();
    window_.reset();
}

SdlPlatform::SdlLibrary::~SdlLibrary() { SDL_Quit(); }

float SdlPlatform::FrameDelta() {
    // The clock is read again after the sleep, so the time spent waiting counts towards the frame
    // that begins.
    FramePacer::Sleep(pacer_->WaitBefore(NowSeconds()));
    return pacer_->BeginFrame(NowSeconds());
}

Vec2i SdlPlatform::ScreenSize() const { return drawableSize_; }

Vec2 SdlPlatform::MeasureText(std::string_view font, float size, std::string_view text) const {
    std::optional<Vec2> measured = Gles::MeasureText(*rasterizer_, font, size, text);
    return measured ? *measured : Platform::MeasureText(font, size, text);
}

void SdlPlatform::SetFullScreen(bool fullScreen) {
    window_->SetFullScreen(fullScreen);
    MeasureWindow();
}

// Takes both sizes together, so the input maps points to the same pixels that are drawn: 540x960
// points on a 1080x1920 drawable is two pixels per point.
void SdlPlatform::MeasureWindow() {
    drawableSize_ = window_->DrawableSize();
    input_->SetMapping(ScreenMapping{window_->WindowSize(), drawableSize_});
}

bool SdlPlatform::PushScriptedFinger(bool down) {
    SDL_Event event{};
    event.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = SCRIPT_TOUCH;
    event.tfinger.fingerId = 0;
    event.tfinger.windowID = window_->Id();
    event.tfinger.pressure = down ? 1.0f : 0.0f;
    event.tfinger.x = scriptedFingerAt_.x;
    event.tfinger.y = scriptedFingerAt_.y;
    // SDL returns 1 for a queued event, 0 when an event filter dropped it and a negative number on
    // failure; only the first counts as sent.
    if (SDL_PushEvent(&event) == 1) return true;
    Log::Error(std::string("[Sdl] cannot queue a scripted touch: ") + SDL_GetError());
    return false;
}

// Turns bottom-left pixels into top-left fractions: on a 1080x1920 drawable, (540, 480) becomes
// (0.5, 0.75). A finger still down is lifted first, at its old position, because both touches
// share finger id 0. An empty drawable gives 0 rather than a division by zero.
void SdlPlatform::Press(Vec2 screen) {
    if (scriptedFingerDown_) Release();
    // Fractions of the window from its top-left corner, as SDL gives them.
    scriptedFingerAt_ = {drawableSize_.x > 0 ? screen.x / static_cast<float>(drawableSize_.x) : 0.0f,
                         drawableSize_.y > 0 ? 1.0f - screen.y / static_cast<float>(drawableSize_.y) : 0.0f};
    // Stays false when the touch could not be queued, so no lift follows a touch that never
    // happened.
    scriptedFingerDown_ = PushScriptedFinger(true);
}

void SdlPlatform::Release() {
    if (!scriptedFingerDown_) return;
    scriptedFingerDown_ = false;
    PushScriptedFinger(false);
}

AudioDevice* SdlPlatform::Audio() { return audio_->Active() ? audio_.get() : nullptr; }

bool SdlPlatform::HasSound() const { return audio_->Active(); }
bool SdlPlatform::HasVsync() const { return window_->HasVsync(); }
int SdlPlatform::Multisamples() const { return renderer_->Multisamples(); }

// The shot waits in the list until Present, where a pending one forces a drawn frame even if
// nothing changed or the window is minimised.
void SdlPlatform::RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
    shots_.push_back(Gles::PendingShot{std::move(path), std::move(done)});
}

void SdlPlatform::HandleWindowEvent(const void* raw) {
    const auto& event = *static_cast<const SDL_WindowEvent*>(raw);
    if (event.windowID != window_->Id()) return;
    switch (event.event) {
        // One resize can bring both events; measuring twice does no harm, as the sizes are read
        // afresh.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            MeasureWindow();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetAway(AWAY_UNFOCUSED, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetAway(AWAY_UNFOCUSED, false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetAway(AWAY_MINIMISED, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetAway(AWAY_MINIMISED, false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The window system lost what was on the screen; draw it again.
            renderer_->Invalidate();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // SDL may also send its own quit event when the last window closes; the handler raises
            // Quitting only once.
            HandleAppEvent(SDL_QUIT);
            break;
        default:
            break;
    }
}

void SdlPlatform::HandleAppEvent(std::uint32_t type) {
    switch (type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quitRequested_ = true;
            // Kept apart from quitRequested_, which RequestQuit sets without raising the event.
            if (!quittingRaised_) {
                quittingRaised_ = true;
                Announce(runtime_.App().Quitting, "Quitting");
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetAway(AWAY_SYSTEM, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetAway(AWAY_SYSTEM, false);
            break;
        default:
            break;
    }
}

// Only the change between no reason and some reason matters. Losing focus and then being minimised
// goes 0, 4, 6 and announces ToBackground once; restoring gives 4 and stays silent, and regaining
// focus gives 0 and announces ToForeground. Repeating a reason changes nothing.
void SdlPlatform::SetAway(Away reason, bool away) {
    const unsigned before = away_;
    away_ = away ? (away_ | reason) : (away_ & ~static_cast<unsigned>(reason));
    if (before == 0 && away_ != 0) {
        // Touches and sound are dealt with before the announcement, so its listeners find them
        // already stopped.
        input_->CancelAll();
        audio_->SuspendAll();
        Announce(runtime_.App().ToBackground, "ToBackground");
    } else if (before != 0 && away_ == 0) {
        audio_->ResumeSuspended();
        // What the screen held may be gone; the next frame draws anew.
        renderer_->Invalidate();
        Announce(runtime_.App().ToForeground, "ToForeground");
    }
}

bool SdlPlatform::IsFullScreen() const { return window_->IsFullScreen(); }

void SdlPlatform::HandleWindowKeys(InputState& input) {
    auto& keys = input.keys;
    for (auto it = keys.begin(); it != keys.end();) {
        // Auto-repeats are passed over, or holding F11 would flip the window back and forth.
        // Modifiers must match exactly, so F11 with Ctrl stays in the game's input.
        const bool toggle = !it->repeat && ((it->key == Key::F11 && it->mods == KEY_MOD_NONE) ||
                                            (it->key == Key::Enter && it->mods == KEY_MOD_ALT));
        if (!toggle) {
            ++it;
            continue;
        }
        SetFullScreen(!IsFullScreen());
        it = keys.erase(it);
    }
}

void SdlPlatform::PollInput(InputState& input) {
    // Measured once a frame, at its start: the game lays out, casts and
    // draws this frame at one size, whatever the window does meanwhile.
    MeasureWindow();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The input translator sees each event first; only what it does not claim is treated as a
        // window or application event.
        if (input_->Handle(event)) continue;
        if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(&event.window);
        else
            HandleAppEvent(event.type);
    }
    // A quit asked for through App takes the same path as the window's close button, so Quitting
    // is raised for it too, still once however many frames pass.
    if (runtime_.App().QuitRequested()) HandleAppEvent(SDL_QUIT);
    input_->Fill(input);
    // Must follow Fill, since it removes keys from the list Fill has just written.
    HandleWindowKeys(input);
}

void SdlPlatform::DrawFrame(Runtime& runtime) { renderer_->Draw(runtime, drawableSize_, "[Sdl]"); }

void SdlPlatform::Present(Runtime& runtime) {
    // Comes before the early returns, so sound is updated in frames that draw nothing as well.
    audio_->Update();
    // In the background a phone may have taken the GL surface away, and a
    // minimised window shows nothing; nothing is drawn until the application
    // is back, and without swaps there is no vsync to pace the loop. A
    // screenshot asked for is still taken.
    if ((away_ & (AWAY_SYSTEM | AWAY_MINIMISED)) && shots_.empty()) {
        // Losing focus alone does not lead here: a visible window goes on drawing. The delay holds
        // the loop to at most about 20 rounds a second.
        SDL_Delay(AWAY_FRAME_MS);
        ReportFrame(false);
        return;
    }
    // On demand: a frame that would show what the screen shows already is
    // not drawn; the pacer keeps the loop at the display's rate meanwhile.
    if (!renderer_->Collect(runtime, drawableSize_) && shots_.empty()) {
        ReportFrame(false);
        return;
    }
    // Collect has run even when only a screenshot forces this frame, because it stands first in
    // the condition above.
    renderer_->DrawCollected(runtime, drawableSize_, "[Sdl]");
    // Read before the swap, after which the back buffer's contents are undefined.
    Gles::SavePendingShots(shots_, drawableSize_, "[Sdl]");
    window_->Swap();
    ReportFrame(true);
    renderer_->EndFrame();
}

void SdlPlatform::ReportFrame(bool presented) {
    // Called for skipped frames too; an empty line means there is nothing to log yet.
    if (std::string line = report_.FrameEnded(NowSeconds(), presented); !line.empty()) Log::Info(line);
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& path) {
    // Uses the size last measured and leaves shots queued by RequestScreenshot for the next
    // Present.
    DrawFrame(runtime_);
    // Drawn but not shown: the next frame presents whatever it holds.
    renderer_->Invalidate();
    return Gles::SaveFramebuffer(drawableSize_, path, "[Sdl]");
}

}  // namespace Engine::Sdl
