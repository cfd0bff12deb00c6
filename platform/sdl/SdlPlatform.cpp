#include "platform/sdl/SdlPlatform.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/MeshPainter.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextCache.h"

namespace Engine::Sdl {

namespace {

double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Waits out the frame-rate cap: sleeps the whole milliseconds, then yields
// the rest, since SDL_Delay alone overshoots by up to a millisecond.
void WaitSeconds(double seconds) {
    if (seconds <= 0) return;
    double until = NowSeconds() + seconds;
    if (seconds > 0.002) SDL_Delay(static_cast<Uint32>((seconds - 0.001) * 1000.0));
    while (NowSeconds() < until) SDL_Delay(0);
}

}  // namespace

SdlPlatform::SdlPlatform(Runtime& runtime, SdlOptions options) : runtime_(runtime) {
    window_ = std::make_unique<SdlWindow>(WindowOptions{.title = options.title,
                                                         .size = options.windowSize,
                                                         .fullScreen = options.fullScreen,
                                                         .vsync = options.vsync,
                                                         .multisamples = options.multisamples});
    drawableSize_ = window_->DrawableSize();
    pacer_ = std::make_unique<FramePacer>(!window_->HasVsync());
    painter_ = std::make_unique<MeshPainter>();
    rasterizer_ = std::make_unique<TextRasterizer>(std::move(options.fonts));
    texts_ = std::make_unique<TextCache>(*rasterizer_);
    mixer_ = std::make_unique<SdlMixer>(MixerOptions{.enabled = options.audio});

    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info(std::string("[Sdl] ") + (version ? version : "?") + " on " + (renderer ? renderer : "?") + ", " +
              std::to_string(drawableSize_.x) + "x" + std::to_string(drawableSize_.y) + " pixels, " +
              (window_->Samples() > 1 ? std::to_string(window_->Samples()) + "x multisampling" : "no multisampling") +
              (window_->HasVsync() ? ", vsync" : ", 60 fps cap"));
    runtime_.AttachPlatform(this);
}

SdlPlatform::~SdlPlatform() {
    if (runtime_.GetPlatform() == this) runtime_.AttachPlatform(nullptr);
    mixer_.reset();
    texts_.reset();
    rasterizer_.reset();
    painter_.reset();
    pacer_.reset();
    window_.reset();
    SDL_Quit();
}

float SdlPlatform::FrameDelta() {
    WaitSeconds(pacer_->WaitBefore(NowSeconds()));
    return pacer_->BeginFrame(NowSeconds());
}

Vec2i SdlPlatform::ScreenSize() const { return drawableSize_; }

void SdlPlatform::SetFullScreen(bool fullScreen) {
    window_->SetFullScreen(fullScreen);
    drawableSize_ = window_->DrawableSize();
}

bool SdlPlatform::HasSound() const { return mixer_->Active(); }
bool SdlPlatform::HasVsync() const { return window_->HasVsync(); }
int SdlPlatform::Multisamples() const { return window_->Samples(); }

void SdlPlatform::RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
    shots_.push_back(PendingShot{std::move(path), std::move(done)});
}

void SdlPlatform::HandleWindowEvent(const void* raw) {
    const auto& event = *static_cast<const SDL_WindowEvent*>(raw);
    if (event.windowID != window_->Id()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            drawableSize_ = window_->DrawableSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested_ = true;
            break;
        default:
            break;
    }
}

void SdlPlatform::PollInput(InputState&) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(&event.window);
                break;
            default:
                break;
        }
    }
}

void SdlPlatform::Present(Runtime&) {
    drawableSize_ = window_->DrawableSize();
    glViewport(0, 0, drawableSize_.x, drawableSize_.y);
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClearDepthf(1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    SaveScreenshots();
    window_->Swap();
    painter_->EndFrame();
    texts_->EndFrame();
    mixer_->Sweep();
}

void SdlPlatform::SaveScreenshots() {
    if (shots_.empty()) return;
    RgbaImage image = ReadFramebuffer(drawableSize_);
    std::vector<PendingShot> shots = std::move(shots_);
    shots_.clear();
    for (PendingShot& shot : shots) {
        std::string error;
        bool saved = SavePng(image, shot.path, &error);
        if (!saved) Log::Error("[Sdl] cannot save the screenshot " + shot.path.string() + ": " + error);
        if (shot.done) shot.done(saved);
    }
}

}  // namespace Engine::Sdl
