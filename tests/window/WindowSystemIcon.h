#pragma once
// What the X window system holds as a window's icon. Kept apart from the
// tests: Xlib's headers define macros (KeyPress, Success) that clash with
// the engine's names.

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace TestSupport {

struct WindowSystemIcon {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;  // rows from the top
};

// The window's _NET_WM_ICON (its first image); empty when it has none or the
// window is not on X11.
WindowSystemIcon ReadWindowSystemIcon(SDL_Window* window);

}  // namespace TestSupport
