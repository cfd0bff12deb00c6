/*
 * Turns a filter kind, cutoff and q into the five coefficients of a second-order recursive filter.
 * The constructor goes through Tune, so a new filter and a retuned one follow the same path. Tune
 * overwrites only q_ and the coefficients, which lets a caller sweep the cutoff between samples.
 */
#include "Scenes/Synth/Filter.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Scenes::Synth {

namespace {

constexpr double PI = 3.14159265358979323846;

}  // namespace

Filter::Filter(Kind kind, float cutoff, float q, float sampleRate) : kind_(kind), sampleRate_(sampleRate), q_(q) {
    Tune(cutoff, q);
}

void Filter::Tune(float cutoff, float q) {
    // q_ divides alpha below, so zero and negative values are raised first.
    q_ = std::max(q, 0.05f);
    // Keep the cutoff inside the band where the formulas stay stable.
    const double f = std::clamp(static_cast<double>(cutoff), 5.0, 0.45 * sampleRate_);
    // At a rate of 48000, a cutoff of 30000 is held to 21600, keeping w below PI.
    const double w = 2.0 * PI * f / sampleRate_;
    if (kind_ == Kind::OnePoleLowPass || kind_ == Kind::OnePoleHighPass) {
        const double p = std::exp(-w);
        if (kind_ == Kind::OnePoleLowPass) {
            // Gain at 0 Hz is b0 / (1 + a1) = (1 - p) / (1 - p) = 1.
            b0_ = static_cast<float>(1.0 - p);
            b1_ = 0.0f;
        } else {
            // Unity gain at the top of the band: y = p·(y₁ + x − x₁), scaled.
            b0_ = static_cast<float>((1.0 + p) / 2.0);
            b1_ = -b0_;
        }
        b2_ = 0.0f;
        a1_ = static_cast<float>(-p);
        a2_ = 0.0f;
        return;
    }
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q_);
    const double a0 = 1.0 + alpha;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (kind_) {
        case Kind::LowPass:
            b0 = (1.0 - cosw) / 2.0;
            b1 = 1.0 - cosw;
            b2 = b0;
            break;
        case Kind::HighPass:
            b0 = (1.0 + cosw) / 2.0;
            b1 = -(1.0 + cosw);
            b2 = b0;
            break;
        case Kind::BandPass:
            // Gain at the centre is 1 whatever q is; q only sets the width.
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        default:
            break;
    }
    // Dividing by a0 makes the leading feedback coefficient 1, so it needs no field.
    b0_ = static_cast<float>(b0 / a0);
    b1_ = static_cast<float>(b1 / a0);
    b2_ = static_cast<float>(b2 / a0);
    a1_ = static_cast<float>(-2.0 * cosw / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

}  // namespace Orvik::Scenes::Synth
