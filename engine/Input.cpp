/*
 * Looks up touches by finger and names touch phases; the free functions in Input forward to the
 * input state of the current Runtime, so they need one to exist.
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
    return "?";
}

// The pointer refers into touches, so it must not be kept once that vector is refilled.
const Touch* InputState::FindTouch(int finger) const {
    for (const Touch& touch : touches)
        if (touch.finger == finger) return &touch;
    return nullptr;
}

namespace Input {
const std::vector<Touch>& Touches() { return Runtime::Current().Input().touches; }
const Touch* FindTouch(int finger) { return Runtime::Current().Input().FindTouch(finger); }
const MouseState& Mouse() { return Runtime::Current().Input().mouse; }
}  // namespace Input

}  // namespace Engine
