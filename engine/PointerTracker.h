#pragma once
// The frame-by-frame bookkeeping every windowed backend needs to turn pointer
// events into the engine's input state (the rules are in Input.h): touches
// keep the smallest free finger number; a finger that touches and lifts
// between two frames still shows Began on one frame and Ended on the next; a
// mouse button pressed and released between two frames shows pressed on one
// frame and released on the next. Backends translate their own events into
// the calls below and leave the bookkeeping here.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Input.h"

namespace Engine {

class PointerTracker {
public:
    // A touch as the backend knows it: its device (a touch screen, or any
    // number the backend keeps for a source of its own) and its id there.
    struct TouchKey {
        std::int64_t device = 0;
        std::int64_t id = 0;
        bool operator==(const TouchKey&) const = default;
    };

    void TouchDown(TouchKey key, Vec2 position);
    void TouchMove(TouchKey key, Vec2 position);
    void TouchUp(TouchKey key, Vec2 position, bool canceled = false);
    // Where the live touch is now, if there is one.
    const Vec2* TouchPosition(TouchKey key);

    void MouseMove(Vec2 position);
    // A button went down or up at the mouse's position. With asTouch, the
    // left button is a touch as well, so the game's touch input serves a mouse.
    void SetMouseButton(MouseButton button, bool down, bool asTouch);

    // The window or page went away: every touch is canceled, every button let go.
    void CancelAll();

    // This frame's touches and mouse, from the calls since the last one.
    void Fill(InputState& input);

private:
    struct Tracked {
        bool fromMouse = false;
        TouchKey key;
        int finger = 0;
        Vec2 downPosition;
        Vec2 position;
        Vec2 reported;  // the position the previous frame reported
        bool begun = false;
        bool lifted = false;
        bool canceled = false;
        bool endReported = false;
    };
    struct Button {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool releaseNextFrame = false;
    };

    int FreeFinger() const;
    Tracked* Live(bool fromMouse, TouchKey key);
    void Begin(bool fromMouse, TouchKey key, Vec2 position);
    void End(bool fromMouse, TouchKey key, Vec2 position, bool canceled);
    static void ButtonDown(Button& button);
    static void ButtonUp(Button& button);

    std::vector<Tracked> touches_;  // in the order they touched
    bool mousePresent_ = false;
    Vec2 mousePosition_;
    std::array<Button, MouseState::BUTTON_COUNT> buttons_{};
};

}  // namespace Engine
