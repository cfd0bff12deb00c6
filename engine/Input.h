#pragma once
// What the platform reports of the player's input each frame. The frame loop
// asks the backend to fill it in first thing in every frame; everything the
// game reads of touches and the mouse comes from here.
//
// Positions are in screen space: pixels, origin at the bottom-left corner of
// the screen, y up (moving a finger up the screen is +y).
//
// What a backend promises:
// - A finger shows up with Began on the frame it touched, then Moved or
//   Stationary on every frame it stays down, and Ended (or Canceled, when the
//   system took the touch away) on the frame it lifted; the frame after that
//   it is gone. A touch that begins and ends between two frames still shows
//   Began on one frame and Ended on the next, so no tap is lost.
// - `delta` is the position change since the previous frame: zero on Began,
//   and zero on Stationary by definition.
// - Touches are listed in the order the fingers went down, the oldest first.
// - A desktop backend that reports the mouse as touch 0 as well sets
//   `mouseIsTouch`, so that whoever reads both handles each click once; and
//   mouse events that the system made up from a real touch are not reported
//   as the mouse at all. Either way one tap is handled once.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace Engine {

// The life of one touch. The numbers are part of the contract: the game stores
// and compares them.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

const char* ToString(TouchPhase phase);

struct Touch {
    int finger = 0;  // the same number for as long as the finger stays down; 0 or more
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

enum class MouseButton { Left = 0, Right = 1 };

struct MouseState {
    static constexpr std::size_t BUTTON_COUNT = 2;

    // The platform has a mouse; the position means nothing without one.
    bool present = false;
    Vec2 position;
    std::array<bool, BUTTON_COUNT> pressed{};   // went down this frame
    std::array<bool, BUTTON_COUNT> released{};  // went up this frame
    std::array<bool, BUTTON_COUNT> held{};      // is down at this frame (the frame it went down included)

    bool Pressed(MouseButton button) const { return pressed[Index(button)]; }
    bool Released(MouseButton button) const { return released[Index(button)]; }
    bool Held(MouseButton button) const { return held[Index(button)]; }
    static constexpr std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }
};

// The keys the game reads, named as on a desktop keyboard; Back is a phone's
// back key.
enum class Key { Escape, Back, Enter, Space, Backspace, Up, Down, Left, Right, Z, F11 };

// Modifier keys held with a key, as bits.
enum KeyMods : unsigned { KEY_MOD_NONE = 0, KEY_MOD_CTRL = 1, KEY_MOD_ALT = 2, KEY_MOD_SHIFT = 4 };

struct KeyPress {
    Key key = Key::Escape;
    unsigned mods = KEY_MOD_NONE;
    bool repeat = false;  // the system repeating a key held down
};

struct InputState {
    std::vector<Touch> touches;
    MouseState mouse;
    // The backend also reports the mouse's left button as a touch (a desktop
    // window that lets touch-only code run): the mouse is then not a pointer
    // of its own.
    bool mouseIsTouch = false;
    std::vector<KeyPress> keys;
    // Wheel steps this frame: positive turned away from the player (up), and
    // to the right for a sideways wheel.
    Vec2 wheel;

    // The touch of that finger this frame, or nullptr.
    const Touch* FindTouch(int finger) const;
};

// This frame's input of the current runtime.
namespace Input {
const std::vector<Touch>& Touches();
const Touch* FindTouch(int finger);
const MouseState& Mouse();
// This frame's key presses, repeats included.
const std::vector<KeyPress>& Keys();
// The key went down this frame with exactly these modifiers (not a repeat).
bool KeyPressed(Key key, unsigned mods = KEY_MOD_NONE);
// How often the key went down or repeated this frame, whatever the modifiers:
// for keys that act while held (scrolling).
int KeyPresses(Key key);
Vec2 Wheel();
}  // namespace Input

}  // namespace Engine
