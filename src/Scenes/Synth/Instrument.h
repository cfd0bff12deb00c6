#pragma once

#include <cstdint>
#include <vector>

#include "Scenes/Synth/Envelope.h"
#include "Scenes/Synth/Filter.h"
#include "Scenes/Synth/Oscillator.h"

namespace Orvik::Scenes::Synth {

class SampleBuffer;
class Score;

// One component of a voice: a waveform at a multiple of the note's pitch.
struct Partial {
    Wave wave = Wave::Sine;
    float ratio = 1.0f;        // of the note's frequency (ignored by noise)
    float gain = 1.0f;
    float decay = 0.0f;        // > 0: this partial fades on its own, to −60 dB after so many seconds
    float detuneCents = 0.0f;  // a slight detune makes two partials beat like a real instrument
};

// A patch: everything that decides how one note sounds. The game's sounds and
// its tune are written as a handful of patches and the notes they play.
//
// A note is the sum of its partials, shaped by the envelope, optionally sent
// through a filter whose cutoff can open with the envelope (a brass "blare")
// and softly saturated. Its pitch can start off the note and settle on it (a
// drum's thump, a horn's scoop) and wobble with a vibrato that fades in. A
// plucked patch is instead a string model: a burst of noise circulating in a
// delay line one period long, losing its brightness as it rings.
struct Instrument {
    // A plain sine until its partials are set.
    Instrument();

    std::vector<Partial> partials;
    Envelope envelope;

    float pitchFrom = 1.0f;   // the pitch at the note's start, as a multiple of the note's
    float pitchTime = 0.03f;  // seconds until it has settled 95% of the way

    float vibratoRate = 0.0f;   // Hz
    float vibratoCents = 0.0f;  // depth either side
    float vibratoDelay = 0.0f;  // seconds before it starts to fade in

    bool filtered = false;
    Filter::Kind filterKind = Filter::Kind::LowPass;
    float cutoff = 2000.0f;        // Hz, or a multiple of the note's frequency when keyTracked
    bool keyTracked = false;
    float resonance = 0.7071f;     // the filter's q
    float cutoffEnvelope = 0.0f;   // the cutoff is scaled by 1 + cutoffEnvelope × envelope level

    float drive = 0.0f;  // soft saturation; 0 keeps the note clean

    bool plucked = false;
    float pluckDecay = 1.5f;        // seconds to −60 dB at the fundamental
    float pluckBrightness = 0.5f;   // 0 dull .. 1 bright

    std::uint32_t seed = 1;
    float sampleRate = 44100.0f;

    // The note, from its onset until its release has died away. Frequencies
    // below 20 Hz are raised to it and a negative hold counts as none.
    std::vector<float> Render(float frequency, float held, float velocity = 1.0f) const;
    // Renders the note and mixes it into `out` at `atSeconds`.
    void PlayNote(SampleBuffer& out, float atSeconds, float frequency, float held, float gain = 1.0f,
                  float pan = 0.0f, float velocity = 1.0f) const;
    // Plays every note of `score` from `startSeconds`, each held for `legato` of its written length.
    // The same as PlayNote for each note, only faster.
    void Play(SampleBuffer& out, const Score& score, float secondsPerBeat, float startSeconds = 0.0f,
              float gain = 1.0f, float pan = 0.0f, float legato = 0.9f) const;

private:
    std::vector<float> RenderPluck(float frequency, float held, float velocity) const;
};

}  // namespace Orvik::Scenes::Synth
