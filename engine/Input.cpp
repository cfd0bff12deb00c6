/*
 * Answers input queries from the current runtime's InputState, which the frame loop has the
 * platform fill before component hooks run.
 */
#include "engine/Input.h"

#include "engine/Runtime.h"

namespace Engine {

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the named phases, such as a cast number.
    return "?";
}

// The result points into `touches`, so don't keep it once that vector changes.
const Touch* InputState::FindTouch(int finger) const {
    for (const Touch& touch : touches)
        if (touch.finger == finger) return &touch;
    return nullptr;
}

namespace Input {
const std::vector<Touch>& Touches() { return Runtime::Current().Input().touches; }
const Touch* FindTouch(int finger) { return Runtime::Current().Input().FindTouch(finger); }
const MouseState& Mouse() { return Runtime::Current().Input().mouse; }
const std::vector<KeyPress>& Keys() { return Runtime::Current().Input().keys; }

// Modifiers must be equal, not just included: Ctrl+Shift (1 | 4 = 5) fails a query for
// KEY_MOD_CTRL (1).
bool KeyPressed(Key key, unsigned mods) {
    for (const KeyPress& press : Keys())
        if (press.key == key && press.mods == mods && !press.repeat) return true;
    return false;
}

// One press and two repeats in a frame give 3.
int KeyPresses(Key key) {
    int count = 0;
    for (const KeyPress& press : Keys())
        if (press.key == key) ++count;
    return count;
}

Vec2 Wheel() { return Runtime::Current().Input().wheel; }
}  // namespace Input

}  // namespace Engine
