#pragma once
// The headless backend's touches and mouse: a script of steps that tests and
// tools queue up, played one step per frame.
//
// Every pointer (each finger, and the mouse) has its own queue. A call adds
// steps after whatever that pointer still has queued, and the queue plays from
// the next frame on, one step per frame; pointers play side by side. So
//     input.Tap(a, 0); input.Tap(b, 1);   // two fingers tap together
//     input.Tap(a); input.Tap(a);         // one finger taps twice, one after the other
// A finger that is down and has nothing queued stays where it is (Stationary).
//
// Asking for what cannot happen (lifting a finger that will not be down,
// pressing one that will be) throws std::logic_error at the call, so a broken
// script fails where it is written.

#include <deque>
#include <map>
#include <vector>

#include "engine/Input.h"

namespace Engine::Headless {

class ScriptedInput {
public:
    // Down on the next free frame of that finger, up on the frame after.
    void Tap(Vec2 position, int finger = 0);
    // Down, and it stays down until Release or CancelTouch.
    void Press(Vec2 position, int finger = 0);
    // One frame's move of a finger that is down.
    void MoveTouch(Vec2 position, int finger = 0);
    // The finger lifts (Ended) where it is.
    void Release(int finger = 0);
    // The system takes the touch away (Canceled).
    void CancelTouch(int finger = 0);
    // Down at the first point, one frame for each further point, and up at the
    // last point on the frame after it. Throws std::invalid_argument if empty.
    void Drag(const std::vector<Vec2>& points, int finger = 0);

    // The mouse goes to `position` with the button down on its next frame, up
    // on the frame after.
    void Click(Vec2 position, MouseButton button = MouseButton::Left);
    void MousePress(Vec2 position, MouseButton button = MouseButton::Left);
    void MouseRelease(MouseButton button = MouseButton::Left);
    void MouseMove(Vec2 position);
    // Reports the mouse's left button as touch 0 as well, the way a desktop
    // window does. Fingers of the script are then numbered from 1.
    void SetMouseIsTouch(bool mirrored);

    // A key goes down on the next frame that has no key queued yet (one key a
    // frame, so each can be seen on its own).
    void PressKey(Key key, unsigned mods = KEY_MOD_NONE);
    // The wheel turns by `steps` on the next frame that has no turn queued.
    void TurnWheel(Vec2 steps);

    // Steps still waiting, of any pointer, key or the wheel.
    bool Pending() const;

    // The frame's input: every pointer takes its next step.
    void Fill(InputState& input);

private:
    enum class Action { Down, Move, Up, Cancel };
    struct TouchStep {
        Action action;
        Vec2 position;
    };
    struct MouseStep {
        bool moves = false;
        Vec2 position;
        bool changesButton = false;
        MouseButton button = MouseButton::Left;
        bool down = false;
    };

    void QueueTouch(int finger, TouchStep step);
    void QueueMouse(MouseStep step);
    void CheckFinger(int finger) const;
    void MirrorMouse(InputState& input) const;

    std::map<int, std::deque<TouchStep>> touchQueues_;
    std::map<int, bool> fingerDownAfterQueue_;  // where each finger will be once its queue has played
    std::vector<Touch> touches_;                // the fingers as of the last frame
    std::deque<MouseStep> mouseQueue_;
    MouseState mouse_;
    std::array<bool, MouseState::BUTTON_COUNT> buttonDownAfterQueue_{};
    bool mouseIsTouch_ = false;
    std::deque<KeyPress> keyQueue_;
    std::deque<Vec2> wheelQueue_;
};

}  // namespace Engine::Headless
