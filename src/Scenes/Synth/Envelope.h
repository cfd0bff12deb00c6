#pragma once

namespace Orvik::Scenes::Synth {

// Attack, decay, sustain, release: the loudness of one note over its life.
// A note is held for some seconds (the gate) and then released; the level
// starts at 0, reaches 1 after `attack`, falls to `sustain` over `decay`, and
// after the gate falls from wherever it is to exactly 0 over `release`. Decay
// and release are cubic curves, which sound like natural exponential fades but
// end at true silence, so no note is ever cut off with a click.
class Envelope {
public:
    constexpr Envelope() = default;
    constexpr Envelope(float attack, float decay, float sustain, float release)
        : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}

    // A struck sound: a quick rise, then a fall to silence that does not wait for the gate.
    static constexpr Envelope Percussive(float attack, float decay) { return Envelope(attack, decay, 0.0f, 0.004f); }

    // The level `t` seconds after the note began, for a note held `held` seconds.
    float Level(float t, float held) const {
        const float gate = Gate(held);
        if (t < gate) return HeldLevel(t);
        const float sinceRelease = t - gate;
        if (sinceRelease >= release_) return 0.0f;
        return HeldLevel(gate) * Cube(1.0f - sinceRelease / release_);
    }
    // How long the note sounds in all: the gate, or the decay when nothing is sustained, plus the release.
    float Length(float held) const;

    float Attack() const { return attack_; }
    float Release() const { return release_; }

private:
    static float Cube(float x) { return x * x * x; }
    // Without sustain the note is over once it has decayed, whatever the gate.
    float Gate(float held) const { return sustain_ > 0.0f || held < attack_ + decay_ ? held : attack_ + decay_; }
    float HeldLevel(float t) const {
        if (t < 0.0f) return 0.0f;
        if (t < attack_) return t / attack_;
        const float sinceAttack = t - attack_;
        if (sinceAttack >= decay_) return sustain_;
        return sustain_ + (1.0f - sustain_) * Cube(1.0f - sinceAttack / decay_);
    }

    float attack_ = 0.005f;
    float decay_ = 0.1f;
    float sustain_ = 1.0f;
    float release_ = 0.05f;
};

}  // namespace Orvik::Scenes::Synth
