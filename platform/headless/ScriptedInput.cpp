/*
 * Turns a queued script into one InputState per frame. Touch and mouse calls end in QueueTouch or
 * QueueMouse; key and wheel calls push straight onto their queues. The first two also track where
 * a finger or button will be once its queue has played, so a call is judged against the end of the
 * script, not the current frame. Fill takes at most one step from each queue, applies it to
 * touches_ and mouse_, which carry over between frames, and copies them out. While mouseIsTouch_
 * is set, Fill drives finger 0 from the mouse and the script may not use it.
 */
#include "platform/headless/ScriptedInput.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine::Headless {

namespace {
constexpr int MOUSE_FINGER = 0;

const char* ButtonName(MouseButton button) { return button == MouseButton::Left ? "left" : "right"; }

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

void ScriptedInput::CheckFinger(int finger) const {
    if (finger < 0) throw std::logic_error("ScriptedInput: finger " + std::to_string(finger) + " is negative");
    if (mouseIsTouch_ && finger == MOUSE_FINGER)
        throw std::logic_error("ScriptedInput: finger 0 is the mouse while the mouse is reported as a touch");
}

void ScriptedInput::QueueTouch(int finger, TouchStep step) {
    CheckFinger(finger);
    // A finger not used before gets a new entry that is false, so it counts as up. After Tap(a)
    // the flag is false again although neither step has played, so a second Tap(a) is accepted and
    // plays on the third and fourth frames.
    bool& down = fingerDownAfterQueue_[finger];
    const std::string which = "ScriptedInput: finger " + std::to_string(finger);
    if (step.action == Action::Down) {
        if (down) throw std::logic_error(which + " is already down");
        down = true;
    } else {
        if (!down) throw std::logic_error(which + " is not down");
        if (step.action != Action::Move) down = false;
    }
    // Reached only when the checks above passed, so a refused call adds no step.
    touchQueues_[finger].push_back(step);
}

void ScriptedInput::Tap(Vec2 position, int finger) {
    Press(position, finger);
    Release(finger);
}

void ScriptedInput::Press(Vec2 position, int finger) { QueueTouch(finger, {Action::Down, position}); }
void ScriptedInput::MoveTouch(Vec2 position, int finger) { QueueTouch(finger, {Action::Move, position}); }
// Up and Cancel carry an empty position that Fill does not read: the touch ends where it last was.
void ScriptedInput::Release(int finger) { QueueTouch(finger, {Action::Up, {}}); }
void ScriptedInput::CancelTouch(int finger) { QueueTouch(finger, {Action::Cancel, {}}); }

void ScriptedInput::Drag(const std::vector<Vec2>& points, int finger) {
    if (points.empty()) throw std::invalid_argument("ScriptedInput::Drag: no points");
    // Check the whole drag before queueing any of it.
    CheckFinger(finger);
    if (fingerDownAfterQueue_[finger])
        throw std::logic_error("ScriptedInput: finger " + std::to_string(finger) + " is already down");
    // Points a, b, c make four steps: Down a, Move b, Move c, Up. A single point gives Down and
    // Up, the same as Tap.
    Press(points.front(), finger);
    for (std::size_t i = 1; i < points.size(); ++i) MoveTouch(points[i], finger);
    Release(finger);
}

void ScriptedInput::QueueMouse(MouseStep step) {
    if (step.changesButton) {
        // A plain move fits either button state, so only button changes are checked. Left and
        // right have separate flags and may be held together, but they share one queue and so
        // change on different frames.
        bool& down = buttonDownAfterQueue_[MouseState::Index(step.button)];
        if (step.down == down)
            throw std::logic_error(std::string("ScriptedInput: the ") + ButtonName(step.button) + " button is already " +
                                   (down ? "down" : "up"));
        down = step.down;
    }
    mouseQueue_.push_back(step);
}

void ScriptedInput::Click(Vec2 position, MouseButton button) {
    MousePress(position, button);
    MouseRelease(button);
}

void ScriptedInput::MousePress(Vec2 position, MouseButton button) {
    QueueMouse({.moves = true, .position = position, .changesButton = true, .button = button, .down = true});
}

void ScriptedInput::MouseRelease(MouseButton button) {
    QueueMouse({.changesButton = true, .button = button, .down = false});
}

void ScriptedInput::MouseMove(Vec2 position) { QueueMouse({.moves = true, .position = position}); }

void ScriptedInput::SetMouseIsTouch(bool mirrored) {
    if (mirrored && fingerDownAfterQueue_[MOUSE_FINGER])
        throw std::logic_error("ScriptedInput: finger 0 is down, so the mouse cannot become touch 0");
    mouseIsTouch_ = mirrored;
}

void ScriptedInput::PressKey(Key key, unsigned mods) { keyQueue_.push_back({key, mods, false}); }

void ScriptedInput::TurnWheel(Vec2 steps) { wheelQueue_.push_back(steps); }

// Counts waiting steps only: a finger or button still held with nothing queued gives false.
bool ScriptedInput::Pending() const {
    if (!mouseQueue_.empty() || !keyQueue_.empty() || !wheelQueue_.empty()) return true;
    return std::any_of(touchQueues_.begin(), touchQueues_.end(), [](const auto& q) { return !q.second.empty(); });
}

void ScriptedInput::Fill(InputState& input) {
    // Fingers that lifted last frame are gone; the rest hold still unless a
    // step moves them.
    std::erase_if(touches_, [](const Touch& t) { return IsOver(t.phase); });
    // Began and Moved describe a single frame, so they are reset here; a Move step further down
    // may set the phase and delta again.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }

    // Kept because a mirrored touch needs the mouse's travel in this frame. Pressed and released
    // are cleared since they mark changes of one frame, while held and position last.
    const Vec2 mouseBefore = mouse_.position;
    mouse_.pressed = {};
    mouse_.released = {};
    if (!mouseQueue_.empty()) {
        MouseStep step = mouseQueue_.front();
        mouseQueue_.pop_front();
        if (step.moves) {
            mouse_.position = step.position;
            mouse_.present = true;
        }
        // A click's first frame sets held and pressed, its second clears held and sets released.
        if (step.changesButton) {
            const std::size_t b = MouseState::Index(step.button);
            mouse_.held[b] = step.down;
            (step.down ? mouse_.pressed : mouse_.released)[b] = true;
            mouse_.present = true;
        }
    }

    for (auto& [finger, queue] : touchQueues_) {
        if (queue.empty()) continue;
        TouchStep step = queue.front();
        queue.pop_front();
        if (step.action == Action::Down) {
            // A touch of this finger that ended last frame was erased at the top, so two taps in a
            // row never leave two entries for one finger.
            touches_.push_back({finger, TouchPhase::Began, step.position, {}});
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [f = finger](const Touch& t) { return t.finger == f; });
        if (it == touches_.end()) continue;  // cannot happen: the queue was checked when it was written
        switch (step.action) {
            case Action::Move:
                // The delta must be taken before the position is overwritten. A move from (10, 10)
                // to (13, 10) gives (3, 0) and Moved; a move to the same place stays Stationary
                // but still uses up its frame.
                it->delta = step.position - it->position;
                it->position = step.position;
                it->phase = it->delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
                break;
            case Action::Up: it->phase = TouchPhase::Ended; break;
            case Action::Cancel: it->phase = TouchPhase::Canceled; break;
            case Action::Down: break;
        }
    }
    // Done after the loop, because erasing the current entry inside it would break the iteration.
    std::erase_if(touchQueues_, [](const auto& q) { return q.second.empty(); });

    // Comes after the mouse step so that it sees this frame's press and position. A press starts
    // touch 0, later frames follow the mouse, and a mouse moving with no touch 0 adds none.
    if (mouseIsTouch_) {
        const std::size_t left = MouseState::Index(MouseButton::Left);
        auto it = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.finger == MOUSE_FINGER; });
        if (mouse_.pressed[left] && it == touches_.end()) {
            touches_.push_back({MOUSE_FINGER, TouchPhase::Began, mouse_.position, {}});
        } else if (it != touches_.end()) {
            it->delta = mouse_.position - mouseBefore;
            it->position = mouse_.position;
            if (mouse_.released[left]) {
                it->phase = TouchPhase::Ended;
                it->delta = {};
            } else {
                it->phase = it->delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
    }

    // Keys and wheel turns last one frame, so they are cleared even when nothing is queued; a
    // reused InputState would otherwise repeat the last ones.
    input.keys.clear();
    if (!keyQueue_.empty()) {
        input.keys.push_back(keyQueue_.front());
        keyQueue_.pop_front();
    }
    input.wheel = {};
    if (!wheelQueue_.empty()) {
        input.wheel = wheelQueue_.front();
        wheelQueue_.pop_front();
    }

    input.touches = touches_;
    input.mouse = mouse_;
    input.mouseIsTouch = mouseIsTouch_;
}

}  // namespace Engine::Headless
