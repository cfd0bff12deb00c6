#include "Scenes/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Scenes/Synth/Filter.h"
#include "Scenes/Synth/Instrument.h"
#include "Scenes/Synth/Oscillator.h"
#include "Scenes/Synth/SampleBuffer.h"
#include "Scenes/Synth/Score.h"

namespace Orvik::Scenes {

using Synth::Envelope;
using Synth::Filter;
using Synth::Instrument;
using Synth::Oscillator;
using Synth::Partial;
using Synth::SampleBuffer;
using Synth::Score;
using Synth::Wave;

namespace {

constexpr float RATE = static_cast<float>(Engine::Clip::DEFAULT_SAMPLE_RATE);

// The last steps every effect goes through: no offset, peaks tamed above
// `knee` (relative to the loudest sample), the level set to `peak`, and a few
// milliseconds of fade at both ends so that no player ever clicks.
std::vector<std::int16_t> Finish(SampleBuffer& buffer, float peak, float knee = 0.95f) {
    buffer.RemoveDc();
    buffer.Normalize(1.0f);
    buffer.SoftLimit(knee);
    buffer.Normalize(peak);
    buffer.FadeEdges(0.0005f, 0.006f);
    return buffer.ToSamples();
}

// Noise through a band-pass whose centre moves from `fromHz` to `toHz`
// (exponentially, as the ear hears pitch), under a smooth hump of loudness
// that rises for `rise` of the length and falls for the rest.
std::vector<float> SweptNoise(float seconds, float fromHz, float toHz, float q, float rise, std::uint32_t seed) {
    const std::size_t count = static_cast<std::size_t>(seconds * RATE);
    std::vector<float> out(count);
    Oscillator noise(Wave::Noise, RATE, seed);
    Filter band(Filter::Kind::BandPass, fromHz, q, RATE);
    const float ratio = toHz / fromHz;
    for (std::size_t n = 0; n < count; ++n) {
        const float x = static_cast<float>(n) / static_cast<float>(count);
        if (n % 32 == 0) band.Tune(fromHz * std::pow(ratio, x));
        const float hump = x < rise ? std::sin(1.5707963f * x / rise)
                                    : std::cos(1.5707963f * (x - rise) / (1.0f - rise));
        out[n] = band.Process(noise.Next()) * hump * hump;
    }
    return out;
}

// A short burst of filtered noise: the attack of anything struck.
Instrument NoiseHit(Filter::Kind kind, float cutoff, float q, float decay, std::uint32_t seed) {
    Instrument hit;
    hit.partials = {Partial{Wave::Noise}};
    hit.envelope = Envelope::Percussive(0.0005f, decay);
    hit.filtered = true;
    hit.filterKind = kind;
    hit.cutoff = cutoff;
    hit.resonance = q;
    hit.seed = seed;
    return hit;
}

// A bell: a sine with the partials of a small struck bar, the higher ones dying first.
Instrument Bell(float length) {
    Instrument bell;
    bell.partials = {Partial{Wave::Sine, 1.0f, 1.0f, length},
                     Partial{Wave::Sine, 2.0f, 0.45f, length * 0.6f, 3.0f},
                     Partial{Wave::Sine, 3.01f, 0.22f, length * 0.4f},
                     Partial{Wave::Sine, 4.17f, 0.15f, length * 0.25f}};
    bell.envelope = Envelope::Percussive(0.002f, length);
    return bell;
}

// A brass section player: two saws a few cents apart through a filter that
// opens as the note swells, pushed a little into saturation.
Instrument Brass(float brightness) {
    Instrument brass;
    brass.partials = {Partial{Wave::Saw, 1.0f, 1.0f}, Partial{Wave::Saw, 1.0f, 0.7f, 0.0f, 7.0f},
                      Partial{Wave::Square, 0.5f, 0.15f}};
    brass.envelope = Envelope(0.03f, 0.15f, 0.75f, 0.14f);
    brass.filtered = true;
    brass.keyTracked = true;
    brass.cutoff = 1.2f * brightness;
    brass.cutoffEnvelope = 2.0f;
    brass.resonance = 1.0f;
    brass.drive = 0.5f;
    brass.pitchFrom = 0.985f;
    brass.pitchTime = 0.05f;
    brass.vibratoRate = 5.5f;
    brass.vibratoCents = 9.0f;
    brass.vibratoDelay = 0.25f;
    return brass;
}

// A low drum: a thump that drops onto its pitch, and the slap of the skin.
void Drum(SampleBuffer& out, float at, float hz, float decay, float gain, std::uint32_t seed) {
    Instrument body;
    body.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Triangle, 1.6f, 0.25f, decay * 0.3f}};
    body.envelope = Envelope::Percussive(0.002f, decay);
    body.pitchFrom = 1.8f;
    body.pitchTime = 0.05f;
    body.PlayNote(out, at, hz, decay, gain);
    NoiseHit(Filter::Kind::LowPass, 900.0f, 0.8f, 0.07f, seed).PlayNote(out, at, 1.0f, 0.07f, gain * 0.5f);
}

}  // namespace

std::vector<std::int16_t> SoundEffects::Click(SampleBuffer& out) {
    // The bubble: a pure tone whose pitch rises as it pops.
    Instrument bubble;
    bubble.envelope = Envelope::Percussive(0.0015f, 0.06f);
    bubble.pitchFrom = 0.6f;
    bubble.pitchTime = 0.035f;
    bubble.PlayNote(out, 0.0f, 1250.0f, 0.06f, 0.8f);
    // The wood under it: two inharmonic modes of a small block.
    Instrument wood;
    wood.partials = {Partial{Wave::Sine, 1.0f, 1.0f, 0.045f}, Partial{Wave::Sine, 2.65f, 0.5f, 0.015f}};
    wood.envelope = Envelope::Percussive(0.001f, 0.05f);
    wood.PlayNote(out, 0.0f, 640.0f, 0.05f, 0.6f);
    NoiseHit(Filter::Kind::BandPass, 3000.0f, 2.0f, 0.008f, 11).PlayNote(out, 0.0f, 1.0f, 0.01f, 0.5f);
    return Finish(out, 0.6f);
}

std::vector<std::int16_t> SoundEffects::Tap(SampleBuffer& out) {
    // Higher and drier than the click: a fingertip on a wooden map.
    Instrument tick;
    tick.partials = {Partial{Wave::Sine, 1.0f, 1.0f, 0.025f}, Partial{Wave::Sine, 0.48f, 0.4f, 0.04f}};
    tick.envelope = Envelope::Percussive(0.0008f, 0.045f);
    tick.pitchFrom = 1.12f;
    tick.pitchTime = 0.01f;
    tick.PlayNote(out, 0.0f, 2400.0f, 0.05f, 0.8f);
    NoiseHit(Filter::Kind::BandPass, 4800.0f, 2.5f, 0.012f, 12).PlayNote(out, 0.0f, 1.0f, 0.015f, 0.9f);
    return Finish(out, 0.5f);
}

std::vector<std::int16_t> SoundEffects::Locked(SampleBuffer& out) {
    // Two knocks a little apart, the second lower: "no, not yet".
    Instrument knock;
    knock.partials = {Partial{Wave::Sine, 1.0f, 1.0f, 0.06f}, Partial{Wave::Sine, 2.7f, 0.3f, 0.03f}};
    knock.envelope = Envelope::Percussive(0.001f, 0.07f);
    knock.pitchFrom = 1.2f;
    knock.pitchTime = 0.012f;
    knock.PlayNote(out, 0.0f, 330.0f, 0.08f, 0.8f);
    knock.PlayNote(out, 0.11f, 247.0f, 0.09f, 0.8f);
    NoiseHit(Filter::Kind::BandPass, 1800.0f, 2.0f, 0.01f, 14).PlayNote(out, 0.0f, 1.0f, 0.012f, 0.4f);
    NoiseHit(Filter::Kind::BandPass, 1500.0f, 2.0f, 0.01f, 15).PlayNote(out, 0.11f, 1.0f, 0.012f, 0.4f);
    return Finish(out, 0.5f);
}

std::vector<std::int16_t> SoundEffects::TileRotate(SampleBuffer& out) {
    // Stone grinding on stone: band-passed noise, roughened by an uneven
    // flutter, rising in pitch as the tile gathers speed.
    std::vector<float> grind = SweptNoise(0.19f, 380.0f, 760.0f, 1.4f, 0.25f, 21);
    Oscillator flutter(Wave::Noise, RATE, 22);
    Filter slow(Filter::Kind::OnePoleLowPass, 45.0f, 0.7071f, RATE);
    for (std::size_t n = 0; n < grind.size(); ++n) {
        const float t = static_cast<float>(n) / RATE;
        const float roughness = 0.55f + 0.3f * Oscillator::Sine(31.0f * t) + 6.0f * slow.Process(flutter.Next());
        grind[n] *= std::max(roughness, 0.0f);
    }
    out.Mix(0, grind, 1.0f);
    // A low rumble of the weight turning.
    std::vector<float> rumble = SweptNoise(0.19f, 140.0f, 190.0f, 2.0f, 0.4f, 23);
    out.Mix(0, rumble, 0.8f);
    // It settles into place with a dull knock.
    Instrument knock;
    knock.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Sine, 2.3f, 0.4f, 0.03f}};
    knock.envelope = Envelope::Percussive(0.001f, 0.07f);
    knock.pitchFrom = 1.5f;
    knock.pitchTime = 0.02f;
    knock.PlayNote(out, 0.165f, 190.0f, 0.07f, 0.25f);
    NoiseHit(Filter::Kind::BandPass, 1300.0f, 1.2f, 0.02f, 24).PlayNote(out, 0.165f, 1.0f, 0.02f, 0.2f);
    return Finish(out, 0.7f, 0.8f);
}

std::vector<std::int16_t> SoundEffects::TilePathChange(SampleBuffer& out) {
    // The swish of water finding a new channel, high to low.
    out.Mix(0, SweptNoise(0.2f, 3200.0f, 700.0f, 1.3f, 0.3f, 31), 1.0f);
    // Then a plop: a bubble's tone rising as it closes, and a smaller one after it.
    Instrument bubble;
    bubble.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Sine, 2.0f, 0.12f, 0.03f}};
    bubble.envelope = Envelope::Percussive(0.002f, 0.09f);
    bubble.pitchFrom = 0.4f;
    bubble.pitchTime = 0.045f;
    bubble.PlayNote(out, 0.13f, 900.0f, 0.09f, 0.8f);
    bubble.PlayNote(out, 0.24f, 1350.0f, 0.06f, 0.35f);
    return Finish(out, 0.7f);
}

std::vector<std::int16_t> SoundEffects::StartHorn(SampleBuffer& out) {
    // A long, buzzing horn on D, scooping up to its note, the mouth opening
    // (the filter) as the breath swells, the vibrato of a tiring player.
    Instrument horn;
    horn.partials = {Partial{Wave::Saw, 1.0f, 1.0f}, Partial{Wave::Saw, 1.0f, 0.6f, 0.0f, 6.0f},
                     Partial{Wave::Square, 0.5f, 0.2f}, Partial{Wave::Noise, 1.0f, 0.04f}};
    horn.envelope = Envelope(0.09f, 0.2f, 0.8f, 0.26f);
    horn.filtered = true;
    horn.cutoff = 380.0f;
    horn.cutoffEnvelope = 4.5f;
    horn.resonance = 1.3f;
    horn.drive = 0.7f;
    horn.pitchFrom = Score::Frequency(49) / Score::Frequency(50);  // a semitone below
    horn.pitchTime = 0.12f;
    horn.vibratoRate = 5.2f;
    horn.vibratoCents = 16.0f;
    horn.vibratoDelay = 0.3f;
    horn.PlayNote(out, 0.0f, Score::Frequency(50), 0.82f, 1.0f);  // D3
    horn.seed = 2;
    horn.PlayNote(out, 0.03f, Score::Frequency(57), 0.78f, 0.3f);  // and its fifth, quietly
    return Finish(out, 0.8f, 0.85f);
}

std::vector<std::int16_t> SoundEffects::TowerBattle(SampleBuffer& out) {
    Drum(out, 0.0f, 92.0f, 0.45f, 1.0f, 41);
    // Steel on steel: the bright, inharmonic ring of a blade and the scrape of its edge.
    Instrument steel;
    steel.partials = {Partial{Wave::Sine, 1.0f, 1.0f, 0.5f}, Partial{Wave::Sine, 1.47f, 0.8f, 0.42f},
                      Partial{Wave::Sine, 2.09f, 0.6f, 0.3f}, Partial{Wave::Sine, 2.56f, 0.5f, 0.25f},
                      Partial{Wave::Sine, 3.39f, 0.35f, 0.18f}};
    steel.envelope = Envelope::Percussive(0.0008f, 0.5f);
    steel.PlayNote(out, 0.06f, 1240.0f, 0.5f, 0.35f);
    NoiseHit(Filter::Kind::HighPass, 3500.0f, 0.8f, 0.12f, 42).PlayNote(out, 0.06f, 1.0f, 0.12f, 0.5f);
    steel.seed = 3;
    steel.PlayNote(out, 0.21f, 1390.0f, 0.5f, 0.25f);
    NoiseHit(Filter::Kind::HighPass, 4200.0f, 0.8f, 0.08f, 43).PlayNote(out, 0.21f, 1.0f, 0.08f, 0.35f);
    return Finish(out, 0.85f, 0.6f);
}

std::vector<std::int16_t> SoundEffects::ShipyardBattle(SampleBuffer& out) {
    // Two hammer knocks on timber...
    Instrument knock;
    knock.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Sine, 2.4f, 0.5f, 0.04f}};
    knock.envelope = Envelope::Percussive(0.001f, 0.09f);
    knock.pitchFrom = 1.3f;
    knock.pitchTime = 0.01f;
    knock.PlayNote(out, 0.0f, 260.0f, 0.09f, 0.8f);
    knock.PlayNote(out, 0.15f, 285.0f, 0.09f, 0.7f);
    NoiseHit(Filter::Kind::BandPass, 1800.0f, 2.0f, 0.015f, 51).PlayNote(out, 0.0f, 1.0f, 0.015f, 0.6f);
    NoiseHit(Filter::Kind::BandPass, 1900.0f, 2.0f, 0.015f, 52).PlayNote(out, 0.15f, 1.0f, 0.015f, 0.5f);
    // ...and a cheerful chime rising through D major: the ship is stronger.
    const Instrument chime = Bell(0.7f);
    const Score rising = Score::Parse("A5 D6 F#6");
    chime.Play(out, rising, 0.1f, 0.32f, 0.35f);
    return Finish(out, 0.75f);
}

std::vector<std::int16_t> SoundEffects::GoldVictory(SampleBuffer& out) {
    constexpr float BEAT = 60.0f / 132.0f;
    // The call: a triplet pickup, a leap, and a held top note over a full chord.
    Instrument lead = Brass(3.0f);
    lead.Play(out, Score::Parse("D4:0.333! D4 D4 | A4:1! F#4:0.5 A4:0.5 | D5:2.6!"), BEAT, 0.0f, 0.5f, 0.0f, 0.92f);
    Instrument section = Brass(2.2f);
    section.seed = 5;
    section.Play(out, Score::Parse("r:1 D3+A3:2 | F#4+A4+D3:2.6"), BEAT, 0.0f, 0.25f, 0.0f, 0.95f);
    Drum(out, BEAT * 1.0f, 73.0f, 0.4f, 0.6f, 61);
    Drum(out, BEAT * 3.0f, 73.0f, 0.55f, 0.8f, 62);
    // Sparkle over the last chord.
    const Instrument sparkle = Bell(0.8f);
    sparkle.Play(out, Score::Parse("D6:0.25 F#6 A6 D7"), BEAT, BEAT * 3.0f, 0.16f);
    return Finish(out, 0.85f, 0.8f);
}

std::vector<std::int16_t> SoundEffects::DefaultVictory(SampleBuffer& out) {
    constexpr float BEAT = 0.5f;
    // The same call without its pickup and its sparkle: two steps up to the octave.
    Instrument lead = Brass(2.0f);
    lead.envelope = Envelope(0.04f, 0.15f, 0.7f, 0.15f);
    lead.Play(out, Score::Parse("D4:0.5 A4:0.5 D5:1.5!"), BEAT, 0.0f, 0.5f, 0.0f, 0.9f);
    Instrument section = Brass(1.5f);
    section.seed = 6;
    section.Play(out, Score::Parse("r:1 F#4+A4:1.5"), BEAT, 0.0f, 0.22f, 0.0f, 0.95f);
    return Finish(out, 0.8f);
}

std::vector<std::int16_t> SoundEffects::Defeat(SampleBuffer& out) {
    constexpr float BEAT = 60.0f / 112.0f;
    // A lone flute walking down to D, with a horn below sinking a fourth.
    Instrument flute;
    flute.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Triangle, 1.0f, 0.3f},
                      Partial{Wave::Sine, 2.0f, 0.1f}, Partial{Wave::Noise, 1.0f, 0.05f}};
    flute.envelope = Envelope(0.06f, 0.2f, 0.8f, 0.3f);
    flute.filtered = true;
    flute.keyTracked = true;
    flute.cutoff = 5.0f;
    flute.vibratoRate = 4.5f;
    flute.vibratoCents = 14.0f;
    flute.vibratoDelay = 0.2f;
    flute.Play(out, Score::Parse("A4:0.5 G4:0.5 F4:0.5 E4:0.75 D4:1.75?"), BEAT, 0.0f, 0.5f, 0.0f, 0.95f);

    Instrument horn = Brass(0.8f);
    horn.envelope = Envelope(0.12f, 0.3f, 0.6f, 0.35f);
    horn.vibratoCents = 0.0f;
    horn.Play(out, Score::Parse("D3:2? A2:2?"), BEAT, 0.0f, 0.3f, 0.0f, 0.9f);
    return Finish(out, 0.7f);
}

}  // namespace Orvik::Scenes
