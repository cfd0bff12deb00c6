#include "platform/web/WebInput.h"

#include <algorithm>

namespace Engine::Web {

void WebInput::SetMapping(Vec2 pixelsPerCssPixel, int drawableHeight) {
    scale_ = pixelsPerCssPixel;
    height_ = drawableHeight;
}

Vec2 WebInput::ToScreen(Vec2 css) const {
    return {css.x * scale_.x, static_cast<float>(height_) - css.y * scale_.y};
}

int WebInput::FreeFinger() const {
    for (int n = 0;; ++n) {
        bool used = std::any_of(touches_.begin(), touches_.end(), [n](const Tracked& t) { return t.finger == n; });
        if (!used) return n;
    }
}

WebInput::Tracked* WebInput::Live(Source source, long id) {
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it)
        if (!it->lifted && it->source == source && it->id == id) return &*it;
    return nullptr;
}

void WebInput::Begin(Source source, long id, Vec2 position) {
    // A second down without an up (a lost event): the old touch ends first.
    if (Tracked* stale = Live(source, id)) stale->lifted = true;
    Tracked t;
    t.source = source;
    t.id = id;
    t.finger = FreeFinger();
    t.downPosition = t.position = t.reported = position;
    touches_.push_back(t);
}

void WebInput::End(Source source, long id, Vec2 position, bool canceled) {
    if (Tracked* t = Live(source, id)) {
        t->position = position;
        t->lifted = true;
        t->canceled = canceled;
    }
}

void WebInput::TouchDown(long id, Vec2 css) { Begin(Source::Touch, id, ToScreen(css)); }

void WebInput::TouchMove(long id, Vec2 css) {
    if (Tracked* t = Live(Source::Touch, id)) t->position = ToScreen(css);
}

void WebInput::TouchUp(long id, Vec2 css, bool canceled) { End(Source::Touch, id, ToScreen(css), canceled); }

void WebInput::MouseMove(Vec2 css) {
    mousePresent_ = true;
    mousePosition_ = ToScreen(css);
    if (Tracked* t = Live(Source::Mouse, 0)) t->position = mousePosition_;
}

void WebInput::ButtonDown(Button& button) {
    if (button.held) return;
    button.held = true;
    button.pressed = true;
}

void WebInput::ButtonUp(Button& button) {
    if (!button.held || button.releaseNextFrame) return;
    // Pressed since the last frame: this frame shows the press, the next one
    // the release.
    if (button.pressed) {
        button.releaseNextFrame = true;
        return;
    }
    button.held = false;
    button.released = true;
}

void WebInput::MouseButton(int button, bool down, Vec2 css) {
    MouseMove(css);
    const int index = button == 0 ? 0 : button == 2 ? 1 : -1;
    if (index < 0) return;
    Button& state = buttons_[static_cast<std::size_t>(index)];
    const bool wasHeld = state.held && !state.releaseNextFrame;
    if (down)
        ButtonDown(state);
    else
        ButtonUp(state);
    if (index != 0) return;
    if (down && !wasHeld)
        Begin(Source::Mouse, 0, mousePosition_);
    else if (!down)
        End(Source::Mouse, 0, mousePosition_, false);
}

void WebInput::ScriptedDown(Vec2 screen) { Begin(Source::Script, 0, screen); }

void WebInput::ScriptedUp() {
    if (Tracked* t = Live(Source::Script, 0)) End(Source::Script, 0, t->position, false);
}

void WebInput::CancelAll() {
    for (Tracked& t : touches_) {
        if (t.lifted) continue;
        t.lifted = true;
        t.canceled = true;
    }
    for (Button& button : buttons_) ButtonUp(button);
}

void WebInput::Fill(InputState& input) {
    input.touches.clear();
    input.keys.clear();
    input.wheel = {};
    input.mouseIsTouch = true;
    for (Tracked& t : touches_) {
        Touch touch;
        touch.finger = t.finger;
        if (!t.begun) {
            touch.phase = TouchPhase::Began;
            touch.position = t.downPosition;
            t.reported = t.downPosition;
            t.begun = true;
        } else {
            touch.position = t.position;
            touch.delta = t.position - t.reported;
            if (t.lifted) {
                touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
                t.endReported = true;
            } else {
                touch.phase = touch.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            }
            t.reported = t.position;
        }
        input.touches.push_back(touch);
    }
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Tracked& t) { return t.endReported; }),
                   touches_.end());

    MouseState& mouse = input.mouse;
    mouse.present = mousePresent_;
    mouse.position = mousePosition_;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& button = buttons_[i];
        mouse.pressed[i] = button.pressed;
        mouse.released[i] = button.released;
        mouse.held[i] = button.held;
        button.pressed = false;
        button.released = false;
        if (button.releaseNextFrame) {
            button.releaseNextFrame = false;
            button.held = false;
            button.released = true;
        }
    }
}

}  // namespace Engine::Web
