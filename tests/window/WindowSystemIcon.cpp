/*
 * Asks the X server for the icon property over SDL's own connection, checks the reply and copies
 * out its first image; a failed check gives a zero-sized icon without pixels.
 */
#include "WindowSystemIcon.h"

#include <memory>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace TestSupport {

WindowSystemIcon ReadWindowSystemIcon(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it is set before the query.
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20,
                           False, XA_CARDINAL, &type, &format, &count, &after, &data) != Success)
        return {};
    // Xlib allocated the data, so each return below frees it with XFree.
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    // 32-bit items come as longs, whatever a long's size.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    // A missing property still returns Success, but with format 0.
    if (!data || format != 32 || count < 2) return {};
    WindowSystemIcon icon{static_cast<int>(items[0]), static_cast<int>(items[1]), {}};
    const unsigned long pixels = static_cast<unsigned long>(icon.width) * static_cast<unsigned long>(icon.height);
    // Width and height come first: a 4 x 2 icon needs 2 + 8 = 10 items.
    if (count < 2 + pixels) return {};
    for (unsigned long i = 0; i < pixels; ++i) icon.argb.push_back(static_cast<std::uint32_t>(items[2 + i]));
    return icon;
}

}  // namespace TestSupport
