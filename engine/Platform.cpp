/*
 * Supplies what holds when a backend brings nothing of its own: an approximate text size and a
 * fixed screen size. It also keeps a throwing event handler from ending the frame.
 */
#include "engine/Platform.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/UiText.h"

namespace Engine {

Vec2 Platform::MeasureText(std::string_view, float size, std::string_view text) const {
    return ApproximateTextSize(size, text);
}

void Platform::Announce(AppEvent& event, std::string_view name) {
    try {
        event.Raise();
    } catch (const std::exception& e) {
        Log::Error("[App] a handler of App::" + std::string(name) + " threw: " + e.what());
    }
}

void NotifyDataWritten() {
    // Data files may be written with no runtime alive; the write then goes unannounced.
    if (!Runtime::Exists()) return;
    if (Platform* platform = Runtime::Current().GetPlatform()) platform->DataWritten();
}

namespace Screen {
Vec2i Size() {
    // Unlike NotifyDataWritten, this makes no existence check, so callers need a current runtime.
    Platform* platform = Runtime::Current().GetPlatform();
    return platform ? platform->ScreenSize() : Vec2i{1080, 1920};
}
int Width() { return Size().x; }
int Height() { return Size().y; }
}  // namespace Screen

}  // namespace Engine
