#pragma once
// SDL's input events into the engine's input state, frame by frame (the
// rules a backend keeps are in engine/Input.h).
//
// Touches come from SDL's finger events (phones, tablets, touch screens),
// their positions fractions of the window. On the desktop the mouse's left
// button is a touch as well, so the game's touch input works with a mouse:
// this translator makes that touch itself from the mouse events, and SDL is
// told to make neither touches out of mouse clicks nor clicks out of touches
// (SDL_HINT_MOUSE_TOUCH_EVENTS and SDL_HINT_TOUCH_MOUSE_EVENTS, both "0").
// Anything SDL synthesises all the same (finger events of SDL_MOUSE_TOUCHID,
// mouse events of SDL_TOUCH_MOUSEID) is ignored, so each tap is handled once.
//
// Finger numbers are the smallest not in use, so the mouse is touch 0 on a
// desktop without a touch screen. A finger that touches and lifts between two
// frames still shows Began on one frame and Ended on the next; a mouse button
// pressed and released between two frames likewise shows pressed on one frame
// and released on the next.

#include <vector>

#include <SDL_events.h>

#include "engine/Input.h"
#include "engine/PointerTracker.h"
#include "platform/sdl/ScreenMapping.h"

namespace Engine::Sdl {

class SdlInput {
public:
    explicit SdlInput(bool mouseAsTouch = true) : mouseAsTouch_(mouseAsTouch) {}

    // The window's sizes, for turning SDL's coordinates into pixels.
    void SetMapping(const ScreenMapping& mapping) { mapping_ = mapping; }

    // Takes one event; false for events that are not touch, mouse, wheel or
    // key input. Keys the engine has no name for are taken and dropped.
    bool Handle(const SDL_Event& event);
    // The window lost the focus: every touch is canceled and every mouse
    // button let go, so nothing stays pressed while the player is elsewhere.
    void CancelAll();
    // This frame's input, from the events handled since the last call.
    void Fill(InputState& input);

private:
    bool mouseAsTouch_;
    ScreenMapping mapping_;
    PointerTracker pointers_;
    std::vector<KeyPress> keys_;  // since the last frame
    Vec2 wheel_;
};

}  // namespace Engine::Sdl
