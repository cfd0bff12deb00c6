#pragma once
// The pace of the window's frames. Each frame's real delta is capped at
// 1/30 s, so a stalled frame (a window drag, a debugger, a slow disk) slows
// the game down for a moment instead of throwing the ship far along its route.
// Without vsync the pacer also holds the frame rate at 60: the frame waits
// until 1/60 s has passed since the previous one began. Some drivers accept
// vsync and then do not wait for it (a virtual display, some remote
// desktops): a run of frames far shorter than any display refreshes in turns
// the cap on as well, so the game never spins a core for nothing.
//
// Times are seconds of a monotonic clock, passed in so the rules can be tested
// without waiting.

namespace Engine::Sdl {

class FramePacer {
public:
    static constexpr float MAX_DELTA = 1.0f / 30.0f;
    static constexpr double CAPPED_FRAME_TIME = 1.0 / 60.0;
    // Frames shorter than this (faster than 400 a second) come from no display.
    static constexpr double IMPLAUSIBLE_FRAME_TIME = 1.0 / 400.0;
    // That many of them in a row, and vsync is taken for absent.
    static constexpr int IMPLAUSIBLE_RUN = 30;

    explicit FramePacer(bool capFrameRate) : cap_(capFrameRate) {}

    void SetCapFrameRate(bool cap) { cap_ = cap; }
    bool CapsFrameRate() const { return cap_; }

    // How long to wait at `now` before the next frame may begin (0 when it
    // may begin at once, or when the rate is not capped).
    double WaitBefore(double now) const;
    // A frame begins at `now`: its delta since the previous frame began,
    // capped. The first frame counts as one nominal 1/60 s frame; a clock that
    // went backwards gives 0.
    float BeginFrame(double now);
    // Whether the cap was turned on because vsync did not pace the frames.
    bool CapFoundNeeded() const { return capFoundNeeded_; }

private:
    bool cap_;
    bool started_ = false;
    double last_ = 0;
    int shortFrames_ = 0;
    bool capFoundNeeded_ = false;
};

}  // namespace Engine::Sdl
