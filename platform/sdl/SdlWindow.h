#pragma once
// The game's window and its OpenGL ES 3.0 context.
//
// The window is created resizable and high-DPI aware: the drawable (what GL
// renders into, and what the engine calls the screen) is measured in pixels,
// SDL's window coordinates in points, and the two differ on a high-DPI
// display. Multisampling is asked for and dropped silently where the driver
// cannot give it; vsync likewise (the frame pacer then caps the frame rate).

#include <string>

#include <SDL.h>

#include "engine/Math.h"
#include "platform/gles/Screenshot.h"

namespace Engine::Sdl {

struct WindowOptions {
    std::string title = "Orvik";
    Vec2i size{540, 960};  // in points; portrait like a phone
    bool fullScreen = false;
    bool vsync = true;
    int multisamples = 4;  // 0 or 1: none
    int depthBits = 24;    // 0: no depth buffer
    // What the window system shows for the window (task bar, switcher);
    // empty: the system's default.
    Gles::RgbaImage icon;
};

class SdlWindow {
public:
    // Initialises SDL's video, creates the window and the context and makes
    // the context current. Throws std::runtime_error with SDL's message when
    // there is no display or no GL ES 3 context.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // What GL draws into, in pixels: the surface's own size, measured anew
    // on each call (a resize, a full-screen switch and a high-DPI display
    // all change it).
    Vec2i DrawableSize() const;
    // The window's size in points (mouse coordinates are in these).
    Vec2i WindowSize() const;
    std::uint32_t Id() const;

    bool HasVsync() const { return vsync_; }
    // The refresh rate of the display the window is on, in frames a second;
    // 0 when the display does not say.
    double RefreshRate() const;
    // Samples per pixel of the default framebuffer (0: no multisampling).
    int Samples() const { return samples_; }

    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;

    void Swap();
    SDL_Window* Handle() const { return window_; }

private:
    // What SDL reports, which a window system may not have carried out.
    Vec2i SdlDrawableSize() const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    int samples_ = 0;
};

}  // namespace Engine::Sdl
