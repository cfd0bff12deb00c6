/*
 * Turns the page's pointer events into calls on one shared tracker and hands the frame its input.
 * Page positions pass through ToScreen with the scale last set, while scripted positions go in as
 * they are. Keys wait in their own list until Fill moves them out.
 */
#include "platform/web/WebInput.h"

#include <utility>

namespace Engine::Web {

void WebInput::SetMapping(Vec2 pixelsPerCssPixel, int drawableHeight) {
    scale_ = pixelsPerCssPixel;
    height_ = drawableHeight;
}

Vec2 WebInput::ToScreen(Vec2 css) const {
    // With scale 2 and height 1600, CSS (10, 20) becomes (20, 1560).
    return {css.x * scale_.x, static_cast<float>(height_) - css.y * scale_.y};
}

void WebInput::TouchDown(long id, Vec2 css) { pointers_.TouchDown({PAGE_TOUCHES, id}, ToScreen(css)); }

void WebInput::TouchMove(long id, Vec2 css) { pointers_.TouchMove({PAGE_TOUCHES, id}, ToScreen(css)); }

void WebInput::TouchUp(long id, Vec2 css, bool canceled) {
    pointers_.TouchUp({PAGE_TOUCHES, id}, ToScreen(css), canceled);
}

void WebInput::MouseMove(Vec2 css) { pointers_.MouseMove(ToScreen(css)); }

void WebInput::MouseButton(int button, bool down, Vec2 css) {
    // Moved first, so the button changes at the event's own point.
    MouseMove(css);
    if (button == 0) pointers_.SetMouseButton(Engine::MouseButton::Left, down, true);
    if (button == 2) pointers_.SetMouseButton(Engine::MouseButton::Right, down, true);
}

void WebInput::ScriptedDown(Vec2 screen) { pointers_.TouchDown({SCRIPT_TOUCHES, 0}, screen); }

void WebInput::ScriptedUp() {
    if (const Vec2* at = pointers_.TouchPosition({SCRIPT_TOUCHES, 0})) pointers_.TouchUp({SCRIPT_TOUCHES, 0}, *at);
}

void WebInput::CancelAll() { pointers_.CancelAll(); }

void WebInput::Fill(InputState& input) {
    input.keys = std::move(keys_);
    // A moved-from vector has no promised contents; clearing makes it surely empty.
    keys_.clear();
    input.wheel = {};
    input.mouseIsTouch = true;
    pointers_.Fill(input);
}

}  // namespace Engine::Web
