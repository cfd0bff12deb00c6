#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <EGL/egl.h>

#include "engine/Log.h"

namespace Engine::Sdl {

namespace {

void SetContextAttributes(int samples, int depthBits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

// A window that fits the display: a requested size taller or wider than the
// usable area shrinks, keeping its shape, so the portrait window never opens
// with its bottom off the screen of a small laptop.
Vec2i FitToDisplay(Vec2i size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
    float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(size.x),
                            static_cast<float>(usable.h) / static_cast<float>(size.y)});
    return {std::max(1, static_cast<int>(static_cast<float>(size.x) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(size.y) * scale))};
}

// The size of the surface GL really draws into, when the context is EGL's.
// SDL reports the size it asked the window system for; without a window
// manager (a bare X server) a full-screen request is never carried out and
// the two differ, and drawing at SDL's size would fill only a corner.
bool SurfaceSize(Vec2i& out) {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint w = 0;
    EGLint h = 0;
    if (!eglQuerySurface(display, surface, EGL_WIDTH, &w) || !eglQuerySurface(display, surface, EGL_HEIGHT, &h))
        return false;
    if (w <= 0 || h <= 0) return false;
    out = {w, h};
    return true;
}

// SDL copies the pixels into the window system's own property, so the
// surface can go at once. A malformed image is left out rather than read
// past its end.
void SetIcon(SDL_Window* window, const Gles::RgbaImage& icon) {
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() != static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height) * 4)
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()),
                                                              icon.width, icon.height, 32, icon.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    // X11 through EGL is the path that gives a GL ES context on desktop Mesa;
    // it must be set before the window exists.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Each tap is handled once: SDL makes neither touches out of mouse
    // clicks nor clicks out of touches; the input translator makes the
    // mouse's touch itself (see SdlInput.h).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A phone game is played with the screen on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("[Sdl] cannot start the video system: ") + SDL_GetError());

    if (options.size.x <= 0 || options.size.y <= 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::invalid_argument("[Sdl] the window size must be positive");
    }
    const Vec2i windowed = FitToDisplay(options.size);
    Vec2i size = windowed;
    Vec2i position{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Opened as large as the display already: where no window manager
        // takes the full-screen request (a bare X server, a kiosk), the
        // window still covers the display.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            size = {bounds.w, bounds.h};
            position = {bounds.x, bounds.y};
        }
    }

    // Multisampled first; a driver without it refuses the window or the
    // context, and the game is drawn without anti-aliasing instead.
    for (int samples : {options.multisamples, 0}) {
        SetContextAttributes(samples, options.depthBits);
        window_ = SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y, flags);
        if (window_) {
            context_ = SDL_GL_CreateContext(window_);
            if (context_) break;
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        if (samples <= 1) break;
    }
    if (!window_ || !context_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("[Sdl] cannot open a window with an OpenGL ES 3.0 context: " + error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    SetIcon(window_, options.icon);
    // Leaving full screen later gives the window size asked for.
    if (options.fullScreen) SDL_SetWindowSize(window_, windowed.x, windowed.y);

    int buffers = 0;
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    samples_ = buffers > 0 ? samples : 0;

    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2i SdlWindow::SdlDrawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

Vec2i SdlWindow::DrawableSize() const {
    Vec2i surface;
    return SurfaceSize(surface) ? surface : SdlDrawableSize();
}

Vec2i SdlWindow::WindowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Where the surface is not the size SDL believes, the window is not
    // either: the points follow the surface, at SDL's pixels per point.
    const Vec2i believed = SdlDrawableSize();
    const Vec2i real = DrawableSize();
    if (real == believed || believed.x <= 0 || believed.y <= 0) return {w, h};
    return {std::max(1, static_cast<int>(std::lround(static_cast<double>(real.x) * w / believed.x))),
            std::max(1, static_cast<int>(std::lround(static_cast<double>(real.y) * h / believed.y)))};
}

double SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

std::uint32_t SdlWindow::Id() const { return SDL_GetWindowID(window_); }

void SdlWindow::SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("[Sdl] cannot switch full screen: ") + SDL_GetError());
}

bool SdlWindow::IsFullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace Engine::Sdl
