/*
 * Turns each frame's real duration into scaled, unscaled and ambient clocks and a count of fixed
 * steps owed. The free functions forward to the current Runtime's keeper. A scale set mid-frame
 * shows in the deltas only from the next BeginFrame.
 */
#include "engine/Time.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine {

void TimeKeeper::SetScale(float scale) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0.0f)) {
        Log::Warning("[Time] Refused time scale " + std::to_string(scale) + ": it must be 0 or more");
        return;
    }
    scale_ = scale;
}

int TimeKeeper::BeginFrame(float realDelta) {
    if (!(realDelta >= 0.0f)) realDelta = 0.0f;
    ++frameCount_;
    unscaledDelta_ = realDelta;
    delta_ = realDelta * scale_;
    unscaledElapsed_ += realDelta;
    if (scale_ > 0 && !reducedMotion_) ambientElapsed_ += realDelta;
    elapsed_ += delta_;
    // The accumulator runs in double and forgives a rounding error far below
    // a step, so that 50 frames of 0.02 s make exactly 50 steps.
    fixedAccumulator_ += static_cast<double>(delta_);
    constexpr double step = FIXED_DELTA;
    constexpr double slack = 1e-9;
    int steps = 0;
    // At scale 1 a 0.05 s frame owes 2 steps and leaves about 0.01 s for the next frame.
    while (fixedAccumulator_ + slack >= step) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    // The slack can let the last subtraction dip just below zero; that debt is not carried on.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

std::int64_t TimeKeeper::StepOf(double ambientSeconds) {
    // 0.1 s times 15 is 1.5, so step 1.
    return static_cast<std::int64_t>(std::floor(ambientSeconds * AMBIENT_STEPS_PER_SECOND));
}

namespace Time {
float Delta() { return Runtime::Current().Time().Delta(); }
float UnscaledDelta() { return Runtime::Current().Time().UnscaledDelta(); }
float Elapsed() { return Runtime::Current().Time().Elapsed(); }
float UnscaledElapsed() { return Runtime::Current().Time().UnscaledElapsed(); }
float Scale() { return Runtime::Current().Time().Scale(); }
void SetScale(float scale) { Runtime::Current().Time().SetScale(scale); }
std::int64_t FrameCount() { return Runtime::Current().Time().FrameCount(); }
// Without a Runtime this is false, so Decorative still works and returns its full length.
bool ReducedMotion() { return Runtime::Exists() && Runtime::Current().Time().ReducedMotion(); }
float Decorative(float seconds) { return ReducedMotion() ? 0.0f : seconds; }
}  // namespace Time

}  // namespace Engine
