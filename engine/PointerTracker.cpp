/*
 * Collects pointer events between frames and turns them into one consistent input state per frame.
 * Down, move and up calls only change the tracked touches and button flags; Fill then reports
 * them, advances each touch one phase and drops those whose end has been shown. Fill therefore has
 * side effects and belongs exactly once in each frame. With asTouch set, the left mouse button
 * feeds the same touch list as real fingers.
 */
#include "engine/PointerTracker.h"

#include <algorithm>

namespace Engine {

int PointerTracker::FreeFinger() const {
    // Ends by size + 1 at the latest, since n touches cannot use n + 1 numbers. With fingers 0 and
    // 2 taken it returns 1. A lifted touch holds its number until its end is reported.
    for (int n = 0;; ++n) {
        bool used = std::any_of(touches_.begin(), touches_.end(), [n](const Tracked& t) { return t.finger == n; });
        if (!used) return n;
    }
}

// A mouse touch matches whatever its key, as there is one mouse. The pointer is good only until
// touches_ next grows or shrinks.
PointerTracker::Tracked* PointerTracker::Live(bool fromMouse, TouchKey key) {
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
        if (it->lifted || it->fromMouse != fromMouse) continue;
        if (fromMouse || it->key == key) return &*it;
    }
    return nullptr;
}

void PointerTracker::Begin(bool fromMouse, TouchKey key, Vec2 position) {
    // A second down without an up (a lost event): the old touch ends first.
    if (Tracked* stale = Live(fromMouse, key)) stale->lifted = true;
    Tracked t;
    t.fromMouse = fromMouse;
    t.key = key;
    t.finger = FreeFinger();
    t.downPosition = t.position = t.reported = position;
    touches_.push_back(t);
}

void PointerTracker::End(bool fromMouse, TouchKey key, Vec2 position, bool canceled) {
    // An up without a live touch, such as one after CancelAll, is ignored.
    if (Tracked* t = Live(fromMouse, key)) {
        t->position = position;
        t->lifted = true;
        t->canceled = canceled;
    }
}

void PointerTracker::TouchDown(TouchKey key, Vec2 position) { Begin(false, key, position); }

void PointerTracker::TouchMove(TouchKey key, Vec2 position) {
    if (Tracked* t = Live(false, key)) t->position = position;
}

void PointerTracker::TouchUp(TouchKey key, Vec2 position, bool canceled) { End(false, key, position, canceled); }

const Vec2* PointerTracker::TouchPosition(TouchKey key) {
    Tracked* t = Live(false, key);
    return t ? &t->position : nullptr;
}

void PointerTracker::MouseMove(Vec2 position) {
    mousePresent_ = true;
    mousePosition_ = position;
    if (Tracked* t = Live(true, {})) t->position = position;
}

void PointerTracker::ButtonDown(Button& button) {
    if (button.held) return;
    button.held = true;
    button.pressed = true;
}

void PointerTracker::ButtonUp(Button& button) {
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

void PointerTracker::SetMouseButton(Engine::MouseButton which, bool down, bool asTouch) {
    Button& button = buttons_[MouseState::Index(which)];
    // Read before the button changes, so a repeated down while the button is held does not start a
    // second touch.
    const bool wasHeld = button.held && !button.releaseNextFrame;
    if (down)
        ButtonDown(button);
    else
        ButtonUp(button);
    if (!asTouch || which != Engine::MouseButton::Left) return;
    if (down && !wasHeld)
        Begin(true, {}, mousePosition_);
    else if (!down)
        End(true, {}, mousePosition_, false);
}

void PointerTracker::CancelAll() {
    for (Tracked& t : touches_) {
        // A touch that already lifted keeps its own ending and is not turned into a canceled one.
        if (t.lifted) continue;
        t.lifted = true;
        t.canceled = true;
    }
    for (Button& button : buttons_) ButtonUp(button);
}

void PointerTracker::Fill(InputState& input) {
    input.touches.clear();
    for (Tracked& t : touches_) {
        Touch touch;
        touch.finger = t.finger;
        // The first report shows the down position even if the touch has since moved or lifted.
        // Down at x 10 and moved to 15 before the first Fill gives Began at 10, then a delta of 5
        // on the next frame. A lift waits for that next frame too, because endReported is set only
        // in the other branch.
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
    // Touches whose end was reported are gone from the next frame on.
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
        // Runs after the flags were copied out, so this frame still reports the button as pressed
        // and held, and the next one as released.
        if (button.releaseNextFrame) {
            button.releaseNextFrame = false;
            button.held = false;
            button.released = true;
        }
    }
}

}  // namespace Engine
