#pragma once
// The pace of the window's frames. Each frame's real delta is capped at
// 1/30 s, so a stalled frame (a window drag, a debugger, a slow disk) slows
// the game down for a moment instead of throwing the ship far along its route.
// Frames are also held to the display's rate, whatever vsync does: a frame
// begins no sooner than one refresh after the previous one began. Vsync alone
// does not pace the loop where the driver ignores it (a virtual display, some
// remote desktops) nor when nothing is presented (a frame that shows nothing
// new, a window out of sight); a frame slower than a refresh waits for nothing.
//
// Times are seconds of a monotonic clock, passed in so the rules can be tested
// without waiting.

namespace Engine::Sdl {

class FramePacer {
public:
    static constexpr float MAX_DELTA = 1.0f / 30.0f;
    // Where the display does not say its rate.
    static constexpr double DEFAULT_REFRESH_RATE = 60.0;

    // `refreshRate`: the display's, in frames a second; 0 or less when unknown.
    explicit FramePacer(double refreshRate)
        : frameTime_(1.0 / (refreshRate > 0 ? refreshRate : DEFAULT_REFRESH_RATE)) {}

    // Seconds between frames at the display's rate.
    double FrameTime() const { return frameTime_; }
    // How long to wait at `now` before the next frame may begin (0 when it
    // may begin at once).
    double WaitBefore(double now) const;
    // A frame begins at `now`: its delta since the previous frame began,
    // capped. The first frame counts as one nominal frame of the display's
    // rate; a clock that went backwards gives 0.
    float BeginFrame(double now);

    // Sleeps out a wait: the thread sleeps (the system's timer is precise to
    // well under a millisecond here) instead of spinning, so an idle game
    // costs next to no CPU.
    static void Sleep(double seconds);

private:
    double frameTime_;
    bool started_ = false;
    double last_ = 0;
};

}  // namespace Engine::Sdl
