/*
 * Counts every frame, and when enabled returns a line for the first presented one and then at most
 * one per REPORT_INTERVAL.
 */
#include "platform/sdl/FrameReport.h"

#include <cstdio>
#include <cstdlib>

namespace Engine::Sdl {

bool FrameReport::Requested() {
    const char* value = std::getenv(ENVIRONMENT_SWITCH);
    return value && *value && std::string(value) != "0";
}

std::string FrameReport::FrameEnded(double now, bool presented) {
    ++run_;
    if (presented) ++presented_;
    if (!enabled_) return {};
    char line[128];
    if (presented && presented_ == 1) {
        lastReport_ = now;
        std::snprintf(line, sizeof line, "[Sdl] first frame presented %.0f ms after the window opened",
                      (now - opened_) * 1000.0);
        return line;
    }
    // Nothing is reported before the first presented frame, which also sets lastReport_; later
    // lines may come from frames that presented nothing.
    if (presented_ == 0 || now - lastReport_ < REPORT_INTERVAL) return {};
    lastReport_ = now;
    std::snprintf(line, sizeof line, "[Sdl] frames: %ld run, %ld presented", run_, presented_);
    return line;
}

}  // namespace Engine::Sdl
