#pragma once
// The browser backend: the page's canvas with a WebGL 2 context drawn by the
// shared GLES 3 renderer, touch and mouse input from the canvas's events,
// Web Audio sound, texts in the site's font, and the player's data folder on
// the browser's persistent storage. The page's animation frames drive the
// frame loop (see app/WebMain.cpp); this backend only answers for one frame.
//
//     Engine::Runtime runtime({.assetRoot = "/assets", .dataFolder = "/data"});
//     Engine::Web::WebPlatform window(runtime);
//     // each animation frame: Engine::Tick(runtime, window);
//
// Keys and the browser's back reach the game as the desktop's keys; back at
// the game's first menu leaves the page (see WebPlatform.cpp).
// The canvas fills the page's layout box; the drawable is that box times the
// device's pixel ratio (at most WebOptions::maxPixelRatio), measured at the
// start of every frame, so a rotation or a resize reaches the game on the next
// frame. A hidden page raises the game's
// ToBackground (the game saves) and goes quiet; shown again, ToForeground.
// Construction throws std::runtime_error when there is no WebGL 2.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "platform/gles/Screenshot.h"

namespace Engine::Gles {
class FrameRenderer;
}

namespace Engine::Web {

class CanvasText;
class WebAudio;
class WebInput;

struct WebOptions {
    std::string canvas = "#canvas";  // CSS selector of the page's canvas
    bool audio = true;
    // The most drawable pixels per CSS pixel. Phones of three or four device
    // pixels a point would fill 2.25 to 4 times the pixels of two, for a
    // picture the eye barely tells apart at arm's length; the browser scales
    // the canvas up to the screen.
    double maxPixelRatio = 2.0;
};

class WebPlatform final : public Platform {
public:
    explicit WebPlatform(Runtime& runtime, WebOptions options = {});
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    float FrameDelta() override;
    Vec2i ScreenSize() const override { return drawableSize_; }
    void PollInput(InputState& input) override;
    void Present(Runtime& runtime) override;
    bool QuitRequested() const override { return quitRequested_; }
    Vec2 MeasureText(std::string_view font, float size, std::string_view text) const override;
    AudioDevice* Audio() override;
    void DataWritten() override;

    // A page is never closed by the game; these keep the desktop's calls.
    void RequestQuit() { quitRequested_ = true; }
    void RequestScreenshot(std::filesystem::path path, std::function<void(bool saved)> done = {});
    bool SaveScreenshot(const std::filesystem::path& path);

    // A scripted finger at a screen point (pixels, bottom-left origin); the
    // next frame sees it touch, the frame after a Release sees it lift.
    void Press(Vec2 screen);
    void Release();

    bool HasSound() const;
    // Frames drawn so far; a frame that would show the same picture is not.
    int FramesDrawn() const { return framesDrawn_; }

    // Event handlers of the page (called from Emscripten's callbacks).
    WebInput& Input() { return *input_; }
    void SetHidden(bool hidden);

private:
    void MeasureCanvas();
    void AnswerBack();

    Runtime& runtime_;
    WebOptions options_;
    int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    std::unique_ptr<CanvasText> text_;
    std::unique_ptr<Gles::FrameRenderer> renderer_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<WebAudio> audio_;
    std::vector<Gles::PendingShot> shots_;
    Vec2i drawableSize_{1, 1};
    double lastFrame_ = -1;
    bool hidden_ = false;
    bool quitRequested_ = false;
    bool backDelivered_ = false;
    int framesDrawn_ = 0;  // the browser's back reached the game last frame
};

}  // namespace Engine::Web
