#include "Scenes/MusicTrack.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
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

// The tune, in four phrases of four bars: a call that rises from D and rests
// on A, its answer reaching higher, a middle phrase in the upper register,
// and the last phrase walking home to D. Each bar ends on a breath, so the
// loop point falls in a quiet moment. The phrases are written plain; each
// one after the first is then ornamented its own way (Ornament below).
constexpr const char* WRITTEN_PHRASES[MusicTrack::PHRASES] = {
    "D4:1 A4:1.5 G4:0.5 A4:1 | G4:0.5 E4:0.5 C4:1 E4:1 G4:1 | F4:1 E4:0.5 D4:0.5 A4:2 | B4:1 A4:0.5 G4:0.5 D4:2",
    "F4:1 A4:1 D5:1.5 C5:0.5 | C5:1 B4:0.5 A4:0.5 G4:1 E4:1 | F4:1 A4:1 G4:1 B4:1 | A4:3 r:1",
    "C5:1.5 A4:0.5 F4:1 A4:1 | G4:1 C5:1 E5:1 D5:1 | D5:1.5 C5:0.5 A4:2 | C5:1 B4:0.5 A4:0.5 E4:2",
    "F4:1 A4:1 C5:1.5 D5:0.5 | B4:1.5 A4:0.5 G4:1 B4:1 | A4:1 G4:0.5 E4:0.5 G4:1 E4:1 | D4:3 r:1",
};

constexpr const char* BASS =
    "D2:2 A2:2 | C2:2 G2:2 | D2:2 A2:2 | G2:2 D2:2 | D2:2 A2:2 | C2:2 G2:2 | F2:2 G2:2 | A2:2 E2:2 | "
    "F2:2 C3:2 | C2:2 G2:2 | D2:2 A2:2 | A2:2 E2:2 | F2:2 C3:2 | G2:2 D2:2 | A2:2 C3:2 | D2:4";

// A small, repeatable generator: the track is the same on every build and
// every platform (the standard distributions are not).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // True with the chance `percent` in a hundred.
    bool Chance(std::uint32_t percent) { return Next() % 100u < percent; }

private:
    std::uint32_t state_;
};

// The scale the tune lives in, D Dorian, as MIDI notes over three octaves.
int ScaleStepFrom(int midi, int steps) {
    static constexpr int DORIAN[] = {0, 2, 3, 5, 7, 9, 10};  // from D
    // The note's place in the scale (the tune uses no note outside it).
    int octave = (midi - 62 + 120) / 12 - 10;
    int within = (midi - 62 + 120) % 12;
    int index = 0;
    while (index < 6 && DORIAN[index + 1] <= within) ++index;
    index += steps;
    while (index < 0) {
        index += 7;
        --octave;
    }
    while (index > 6) {
        index -= 7;
        ++octave;
    }
    return 62 + 12 * octave + DORIAN[index];
}

int MidiOf(float frequency) { return static_cast<int>(std::lround(69.0 + 12.0 * std::log2(frequency / 440.0))); }

// A phrase played as a folk player repeats a tune: some long notes turn
// into the note and a neighbour above or below it, some steps are filled with
// a passing note; the beats stay where they are, so the harmony still fits.
Score Ornament(const Score& plain, Dice& dice) {
    Score out;
    const std::vector<Synth::Note>& notes = plain.Notes();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Synth::Note& note = notes[i];
        const int midi = MidiOf(note.frequency);
        if (note.beats >= 1.5f && dice.Chance(60)) {
            // Held: the note, then its neighbour for the last half beat.
            const int neighbour = ScaleStepFrom(midi, dice.Chance(50) ? 1 : -1);
            out.Add({note.beat, note.beats - 0.5f, note.frequency, note.velocity});
            out.Add({note.beat + note.beats - 0.5f, 0.5f, Score::Frequency(neighbour), note.velocity * 0.8f});
        } else if (note.beats == 1.0f && i + 1 < notes.size() && dice.Chance(35)) {
            // A leap of a third to the next note gets the step between.
            const int next = MidiOf(notes[i + 1].frequency);
            const int between = ScaleStepFrom(midi, next > midi ? 1 : -1);
            if (std::abs(next - midi) >= 3 && std::abs(next - midi) <= 4 && between != next) {
                out.Add({note.beat, 0.5f, note.frequency, note.velocity});
                out.Add({note.beat + 0.5f, 0.5f, Score::Frequency(between), note.velocity * 0.75f});
            } else {
                out.Add(note);
            }
        } else {
            out.Add(note);
        }
    }
    return out;
}

}  // namespace

Score MusicTrack::Tune() {
    Dice dice(MusicTrack::SEED);
    Score tune;
    for (int phrase = 0; phrase < MusicTrack::PHRASES; ++phrase) {
        const Score plain = Score::Parse(WRITTEN_PHRASES[phrase]);
        const Score played = phrase == 0 ? plain : Ornament(plain, dice);
        const float start = static_cast<float>(phrase * MusicTrack::BARS_PER_PHRASE * MusicTrack::BEATS_PER_BAR);
        for (const Synth::Note& note : played.Notes())
            tune.Add({start + note.beat, note.beats, note.frequency, note.velocity});
    }
    return tune;
}

namespace {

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

// The lyre's patterns in a bar, one per phrase: the first phrase only marks
// the harmony, the second plays root, fifth, octave and the third above it,
// the third runs in even eighths, the last goes back to the second's with a
// lift on the off-beat. The first two beats follow the bar's first chord, the
// rest its second.
struct Pluck {
    float beat;
    int interval;  // semitones above the root; the third is filled in by the chord
    bool third;
    float velocity;
};
constexpr Pluck SPARSE[] = {{0.0f, 0, false, 0.8f}, {2.0f, 7, false, 0.6f}, {3.0f, 12, false, 0.5f}};
constexpr Pluck ROCKING[] = {
    {0.0f, 0, false, 0.85f}, {1.0f, 7, false, 0.6f}, {2.0f, 12, false, 0.7f}, {2.5f, 12, true, 0.5f}, {3.0f, 7, false, 0.6f},
};
constexpr Pluck RUNNING[] = {
    {0.0f, 0, false, 0.8f},  {0.5f, 7, false, 0.45f}, {1.0f, 12, false, 0.55f}, {1.5f, 7, false, 0.45f},
    {2.0f, 0, true, 0.65f},  {2.5f, 7, false, 0.45f}, {3.0f, 12, false, 0.55f}, {3.5f, 12, true, 0.45f},
};
constexpr Pluck LIFTED[] = {
    {0.0f, 0, false, 0.85f}, {1.0f, 7, false, 0.6f}, {1.5f, 12, false, 0.45f}, {2.0f, 12, false, 0.7f},
    {2.5f, 12, true, 0.5f},  {3.0f, 7, false, 0.6f},
};
struct Pattern {
    const Pluck* plucks;
    std::size_t count;
};
constexpr Pattern PATTERNS[MusicTrack::PHRASES] = {
    {SPARSE, std::size(SPARSE)}, {ROCKING, std::size(ROCKING)}, {RUNNING, std::size(RUNNING)}, {LIFTED, std::size(LIFTED)}};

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
        const bool phraseEnd = bar % MusicTrack::BARS_PER_PHRASE == MusicTrack::BARS_PER_PHRASE - 1;
        // The first phrase is quiet, the tune alone with the lyre and a soft drum.
        const float phraseGain = bar < MusicTrack::BARS_PER_PHRASE ? 0.6f : 1.0f;
        const struct {
            float beat;
            float gain;
        } hits[] = {{0.0f, 1.0f}, {2.0f, 0.6f}, {3.5f, phraseEnd ? 0.0f : 0.35f}};
        for (const auto& hit : hits) {
            if (hit.gain <= 0.0f) continue;
            const std::size_t at = out.FrameAt(start + hit.beat * BEAT);
            out.Mix(at, thump, 0.33f * hit.gain * phraseGain);
            out.Mix(at, slap, 0.08f * hit.gain * phraseGain);
        }
        if (bar < MusicTrack::BARS_PER_PHRASE) continue;  // the shaker joins with the second phrase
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
        const Pattern& pattern = PATTERNS[bar / MusicTrack::BARS_PER_PHRASE];
        for (std::size_t p = 0; p < pattern.count; ++p) {
            const Pluck& pluck = pattern.plucks[p];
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
    Flute().Play(voices, Tune(), BEAT, 0.0f, 0.42f, 0.2f, 0.92f);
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
