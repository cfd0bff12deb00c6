/*
 * Forwards a script's touches, size queries and pictures to the window, and runs its frames
 * through Engine::Tick.
 */
#include "WindowHost.h"

#include "engine/FrameLoop.h"

namespace Orvik::App {

void WindowHost::Press(Engine::Vec2 screen) { window.Press(screen); }

void WindowHost::Release() { window.Release(); }

void WindowHost::RunFrame() {
    if (window.QuitRequested()) throw WindowClosed();
    Engine::Tick(runtime, window);
    // Checked again because a quit may arrive during the tick.
    if (window.QuitRequested()) throw WindowClosed();
}

Engine::Vec2i WindowHost::ScreenSize() const { return window.ScreenSize(); }

bool WindowHost::SaveShot(const std::filesystem::path& file) { return window.SaveScreenshot(file); }

}  // namespace Orvik::App
