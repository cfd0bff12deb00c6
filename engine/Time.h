#pragma once
// Game time and real (unscaled) time. Game time runs at Scale() times the
// real pace: 1 in play, 0 stops it (and the fixed steps), 10 runs the game ten
// times as fast. Unscaled time always goes on.

#include <cstdint>

namespace Engine {

class TimeKeeper {
public:
    static constexpr float FIXED_DELTA = 0.02f;

    // Game seconds of this frame; inside OnPhysicsStep, FixedDelta().
    float Delta() const { return inFixedStep_ ? FIXED_DELTA : delta_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    float Elapsed() const { return static_cast<float>(elapsed_); }
    float UnscaledElapsed() const { return static_cast<float>(unscaledElapsed_); }
    float Scale() const { return scale_; }
    // Real seconds during which the game ran (a scale above 0): the clock of
    // ambient motion such as the sea's ripples, which stands still while the
    // game is paused and does not race when the game is fast-forwarded.
    float AmbientElapsed() const { return static_cast<float>(ambientElapsed_); }
    // Ambient motion that need not be smooth (the sea's light, a snowfall)
    // moves in steps of the ambient clock, all on the same boundaries: a
    // frame in which only such motion changes is drawn only at a step, and a
    // software renderer's kept picture lasts from one step to the next.
    static constexpr float AMBIENT_STEPS_PER_SECOND = 15.0f;
    // The number of the ambient step now, and its time (ambient seconds at its start).
    std::int64_t AmbientStep() const { return StepOf(ambientElapsed_); }
    static float StepTime(std::int64_t step) { return static_cast<float>(step) / AMBIENT_STEPS_PER_SECOND; }
    static std::int64_t StepOf(double ambientSeconds);
    // The viewer asked for less motion: the ambient clock stands still, and
    // animations that only decorate ask here to keep still or be brief.
    bool ReducedMotion() const { return reducedMotion_; }
    void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }
    // A negative scale is refused (logged); the scale stays as it was.
    void SetScale(float scale);
    // The current frame's number, from 1 in the first frame; 0 before it.
    std::int64_t FrameCount() const { return frameCount_; }

    // The frame loop's side: a frame of `realDelta` seconds begins and
    // returns how many fixed steps it owes.
    int BeginFrame(float realDelta);
    void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

private:
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double elapsed_ = 0;
    double unscaledElapsed_ = 0;
    double ambientElapsed_ = 0;
    double fixedAccumulator_ = 0;
    float scale_ = 1;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool reducedMotion_ = false;
};

namespace Time {
float Delta();
float UnscaledDelta();
float Elapsed();
float UnscaledElapsed();
float Scale();
void SetScale(float scale);
std::int64_t FrameCount();
bool ReducedMotion();
// How long an animation that only decorates lasts: `seconds`, or nothing
// (it lands at its end at once) while motion is reduced.
float Decorative(float seconds);
constexpr float FixedDelta() { return TimeKeeper::FIXED_DELTA; }
}  // namespace Time

}  // namespace Engine
