#include "Scenes/MusicTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <vector>

#include "Scenes/Synth/Filter.h"
#include "Scenes/Synth/Instrument.h"
#include "Scenes/Synth/RollingBus.h"
#include "Scenes/Synth/Score.h"

namespace Orvik::Scenes {

using Synth::Envelope;
using Synth::Filter;
using Synth::Instrument;
using Synth::Partial;
using Synth::Score;
using Synth::Wave;
using Cue = MusicTrack::Cue;
using Part = MusicTrack::Part;

namespace {

constexpr int SAMPLE_RATE = Engine::Clip::DEFAULT_SAMPLE_RATE;

// A small, repeatable generator: the piece is the same on every build and
// every platform (the standard distributions are not).
class Dice {
public:
    explicit Dice(std::uint32_t& state) : state_(state) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // True with the chance `percent` in a hundred.
    bool Chance(std::uint32_t percent) { return Next() % 100u < percent; }
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }

private:
    std::uint32_t& state_;
};

// The harmony under a phrase, half a bar at a time: the root's MIDI note in
// the lyre's octave and whether the chord is minor.
struct Chord {
    int root;
    bool minor;
};
constexpr Chord D{50, true}, C{48, false}, G{55, false}, F{53, false}, A{45, true};

// A phrase as written: its tune (none for an interlude), its chords and its bass.
struct Written {
    const char* name;
    const char* melody;
    Chord chords[MusicTrack::BARS_PER_PHRASE][2];
    const char* bass;
};

// The first tune: a call that rises from D and rests on A, its answer
// reaching higher, a middle phrase in the upper register, and the last
// phrase walking home to D. The second tune: a song that climbs through F and
// C, answers in G, soars to F5 and comes home by the same step. Every phrase
// ends on a breath, so any may follow any. The interludes are the lyre and
// the bass alone over slow chords.
constexpr int TUNE_PHRASES = 4;
constexpr int FIRST_TUNE = 0, SECOND_TUNE = 4, FIRST_INTERLUDE = 8, INTERLUDES = 2;
const Written WRITTEN[] = {
    {"A", "D4:1 A4:1.5 G4:0.5 A4:1 | G4:0.5 E4:0.5 C4:1 E4:1 G4:1 | F4:1 E4:0.5 D4:0.5 A4:2 | B4:1 A4:0.5 G4:0.5 D4:2",
     {{D, D}, {C, C}, {D, D}, {G, G}}, "D2:2 A2:2 | C2:2 G2:2 | D2:2 A2:2 | G2:2 D2:2"},
    {"B", "F4:1 A4:1 D5:1.5 C5:0.5 | C5:1 B4:0.5 A4:0.5 G4:1 E4:1 | F4:1 A4:1 G4:1 B4:1 | A4:3 r:1",
     {{D, D}, {C, C}, {F, G}, {A, A}}, "D2:2 A2:2 | C2:2 G2:2 | F2:2 G2:2 | A2:2 E2:2"},
    {"C", "C5:1.5 A4:0.5 F4:1 A4:1 | G4:1 C5:1 E5:1 D5:1 | D5:1.5 C5:0.5 A4:2 | C5:1 B4:0.5 A4:0.5 E4:2",
     {{F, F}, {C, C}, {D, D}, {A, A}}, "F2:2 C3:2 | C2:2 G2:2 | D2:2 A2:2 | A2:2 E2:2"},
    {"D", "F4:1 A4:1 C5:1.5 D5:0.5 | B4:1.5 A4:0.5 G4:1 B4:1 | A4:1 G4:0.5 E4:0.5 G4:1 E4:1 | D4:3 r:1",
     {{F, F}, {G, G}, {A, C}, {D, D}}, "F2:2 C3:2 | G2:2 D2:2 | A2:2 C3:2 | D2:4"},
    {"E", "A4:1.5 B4:0.5 C5:1 A4:1 | F4:1 A4:1 C5:2 | E4:1 G4:1 C5:1.5 B4:0.5 | A4:2 E4:2",
     {{D, D}, {F, F}, {C, C}, {D, A}}, "D2:2 A2:2 | F2:2 C3:2 | C2:2 G2:2 | D2:2 A2:2"},
    {"F", "B4:1 D5:1 C5:0.5 B4:0.5 A4:1 | A4:1.5 F4:0.5 D4:2 | F4:1 A4:1 G4:1 E4:1 | A4:3 r:1",
     {{G, G}, {D, D}, {F, C}, {A, A}}, "G2:2 D2:2 | D2:2 A2:2 | F2:2 C2:2 | A2:4"},
    {"G", "A4:1 C5:1 F5:1.5 E5:0.5 | E5:1 D5:1 C5:1 G4:1 | G4:1 B4:1 D5:1.5 C5:0.5 | C5:1.5 B4:0.5 A4:2",
     {{F, F}, {C, C}, {G, G}, {A, A}}, "F2:2 C3:2 | C2:2 G2:2 | G2:2 D2:2 | A2:2 E2:2"},
    {"H", "F4:1 E4:0.5 D4:0.5 A4:2 | B4:1 A4:0.5 G4:0.5 D4:1 G4:1 | A4:1 F4:1 E4:1.5 G4:0.5 | F4:0.5 E4:0.5 D4:2 r:1",
     {{D, D}, {G, G}, {F, A}, {D, D}}, "D2:2 A2:2 | G2:2 D2:2 | F2:2 A2:2 | D2:4"},
    {"I", nullptr, {{D, D}, {C, C}, {G, G}, {A, A}}, "D2:4 | C2:4 | G2:4 | A2:4"},
    {"J", nullptr, {{F, F}, {C, C}, {D, D}, {D, D}}, "F2:4 | C2:4 | D2:4 | D2:4"},
};

// Who carries the tune.
enum Lead { FLUTE, LOW_FLUTE, LYRE_LEAD, NO_LEAD };
constexpr const char* LEAD_NAMES[] = {"flute tune", "low flute tune", "lyre tune", "no tune"};

// The lyre's patterns in a bar: the first only marks the harmony, the second
// plays root, fifth, octave and the third above it, the third runs in even
// eighths, the last goes back to the second's with a lift on the off-beat.
// The first two beats follow the bar's first chord, the rest its second.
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
    const char* name;
    const Pluck* plucks;
    std::size_t count;
};
constexpr Pattern PATTERNS[] = {{"sparse", SPARSE, std::size(SPARSE)},
                                {"rocking", ROCKING, std::size(ROCKING)},
                                {"running", RUNNING, std::size(RUNNING)},
                                {"lifted", LIFTED, std::size(LIFTED)}};
constexpr int PATTERN_COUNT = static_cast<int>(std::size(PATTERNS));

// The scale the tunes live in, D Dorian, as MIDI notes over three octaves.
int ScaleStepFrom(int midi, int steps) {
    static constexpr int DORIAN[] = {0, 2, 3, 5, 7, 9, 10};  // from D
    // The note's place in the scale (the tunes use no note outside it).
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

MusicTrack::Composer::Composer() : state_(SEED * 2654435761u + 1u) {}

void MusicTrack::Composer::PlanSection() {
    Dice dice(state_);
    if (phrase_ == 0) {
        // The piece opens with the first tune: its first phrase quiet (a soft
        // drum, no shaker) over the sparse lyre, then each phrase its own pattern.
        for (int p = 0; p < TUNE_PHRASES; ++p)
            queue_.push_back({FIRST_TUNE + p, FLUTE, p > 0, p, p == 0 ? 0.6f : 1.0f, p > 0, p == TUNE_PHRASES - 1});
        lastTune_ = FIRST_TUNE;
        lastPattern_ = TUNE_PHRASES - 1;
        return;
    }
    // Between two tunes, now and then, a breath of one or two phrases.
    if (!lastWasInterlude_ && dice.Chance(25)) {
        const int phrases = dice.Chance(50) ? 1 : 2;
        int interlude = dice.Below(INTERLUDES);
        for (int p = 0; p < phrases; ++p) {
            const int pattern = dice.Chance(50) ? 1 : 2;  // rocking or running: the lyre carries it
            queue_.push_back({FIRST_INTERLUDE + interlude, NO_LEAD, false, pattern, dice.Chance(50) ? 0.5f : 0.0f, false,
                              p == phrases - 1});
            interlude = (interlude + 1) % INTERLUDES;
            lastPattern_ = pattern;
        }
        lastWasInterlude_ = true;
        return;
    }
    lastWasInterlude_ = false;
    // Mostly the other tune, sometimes the same one again; now and then the
    // first half of one with the second half of the other.
    const int other = lastTune_ == FIRST_TUNE ? SECOND_TUNE : FIRST_TUNE;
    const int tune = dice.Chance(70) ? other : lastTune_;
    const bool spliced = dice.Chance(25);
    const bool calm = dice.Chance(15);  // a whole verse with a soft drum and no shaker
    for (int p = 0; p < TUNE_PHRASES; ++p) {
        const int from = spliced && p >= TUNE_PHRASES / 2 ? (tune == FIRST_TUNE ? SECOND_TUNE : FIRST_TUNE) : tune;
        const int roll = dice.Below(100);
        const int lead = roll < 68 ? FLUTE : roll < 82 ? LOW_FLUTE : LYRE_LEAD;
        // A lyre that carries the tune only marks the harmony under it.
        int pattern = 0;
        if (lead != LYRE_LEAD) {
            pattern = dice.Below(PATTERN_COUNT - 1);
            if (pattern >= lastPattern_) ++pattern;  // never the previous phrase's
        }
        const bool soft = calm || (p == 0 && dice.Chance(50));
        queue_.push_back({from + p, lead, dice.Chance(80), pattern, soft ? 0.6f : 1.0f, !soft, p == TUNE_PHRASES - 1});
        lastPattern_ = pattern;
    }
    lastTune_ = tune;
}

MusicTrack::Phrase MusicTrack::Composer::Next() {
    if (queue_.empty()) PlanSection();
    const Planned plan = queue_.front();
    queue_.erase(queue_.begin());
    Dice dice(state_);
    const Written& written = WRITTEN[plan.written];
    const double start = static_cast<double>(phrase_) * BEATS_PER_PHRASE;
    ++phrase_;

    Phrase out;
    out.written = written.name;
    out.arrangement = std::string(LEAD_NAMES[plan.lead]) + (plan.ornamented ? ", ornamented" : "") + ", " +
                      PATTERNS[plan.pattern].name + " lyre, " + (plan.drums <= 0.0f ? "no drum" : plan.drums < 1.0f ? "soft drum" : "full drum") +
                      (plan.shaker ? ", shaker" : "");
    std::vector<Cue>& cues = out.cues;

    if (written.melody && plan.lead != NO_LEAD) {
        const Score plain = Score::Parse(written.melody);
        const Score tune = plan.ornamented ? Ornament(plain, dice) : plain;
        const Part part = plan.lead == LYRE_LEAD ? Part::LyreLead : Part::Flute;
        const float octave = plan.lead == LOW_FLUTE ? 0.5f : 1.0f;
        for (const Synth::Note& note : tune.Notes())
            cues.push_back({part, start + note.beat, note.beats, note.frequency * octave, note.velocity});
    }
    const Score bass = Score::Parse(written.bass);
    for (const Synth::Note& note : bass.Notes())
        cues.push_back({Part::Bass, start + note.beat, note.beats, note.frequency, note.velocity});

    const Pattern& pattern = PATTERNS[plan.pattern];
    for (int bar = 0; bar < BARS_PER_PHRASE; ++bar) {
        const double barStart = start + bar * BEATS_PER_BAR;
        const bool phraseEnd = bar == BARS_PER_PHRASE - 1;
        const bool last = phraseEnd && plan.sectionEnd;
        for (std::size_t p = 0; p < pattern.count; ++p) {
            const Pluck& pluck = pattern.plucks[p];
            // The section's last bar lets its octave ring out instead of running on.
            if (last && pluck.beat > 2.0f) continue;
            const Chord& chord = written.chords[bar][pluck.beat < 2.0f ? 0 : 1];
            const int note = chord.root + pluck.interval + (pluck.third ? (chord.minor ? 3 : 4) : 0);
            const float rings = last && pluck.beat == 2.0f ? 1.2f : 0.9f;
            cues.push_back({Part::Lyre, barStart + pluck.beat, rings, Score::Frequency(note), pluck.velocity});
        }
        // A frame drum: a thump on the first beat, a lighter one on the third
        // and a ghost note before the bar line, left out at the phrase's end.
        if (plan.drums > 0.0f) {
            const struct {
                float beat;
                float gain;
            } hits[] = {{0.0f, 1.0f}, {2.0f, 0.6f}, {3.5f, phraseEnd ? 0.0f : 0.35f}};
            for (const auto& hit : hits) {
                if (hit.gain > 0.0f) cues.push_back({Part::Drum, barStart + hit.beat, 0.0f, 0.0f, hit.gain * plan.drums});
            }
        }
        // A shaker on the off-beats keeps the lilt going.
        if (plan.shaker) {
            for (int eighth = 1; eighth < 8; eighth += 2) {
                if (phraseEnd && eighth == 7) continue;
                cues.push_back({Part::Shaker, barStart + 0.5 * eighth, 0.0f, 0.0f, eighth % 4 == 1 ? 0.07f : 0.05f});
            }
        }
    }
    std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.beat < b.beat; });
    return out;
}

namespace {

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

Instrument Lyre(bool lead) {
    // Carrying the tune, its strings ring longer and brighter.
    Instrument lyre;
    lyre.plucked = true;
    lyre.pluckDecay = lead ? 2.2f : 1.6f;
    lyre.pluckBrightness = lead ? 0.55f : 0.4f;
    lyre.envelope = Envelope(0.001f, 0.01f, 1.0f, 0.3f);
    lyre.seed = lead ? 106 : 102;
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

// Every hit of a kind sounds alike: each is rendered once, when the stream opens.
std::vector<float> Thump() {
    Instrument drum;
    drum.partials = {Partial{Wave::Sine, 1.0f, 1.0f}, Partial{Wave::Triangle, 1.5f, 0.2f, 0.08f}};
    drum.envelope = Envelope::Percussive(0.003f, 0.32f);
    drum.pitchFrom = 1.5f;
    drum.pitchTime = 0.05f;
    return drum.Render(82.0f, 0.32f);
}

std::vector<float> Slap() {
    Instrument skin;
    skin.partials = {Partial{Wave::Noise}};
    skin.envelope = Envelope::Percussive(0.001f, 0.05f);
    skin.filtered = true;
    skin.cutoff = 800.0f;
    skin.seed = 104;
    return skin.Render(1.0f, 0.05f);
}

std::vector<float> Shake() {
    Instrument shaker;
    shaker.partials = {Partial{Wave::Noise}};
    shaker.envelope = Envelope::Percussive(0.01f, 0.05f);
    shaker.filtered = true;
    shaker.filterKind = Filter::Kind::BandPass;
    shaker.cutoff = 7000.0f;
    shaker.resonance = 0.9f;
    shaker.seed = 105;
    return shaker.Render(1.0f, 0.05f);
}

// The piece as it plays. Notes are rendered when the play head reaches them,
// into two rolling buses (the tune and the lyre, which share an echo as if
// played under a hall's roof, and the bass and drums, dry and close), so
// what is kept at any time is the few seconds the longest notes ring on.
class MusicStream final : public Engine::SoundStream {
public:
    MusicStream()
        : flute_(Flute()), lyre_(Lyre(false)), lyreLead_(Lyre(true)), bass_(Bass()), thump_(Thump()), slap_(Slap()),
          shake_(Shake()), history_(2 * HISTORY_FRAMES, 0.0f) {}

    void Read(float* out, std::size_t frames) override {
        while (frames > 0) {
            const std::size_t block = std::min(frames, BLOCK);
            const std::int64_t end = head_ + static_cast<std::int64_t>(block);
            while (FrameOf(composedBeats_) < end) {
                MusicTrack::Phrase phrase = composer_.Next();
                pending_.insert(pending_.end(), phrase.cues.begin(), phrase.cues.end());
                composedBeats_ += MusicTrack::BEATS_PER_PHRASE;
            }
            while (!pending_.empty() && FrameOf(pending_.front().beat) < end) {
                Play(pending_.front());
                pending_.pop_front();
            }
            Finish(out, block);
            out += 2 * block;
            frames -= block;
            head_ = end;
        }
    }

private:
    static constexpr std::size_t BLOCK = 512;
    // The echo's taps, three quarters of a beat and a beat and a half back;
    // the history of the echoed bus is a power of two frames longer than the longer one.
    static constexpr std::size_t HISTORY_FRAMES = 1u << 16;
    // The mix's level: the loudest moments of the piece reach 1.0 before
    // the soft limit bends them, and 0.8 after it, as in every clip of the game.
    static constexpr float MIX_GAIN = 1.33f;
    static constexpr float KNEE = 0.75f;
    static constexpr float OUT_GAIN = 0.8f / 0.875f;

    static std::int64_t FrameOf(double beat) {
        return static_cast<std::int64_t>(std::llround(beat * MusicTrack::SecondsPerBeat() * SAMPLE_RATE));
    }
    static float Seconds(float beats) { return beats * MusicTrack::SecondsPerBeat(); }

    void Play(const Cue& cue) {
        const std::int64_t at = FrameOf(cue.beat);
        switch (cue.part) {
            case Part::Flute:
                voices_.Mix(at, flute_.Render(cue.frequency, Seconds(cue.beats) * 0.92f), 0.42f * cue.velocity, 0.2f);
                break;
            case Part::Lyre:
                voices_.Mix(at, lyre_.Render(cue.frequency, Seconds(cue.beats)), 0.4f * cue.velocity, -0.35f);
                break;
            case Part::LyreLead:
                voices_.Mix(at, lyreLead_.Render(cue.frequency, Seconds(cue.beats) * 0.9f), 0.8f * cue.velocity, 0.15f);
                break;
            case Part::Bass:
                dry_.Mix(at, bass_.Render(cue.frequency, Seconds(cue.beats) * 0.85f), 0.34f * cue.velocity, 0.0f);
                break;
            case Part::Drum:
                dry_.Mix(at, thump_, 0.33f * cue.velocity, 0.0f);
                dry_.Mix(at, slap_, 0.08f * cue.velocity, 0.0f);
                break;
            case Part::Shaker:
                dry_.Mix(at, shake_, cue.velocity, 0.4f);
                break;
        }
    }

    float SoftLimit(float v) const {
        const float magnitude = std::fabs(v);
        if (magnitude <= KNEE) return v;
        const float excess = (magnitude - KNEE) / (1.0f - KNEE);
        const float bent = KNEE + (1.0f - KNEE) * excess / (1.0f + excess);
        return v < 0.0f ? -bent : bent;
    }

    // The buses' frames at the head, with the echo, the offset taken out and the level set.
    void Finish(float* out, std::size_t block) {
        float voices[2 * BLOCK];
        voices_.Take(voices, block);
        dry_.Take(out, block);
        const std::size_t nearTap = static_cast<std::size_t>(FrameOf(0.75));
        const std::size_t farTap = static_cast<std::size_t>(FrameOf(1.5));
        for (std::size_t i = 0; i < block; ++i) {
            const std::size_t now = static_cast<std::size_t>(head_) + i;
            float* kept = history_.data() + 2 * (now & (HISTORY_FRAMES - 1));
            kept[0] = voices[2 * i];
            kept[1] = voices[2 * i + 1];
            // Before the start the history is silence, as it was made.
            const float* near = history_.data() + 2 * ((now - nearTap) & (HISTORY_FRAMES - 1));
            const float* far = history_.data() + 2 * ((now - farTap) & (HISTORY_FRAMES - 1));
            // The near echo crosses over (a ping-pong), the far one stays on its side.
            for (int c = 0; c < 2; ++c) {
                const float x = out[2 * i + c] + kept[c] + 0.2f * near[1 - c] + 0.1f * far[c];
                // A gentle high-pass below hearing keeps the mix free of any offset.
                const float y = x - lastIn_[c] + 0.9995f * lastOut_[c];
                lastIn_[c] = x;
                lastOut_[c] = y;
                out[2 * i + c] = OUT_GAIN * SoftLimit(MIX_GAIN * y);
            }
        }
    }

    MusicTrack::Composer composer_;
    std::deque<Cue> pending_;  // composed, not yet reached by the head, in the order they start
    double composedBeats_ = 0.0;
    std::int64_t head_ = 0;
    Instrument flute_, lyre_, lyreLead_, bass_;
    std::vector<float> thump_, slap_, shake_;
    Synth::RollingBus voices_, dry_;
    std::vector<float> history_;  // the echoed bus's last frames, round a ring
    float lastIn_[2] = {0.0f, 0.0f};
    float lastOut_[2] = {0.0f, 0.0f};
};

}  // namespace

std::unique_ptr<Engine::SoundStream> MusicTrack::Open() { return std::make_unique<MusicStream>(); }

}  // namespace Orvik::Scenes
