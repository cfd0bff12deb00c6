#include "Scenes/MusicTrack.h"

#include <vector>

#include "Scenes/Synth/Filter.h"
#include "Scenes/Synth/Instrument.h"
#include "Scenes/Synth/SampleBuffer.h"
#include "Scenes/Synth/Score.h"

namespace Orvik::Scenes {

using Synth::Envelope;
using Synth::Filter;
using Synth::Instrument;
using Synth::Partial;
using Synth::SampleBuffer;
using Synth::Score;
using Synth::Wave;

namespace {

constexpr float BEAT = 60.0f / MusicTrack::BEATS_PER_MINUTE;

// The tune: an eight-bar phrase that rises from D and comes to rest on A, and
// an answering phrase an octave's reach higher that walks home to D. Each bar
// ends on a breath, so the loop point falls in a quiet moment.
constexpr const char* MELODY =
    "D4:1 A4:1.5 G4:0.5 A4:1 | G4:0.5 E4:0.5 C4:1 E4:1 G4:1 | F4:1 E4:0.5 D4:0.5 A4:2 | B4:1 A4:0.5 G4:0.5 D4:2 | "
    "D4:1 A4:1.5 G4:0.5 A4:1 | C5:1 B4:0.5 A4:0.5 G4:1 E4:1 | F4:1 A4:1 G4:1 B4:1 | A4:3 r:1 | "
    "C5:1.5 A4:0.5 F4:1 A4:1 | G4:1 C5:1 E5:1 D5:1 | D5:1.5 C5:0.5 A4:2 | C5:1 B4:0.5 A4:0.5 E4:2 | "
    "F4:1 A4:1 C5:1.5 D5:0.5 | B4:1.5 A4:0.5 G4:1 B4:1 | A4:1 G4:0.5 E4:0.5 G4:1 E4:1 | D4:3 r:1";

constexpr const char* BASS =
    "D2:2 A2:2 | C2:2 G2:2 | D2:2 A2:2 | G2:2 D2:2 | D2:2 A2:2 | C2:2 G2:2 | F2:2 G2:2 | A2:2 E2:2 | "
    "F2:2 C3:2 | C2:2 G2:2 | D2:2 A2:2 | A2:2 E2:2 | F2:2 C3:2 | G2:2 D2:2 | A2:2 C3:2 | D2:4";

// The harmony under the tune, half a bar at a time: the root's MIDI note in
// the lyre's octave and whether the chord is minor.
struct Chord {
    int root;
    bool minor;
};
constexpr Chord D{50, true}, C{48, false}, G{55, false}, F{53, false}, A{45, true};
constexpr Chord CHORDS[MusicTrack::BARS][2] = {
    {D, D}, {C, C}, {D, D}, {G, G}, {D, D}, {C, C}, {F, G}, {A, A},
    {F, F}, {C, C}, {D, D}, {A, A}, {F, F}, {G, G}, {A, C}, {D, D},
};

// The lyre's pattern in a bar: root, fifth, octave, the third above it, fifth;
// the first two beats follow the bar's first chord, the rest its second.
struct Pluck {
    float beat;
    int interval;  // semitones above the root; the third is filled in by the chord
    bool third;
    float velocity;
};
constexpr Pluck PATTERN[] = {
    {0.0f, 0, false, 0.85f}, {1.0f, 7, false, 0.6f}, {2.0f, 12, false, 0.7f}, {2.5f, 12, true, 0.5f}, {3.0f, 7, false, 0.6f},
};

Instrument Flute() {
    // A soft, breathy wooden flute, with a slow vibrato arriving on the held notes.
    Instrument lead;
    lead.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Triangle, 1.0f, 0.35f},
                     Partial{Wave::Sine, 2.0f, 0.12f, 0.0f, 4.0f}, Partial{Wave::Sine, 3.0f, 0.05f},
                     Partial{Wave::Noise, 1.0f, 0.035f}};
    lead.envelope = Envelope(0.05f, 0.25f, 0.75f, 0.2f);
    lead.filtered = true;
    lead.keyTracked = true;
    lead.cutoff = 6.0f;
    lead.vibratoRate = 5.0f;
    lead.vibratoCents = 12.0f;
    lead.vibratoDelay = 0.3f;
    lead.seed = 101;
    return lead;
}

Instrument Lyre() {
    Instrument lyre;
    lyre.plucked = true;
    lyre.pluckDecay = 1.6f;
    lyre.pluckBrightness = 0.4f;
    lyre.envelope = Envelope(0.001f, 0.01f, 1.0f, 0.3f);
    lyre.seed = 102;
    return lyre;
}

Instrument Bass() {
    Instrument bass;
    bass.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Triangle, 1.0f, 0.35f},
                     Partial{Wave::Sine, 2.0f, 0.35f}, Partial{Wave::Sine, 3.0f, 0.1f, 0.4f}};
    bass.envelope = Envelope(0.02f, 0.35f, 0.6f, 0.25f);
    bass.filtered = true;
    bass.cutoff = 700.0f;
    bass.seed = 103;
    return bass;
}

// A frame drum: a soft thump on the first beat, a lighter one on the third
// and a ghost note before the bar line; the phrase ends leave the ghost out.
void PlayDrums(SampleBuffer& out) {
    Instrument drum;
    drum.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Triangle, 1.5f, 0.2f, 0.08f}};
    drum.envelope = Envelope::Percussive(0.003f, 0.32f);
    drum.pitchFrom = 1.5f;
    drum.pitchTime = 0.05f;
    Instrument skin;
    skin.partials = {Partial{Wave::Noise}};
    skin.envelope = Envelope::Percussive(0.001f, 0.05f);
    skin.filtered = true;
    skin.cutoff = 800.0f;
    skin.seed = 104;
    // A shaker on the off-beats keeps the lilt going.
    Instrument shaker;
    shaker.partials = {Partial{Wave::Noise}};
    shaker.envelope = Envelope::Percussive(0.01f, 0.05f);
    shaker.filtered = true;
    shaker.filterKind = Filter::Kind::BandPass;
    shaker.cutoff = 7000.0f;
    shaker.resonance = 0.9f;
    shaker.seed = 105;

    // Every hit of a kind sounds alike: render each once and mix copies.
    const std::vector<float> thump = drum.Render(82.0f, 0.32f);
    const std::vector<float> slap = skin.Render(1.0f, 0.05f);
    const std::vector<float> shake = shaker.Render(1.0f, 0.05f);

    for (int bar = 0; bar < MusicTrack::BARS; ++bar) {
        const float start = static_cast<float>(bar * MusicTrack::BEATS_PER_BAR) * BEAT;
        const bool phraseEnd = bar % 8 == 7;
        const struct {
            float beat;
            float gain;
        } hits[] = {{0.0f, 1.0f}, {2.0f, 0.6f}, {3.5f, phraseEnd ? 0.0f : 0.35f}};
        for (const auto& hit : hits) {
            if (hit.gain <= 0.0f) continue;
            const std::size_t at = out.FrameAt(start + hit.beat * BEAT);
            out.Mix(at, thump, 0.33f * hit.gain);
            out.Mix(at, slap, 0.08f * hit.gain);
        }
        for (int eighth = 1; eighth < 8; eighth += 2) {
            if (phraseEnd && eighth == 7) continue;
            const float gain = eighth % 4 == 1 ? 0.07f : 0.05f;
            out.Mix(out.FrameAt(start + 0.5f * eighth * BEAT), shake, gain, 0.4f);
        }
    }
}

void PlayLyre(SampleBuffer& out) {
    // Written as a score of its own (in beats, notes as long as they ring), so
    // that the many repeated plucks are rendered once each.
    Score part;
    for (int bar = 0; bar < MusicTrack::BARS; ++bar) {
        const float start = static_cast<float>(bar * MusicTrack::BEATS_PER_BAR);
        const bool last = bar == MusicTrack::BARS - 1;
        for (const Pluck& pluck : PATTERN) {
            // The last bar lets its octave ring out instead of running on.
            if (last && pluck.beat > 2.0f) continue;
            const Chord& chord = CHORDS[bar][pluck.beat < 2.0f ? 0 : 1];
            const int note = chord.root + pluck.interval + (pluck.third ? (chord.minor ? 3 : 4) : 0);
            const float rings = last && pluck.beat == 2.0f ? 1.2f : 0.9f;
            part.Add(Synth::Note{start + pluck.beat, rings, Score::Frequency(note), pluck.velocity});
        }
    }
    Lyre().Play(out, part, BEAT, 0.0f, 0.4f, -0.35f, 1.0f);
}

}  // namespace

std::vector<std::int16_t> MusicTrack::Build(SampleBuffer& out) {
    // The tune and the lyre share an echo, as if played under a hall's roof;
    // the bass and the drums stay dry and close.
    SampleBuffer voices(out.Seconds(), 2, true);
    Flute().Play(voices, Score::Parse(MELODY), BEAT, 0.0f, 0.42f, 0.2f, 0.92f);
    PlayLyre(voices);

    out.MixDelayed(voices, 0, 1.0f);
    out.MixDelayed(voices, out.FrameAt(0.75f * BEAT), 0.2f, 1.0f);
    out.MixDelayed(voices, out.FrameAt(1.5f * BEAT), 0.1f, 0.0f);
    Bass().Play(out, Score::Parse(BASS), BEAT, 0.0f, 0.34f, 0.0f, 0.85f);
    PlayDrums(out);

    out.RemoveDc();
    out.Normalize(1.0f);
    out.SoftLimit(0.75f);
    out.Normalize(0.8f);
    return out.ToSamples();
}

}  // namespace Orvik::Scenes
