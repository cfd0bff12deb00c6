#include "platform/web/WebPlatform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/gles/FrameRenderer.h"
#include "platform/gles/Screenshot.h"
#include "platform/web/CanvasText.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebInput.h"

namespace Engine::Web {

namespace {

constexpr float MAX_DELTA = 1.0f / 30.0f;
constexpr float FIRST_DELTA = 1.0f / 60.0f;

// clang-format off
// Copies the data folder (in memory) into the browser's database. Writes that
// come while a copy runs are taken by one more copy after it, so the last
// save always lands; Module.orvikSaves counts finished copies (for tests).
EM_JS(void, OrvikSyncData, (), {
    const sync = Module.orvikSync || (Module.orvikSync = { running: false, again: false });
    Module.orvikSaves = Module.orvikSaves || 0;
    const run = () => {
        sync.running = true;
        FS.syncfs(false, error => {
            sync.running = false;
            if (error) console.error("[Web] the saves could not be stored: " + error);
            else Module.orvikSaves++;
            if (sync.again) { sync.again = false; run(); }
        });
    };
    if (sync.running) sync.again = true; else run();
});
// The browser's back (a phone's back gesture or button, a desktop's back
// button) is the game's back key while the game can step back: one entry of
// the page's own history stays on top of the page's, and going back below it
// counts a press instead of leaving. Browsers let a page add entries only
// once the player has touched it, so the entry is added on a touch or key.
// Module.orvikBack.presses counts the presses the game has not taken yet.
EM_JS(void, OrvikWatchBack, (), {
    const back = Module.orvikBack = { presses: 0, guarded: false };
    back.guard = () => {
        if (back.guarded) return;
        back.guarded = true;
        if (!(history.state && history.state.orvikBack)) history.pushState({ orvikBack: true }, "");
    };
    addEventListener("popstate", event => {
        // Forward again onto the page's entry: guarded as before.
        if (event.state && event.state.orvikBack) { back.guarded = true; return; }
        if (!back.guarded) return;
        back.guarded = false;
        back.presses++;
    });
    for (const type of ["pointerdown", "touchstart", "keydown"]) addEventListener(type, back.guard, true);
});

EM_JS(int, OrvikTakeBackPresses, (), {
    const presses = Module.orvikBack.presses;
    Module.orvikBack.presses = 0;
    return presses;
});

// The game took the press and stays: the next back goes to it too.
EM_JS(void, OrvikGuardBack, (), { Module.orvikBack.guard(); });

// The game has nothing to step back to (its first menu): the press goes on to
// the browser, which leaves the page for the one before it.
EM_JS(void, OrvikLeavePage, (), { history.back(); });
// clang-format on

std::optional<Key> KeyOf(const EmscriptenKeyboardEvent& event) {
    const std::string_view key = event.key;
    if (key == "Escape") return Key::Escape;
    if (key == "GoBack" || key == "BrowserBack") return Key::Back;
    if (key == "Enter") return Key::Enter;
    if (key == " ") return Key::Space;
    if (key == "Backspace") return Key::Backspace;
    if (key == "ArrowUp") return Key::Up;
    if (key == "ArrowDown") return Key::Down;
    if (key == "ArrowLeft") return Key::Left;
    if (key == "ArrowRight") return Key::Right;
    if (key == "z" || key == "Z") return Key::Z;
    // F11 and the rest stay the browser's (full screen, reload, its tools).
    return std::nullopt;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user) {
    const std::optional<Key> key = KeyOf(*event);
    // The command key stands for Ctrl where the system has one. Of the keys
    // held with Alt or Ctrl only Ctrl+Z is the game's (undo): the others are
    // the browser's shortcuts (Alt+Left goes back, Ctrl+Enter...).
    const bool ctrl = event->ctrlKey || event->metaKey;
    if (!key || event->altKey || (ctrl && *key != Key::Z)) return EM_FALSE;
    unsigned mods = ctrl ? KEY_MOD_CTRL : KEY_MOD_NONE;
    if (event->shiftKey) mods |= KEY_MOD_SHIFT;
    static_cast<WebPlatform*>(user)->Input().KeyDown({*key, mods, event->repeat != 0});
    // Taken: Space does not scroll, Backspace does not go back.
    return EM_TRUE;
}

Vec2 CssPoint(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto& input = static_cast<WebPlatform*>(user)->Input();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        const Vec2 at = CssPoint(t.targetX, t.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: input.TouchDown(t.identifier, at); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: input.TouchMove(t.identifier, at); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: input.TouchUp(t.identifier, at, false); break;
            case EMSCRIPTEN_EVENT_TOUCHCANCEL: input.TouchUp(t.identifier, at, true); break;
            default: break;
        }
    }
    // Taken: no scrolling or zooming of the page, no mouse events made up.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto& input = static_cast<WebPlatform*>(user)->Input();
    const Vec2 at = CssPoint(event->targetX, event->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN: input.MouseButton(event->button, true, at); break;
        case EMSCRIPTEN_EVENT_MOUSEUP: input.MouseButton(event->button, false, at); break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: input.MouseMove(at); break;
        default: break;
    }
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    static_cast<WebPlatform*>(user)->SetHidden(event->hidden != 0);
    return EM_FALSE;
}

// The page's touches, mouse, keys and visibility go to `platform`; with
// nullptr, to nobody (the platform is going).
void ListenToPage(const char* canvas, WebPlatform* platform) {
    const bool on = platform != nullptr;
    emscripten_set_touchstart_callback(canvas, platform, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(canvas, platform, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(canvas, platform, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(canvas, platform, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_mousedown_callback(canvas, platform, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mouseup_callback(canvas, platform, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mousemove_callback(canvas, platform, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_visibilitychange_callback(platform, EM_TRUE, on ? OnVisibility : nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, platform, EM_TRUE, on ? OnKeyDown : nullptr);
}

}  // namespace

WebPlatform::WebPlatform(Runtime& runtime, WebOptions options) : runtime_(runtime), options_(std::move(options)) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    attributes.premultipliedAlpha = EM_FALSE;
    // Screenshots of a script read the frame back after it was drawn.
    attributes.preserveDrawingBuffer = EM_FALSE;
    const char* canvas = options_.canvas.c_str();
    context_ = static_cast<int>(emscripten_webgl_create_context(canvas, &attributes));
    if (context_ <= 0) throw std::runtime_error("[Web] this browser gives no WebGL 2 context");
    emscripten_webgl_make_context_current(context_);
    MeasureCanvas();

    text_ = std::make_unique<CanvasText>();
    renderer_ = std::make_unique<Gles::FrameRenderer>(*text_);
    input_ = std::make_unique<WebInput>();
    if (options_.audio) audio_ = std::make_unique<WebAudio>();

    ListenToPage(canvas, this);
    OrvikWatchBack();

    Log::Info("[Web] " + Gles::FrameRenderer::DescribeContext() + ", " + std::to_string(drawableSize_.x) + "x" +
              std::to_string(drawableSize_.y) + " pixels" + (HasSound() ? "" : ", no sound"));
    runtime_.AttachPlatform(this);
}

WebPlatform::~WebPlatform() {
    if (runtime_.GetPlatform() == this) runtime_.AttachPlatform(nullptr);
    ListenToPage(options_.canvas.c_str(), nullptr);
    audio_.reset();
    renderer_.reset();
    text_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

float WebPlatform::FrameDelta() {
    const double now = emscripten_get_now() / 1000.0;
    float delta = FIRST_DELTA;
    if (lastFrame_ >= 0) delta = std::clamp(static_cast<float>(now - lastFrame_), 0.0f, MAX_DELTA);
    lastFrame_ = now;
    return delta;
}

void WebPlatform::MeasureCanvas() {
    double cssWidth = 0;
    double cssHeight = 0;
    const char* canvas = options_.canvas.c_str();
    emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight);
    const double ratio = std::max(0.5, std::min(emscripten_get_device_pixel_ratio(), options_.maxPixelRatio));
    const Vec2i size{std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                     std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    if (size != drawableSize_) {
        emscripten_set_canvas_element_size(canvas, size.x, size.y);
        drawableSize_ = size;
    }
    if (input_ && cssWidth > 0 && cssHeight > 0)
        input_->SetMapping({static_cast<float>(size.x / cssWidth), static_cast<float>(size.y / cssHeight)}, size.y);
}

void WebPlatform::PollInput(InputState& input) {
    // Measured once a frame, at its start: the game lays out, casts and
    // draws this frame at one size.
    MeasureCanvas();
    AnswerBack();
    input_->Fill(input);
}

void WebPlatform::AnswerBack() {
    // A page cannot end: asked to (back at the first menu), it leaves for the
    // page before it when the browser's back asked, and otherwise goes on.
    const bool leave = runtime_.App().QuitRequested();
    runtime_.App().ClearQuitRequest();
    if (backDelivered_) {
        backDelivered_ = false;
        if (leave)
            OrvikLeavePage();
        else
            OrvikGuardBack();
    }
    for (int presses = OrvikTakeBackPresses(); presses > 0; --presses) {
        input_->KeyDown({Key::Back, KEY_MOD_NONE, false});
        backDelivered_ = true;
    }
}

void WebPlatform::Present(Runtime& runtime) {
    if (audio_) audio_->Update();
    if (hidden_) return;
    // On demand, as the desktop's window: a frame that would show what the
    // canvas shows already is not drawn, and the browser keeps showing the
    // last one drawn (it presents a canvas only after a frame drew in it).
    if (!renderer_->Collect(runtime, drawableSize_) && shots_.empty()) return;
    renderer_->DrawCollected(runtime, drawableSize_, "[Web]");
    Gles::SavePendingShots(shots_, drawableSize_, "[Web]");
    renderer_->EndFrame();
    ++framesDrawn_;
}

Vec2 WebPlatform::MeasureText(std::string_view font, float size, std::string_view text) const {
    std::optional<Vec2> measured = Gles::MeasureText(*text_, font, size, text);
    return measured ? *measured : Platform::MeasureText(font, size, text);
}

AudioDevice* WebPlatform::Audio() { return HasSound() ? audio_.get() : nullptr; }

bool WebPlatform::HasSound() const { return audio_ && audio_->Available(); }

void WebPlatform::DataWritten() { OrvikSyncData(); }

void WebPlatform::Press(Vec2 screen) {
    input_->ScriptedUp();
    input_->ScriptedDown(screen);
}

void WebPlatform::Release() { input_->ScriptedUp(); }

void WebPlatform::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) input_->CancelAll();
    // The browser may have dropped the canvas's pixels meanwhile.
    if (!hidden) renderer_->Invalidate();
    if (audio_) audio_->SetHidden(hidden);
    if (hidden) Announce(runtime_.App().ToBackground, "ToBackground");
    else Announce(runtime_.App().ToForeground, "ToForeground");
}

void WebPlatform::RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
    shots_.push_back(Gles::PendingShot{std::move(path), std::move(done)});
}

bool WebPlatform::SaveScreenshot(const std::filesystem::path& path) {
    renderer_->Draw(runtime_, drawableSize_, "[Web]");
    return Gles::SaveFramebuffer(drawableSize_, path, "[Web]");
}

}  // namespace Engine::Web
