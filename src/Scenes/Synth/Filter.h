#pragma once

namespace Orvik::Scenes::Synth {

// A second-order section (the usual "cookbook" low-pass, high-pass and
// band-pass) or a gentle one-pole, run sample by sample. Retuning keeps the
// filter's memory, so a cutoff may sweep during a note without clicks.
class Filter {
public:
    enum class Kind { LowPass, HighPass, BandPass, OnePoleLowPass, OnePoleHighPass };

    // `q` is ignored by the one-pole kinds; the band-pass peaks at 0 dB.
    Filter(Kind kind, float cutoff, float q = 0.7071f, float sampleRate = 44100.0f);

    void Tune(float cutoff, float q);
    void Tune(float cutoff) { Tune(cutoff, q_); }
    float Process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0f; }

private:
    Kind kind_;
    float sampleRate_;
    float q_;
    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

}  // namespace Orvik::Scenes::Synth
