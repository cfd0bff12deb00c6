#include "Scenes/Synth/Instrument.h"

#include <algorithm>
#include <cmath>

#include "Scenes/Synth/SampleBuffer.h"
#include "Scenes/Synth/Score.h"

namespace Orvik::Scenes::Synth {

namespace {

constexpr float MIN_FREQUENCY = 20.0f;

// The cutoff is recomputed this often while it moves; often enough to sound smooth.
constexpr int RETUNE_EVERY = 32;

// The per-sample factor that brings a level to −60 dB after `seconds`.
float DecayFactor(float seconds, float sampleRate) {
    return seconds > 0.0f ? static_cast<float>(std::pow(0.001, 1.0 / (static_cast<double>(seconds) * sampleRate))) : 1.0f;
}

float Saturate(float x, float drive) {
    if (drive <= 0.0f) return x;
    return x * (1.0f + drive) / (1.0f + drive * std::fabs(x));
}

}  // namespace

Instrument::Instrument() : partials{Partial{}} {}

std::vector<float> Instrument::Render(float frequency, float held, float velocity) const {
    // Below hearing a note is meaningless, and a string of no pitch would need an endless delay line.
    frequency = std::max(frequency, MIN_FREQUENCY);
    held = std::max(held, 0.0f);
    if (plucked) return RenderPluck(frequency, held, velocity);

    const std::size_t count = static_cast<std::size_t>(envelope.Length(held) * sampleRate) + 1;
    std::vector<float> out(count, 0.0f);

    // The pitch of every sample, as a multiple of the note's: the glide onto
    // the note and the vibrato. Shared by all partials, so they move together.
    std::vector<float> pitch;
    const bool gliding = pitchFrom != 1.0f;
    const bool wobbling = vibratoCents > 0.0f && vibratoRate > 0.0f;
    if (gliding || wobbling) {
        pitch.resize(count);
        // 95% of the glide (e^−3) in pitchTime, where DecayFactor counts to −60 dB (e^−6.9).
        const float pitchFactor = DecayFactor(pitchTime * 2.3f, sampleRate);
        const float vibratoDepth = static_cast<float>(std::pow(2.0, vibratoCents / 1200.0)) - 1.0f;
        const float inverseRate = 1.0f / sampleRate;
        float offset = pitchFrom - 1.0f;
        for (std::size_t n = 0; n < count; ++n) {
            float p = 1.0f + offset;
            offset *= pitchFactor;
            const float t = static_cast<float>(n) * inverseRate;
            if (wobbling && t > vibratoDelay) {
                const float fadeIn = std::min((t - vibratoDelay) / 0.3f, 1.0f);
                p *= 1.0f + vibratoDepth * fadeIn * Oscillator::Sine(vibratoRate * t);
            }
            pitch[n] = p;
        }
    }

    for (std::size_t i = 0; i < partials.size(); ++i) {
        const Partial& p = partials[i];
        const float detune = static_cast<float>(std::pow(2.0, p.detuneCents / 1200.0));
        Oscillator oscillator(p.wave, sampleRate, seed * 2654435761u + static_cast<std::uint32_t>(i) + 1u);
        oscillator.MixInto(out.data(), count, frequency * p.ratio * detune, pitch.empty() ? nullptr : pitch.data(), p.gain,
                           DecayFactor(p.decay, sampleRate));
    }

    const float baseCutoff = keyTracked ? cutoff * frequency : cutoff;
    Filter filter(filterKind, baseCutoff, resonance, sampleRate);
    const bool sweeping = filtered && cutoffEnvelope != 0.0f;
    const float inverseRate = 1.0f / sampleRate;
    for (std::size_t n = 0; n < count; ++n) {
        const float level = envelope.Level(static_cast<float>(n) * inverseRate, held);
        float sample = out[n];
        if (filtered) {
            if (sweeping && n % RETUNE_EVERY == 0) filter.Tune(baseCutoff * (1.0f + cutoffEnvelope * level));
            sample = filter.Process(sample);
        }
        out[n] = Saturate(sample, drive) * level * velocity;
    }
    return out;
}

std::vector<float> Instrument::RenderPluck(float frequency, float held, float velocity) const {
    const std::size_t count = static_cast<std::size_t>(envelope.Length(held) * sampleRate) + 1;
    std::vector<float> out(count, 0.0f);

    // The string's loop: one period of delay, minus the half sample that the
    // two-point average in the loop adds, read between samples for exact pitch.
    const float delay = std::max(sampleRate / frequency - 0.5f, 2.0f);
    const std::size_t whole = static_cast<std::size_t>(delay);
    const float fraction = delay - static_cast<float>(whole);
    const std::size_t size = whole + 4;
    std::vector<float> line(size, 0.0f);
    // Each pass around the loop loses this much, so the ring lasts pluckDecay
    // seconds whatever the pitch.
    const float loopGain = static_cast<float>(std::pow(0.001, 1.0 / (std::max(pluckDecay, 0.01f) * frequency)));

    Oscillator noise(Wave::Noise, sampleRate, seed * 2654435761u + 7u);
    Filter tone(Filter::Kind::OnePoleLowPass, 300.0f + 9000.0f * std::clamp(pluckBrightness, 0.0f, 1.0f), 0.7071f, sampleRate);
    const std::size_t burst = whole + 1;

    // Three positions walk round the line together: where this sample goes and
    // the two samples one period back that it is read between.
    std::size_t write = 0;
    std::size_t near = size - whole;
    std::size_t far = size - whole - 1;
    float previous = 0.0f;
    const float inverseRate = 1.0f / sampleRate;
    for (std::size_t n = 0; n < count; ++n) {
        const float delayed = (1.0f - fraction) * line[near] + fraction * line[far];
        const float looped = loopGain * 0.5f * (delayed + previous);
        previous = delayed;
        const float excitation = n < burst ? tone.Process(noise.Next()) : 0.0f;
        const float y = excitation + looped;
        line[write] = y;
        if (++write == size) write = 0;
        if (++near == size) near = 0;
        if (++far == size) far = 0;
        out[n] = y * envelope.Level(static_cast<float>(n) * inverseRate, held) * velocity;
    }
    return out;
}

void Instrument::PlayNote(SampleBuffer& out, float atSeconds, float frequency, float held, float gain, float pan,
                          float velocity) const {
    out.Mix(out.FrameAt(atSeconds), Render(frequency, held, velocity), gain, pan);
}

void Instrument::Play(SampleBuffer& out, const Score& score, float secondsPerBeat, float startSeconds, float gain,
                      float pan, float legato) const {
    // Tunes repeat themselves: a note of the same pitch and length renders to
    // the same samples (velocity only scales them), so each is rendered once.
    struct Rendered {
        float frequency;
        float held;
        std::vector<float> samples;
    };
    std::vector<Rendered> cache;
    for (const Note& note : score.Notes()) {
        const float held = note.beats * secondsPerBeat * legato;
        auto found = std::find_if(cache.begin(), cache.end(),
                                  [&](const Rendered& r) { return r.frequency == note.frequency && r.held == held; });
        if (found == cache.end()) {
            cache.push_back(Rendered{note.frequency, held, Render(note.frequency, held)});
            found = cache.end() - 1;
        }
        out.Mix(out.FrameAt(startSeconds + note.beat * secondsPerBeat), found->samples, gain * note.velocity, pan);
    }
}

}  // namespace Orvik::Scenes::Synth
