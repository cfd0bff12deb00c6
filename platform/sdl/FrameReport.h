#pragma once
// What the window's frames cost, told in the log when ORVIK_FRAME_LOG is set
// in the environment: the first presented frame once (how long a player looks
// at nothing is what start-up work is judged by), then a running count every
// second, which the window benchmark (scripts/window-bench) reads beside the
// process's CPU time. Players' logs stay quiet.
//
// Times are seconds of a monotonic clock, passed in, as the frame pacer's are.

#include <string>

namespace Engine::Sdl {

class FrameReport {
public:
    static constexpr const char* ENVIRONMENT_SWITCH = "ORVIK_FRAME_LOG";
    static constexpr double REPORT_INTERVAL = 1.0;

    // `opened`: when the window opened; `enabled`: whether anything is logged.
    FrameReport(double opened, bool enabled) : opened_(opened), enabled_(enabled) {}
    // Whether the environment asks for the running count.
    static bool Requested();

    // One turn of the frame loop ended at `now`; `presented` says whether it
    // put a new picture on the screen. Returns the line to log, if any.
    std::string FrameEnded(double now, bool presented);

    long FramesRun() const { return run_; }
    long FramesPresented() const { return presented_; }

private:
    double opened_;
    bool enabled_;
    double lastReport_ = 0;
    long run_ = 0;
    long presented_ = 0;
};

}  // namespace Engine::Sdl
