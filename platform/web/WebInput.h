#pragma once
// The page's pointer events into the engine's input state, frame by frame
// (the rules a backend keeps are in engine/Input.h).
//
// Touches come from the canvas's touch events, each finger by the browser's
// identifier; a canceled touch (the system took it, a call came in) ends as
// Canceled. The mouse's left button is touch 0 as well, so the game's touch
// input serves a desktop browser too. The touch handlers take the events
// (preventDefault), so the browser makes no mouse events out of touches and
// each tap is handled once.
//
// Positions arrive in the canvas's CSS pixels from its top-left corner and
// are turned into drawable pixels from the bottom-left by the scale given.
//
// Keys come from the page's key events as the desktop names them (Escape,
// Enter, the arrows, Ctrl+Z...); the browser's back (a phone's back gesture)
// arrives as the Back key.

#include <vector>

#include "engine/Input.h"
#include "engine/PointerTracker.h"

namespace Engine::Web {

class WebInput {
public:
    // Drawable pixels per CSS pixel, and the drawable's height.
    void SetMapping(Vec2 pixelsPerCssPixel, int drawableHeight);

    void TouchDown(long id, Vec2 css);
    void TouchMove(long id, Vec2 css);
    void TouchUp(long id, Vec2 css, bool canceled);
    void MouseMove(Vec2 css);
    void MouseButton(int button, bool down, Vec2 css);  // 0 left, 2 right (the browser's numbers)
    // A key went down (or repeated) this frame.
    void KeyDown(KeyPress press) { keys_.push_back(press); }
    // A scripted finger, already in drawable pixels.
    void ScriptedDown(Vec2 screen);
    void ScriptedUp();
    // The page went out of sight: every touch is canceled, every button let go.
    void CancelAll();

    void Fill(InputState& input);

private:
    // Touch devices of the tracker: the page's fingers and the script's.
    static constexpr std::int64_t PAGE_TOUCHES = 0;
    static constexpr std::int64_t SCRIPT_TOUCHES = 1;

    Vec2 ToScreen(Vec2 css) const;

    Vec2 scale_{1, 1};
    int height_ = 0;
    PointerTracker pointers_;
    std::vector<KeyPress> keys_;
};

}  // namespace Engine::Web
