#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scenes/Synth/Envelope.h"
#include "Scenes/Synth/Filter.h"
#include "Scenes/Synth/Instrument.h"
#include "Scenes/Synth/Oscillator.h"
#include "Scenes/Synth/SampleBuffer.h"
#include "Scenes/Synth/Score.h"

using namespace Orvik::Scenes::Synth;

namespace {

// Several tests build oscillators, filters and buffers without naming a rate, so this has to equal
// their default.
constexpr float RATE = 44100.0f;
constexpr double PI = 3.14159265358979323846;

// Frequency from upward zero crossings, interpolated between samples, over the
// span from the first crossing to the last one.
double MeasuredFrequency(const std::vector<float>& s, std::size_t from = 0) {
    // Negative means that no crossing has been found yet.
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (std::size_t i = from + 1; i < s.size(); ++i) {
        // Strictly below zero, then zero or above: a sample that is exactly zero counts for one
        // crossing, not two.
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
            // A straight line between the two samples gives the crossing. From -0.2 to 0.6 it lies
            // at -0.2 / -0.8 = 0.25 of a sample after the first.
            const double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
            if (first < 0.0) first = at;
            last = at;
            ++crossings;
        }
    }
    // n crossings enclose n - 1 periods. With fewer than two there is no span to divide by, and 0
    // makes the caller's comparison fail.
    return crossings > 1 ? (crossings - 1) * RATE / (last - first) : 0.0;
}

// Frequency of a harmonic-rich tone near `expected`: the lag of the strongest
// self-similarity within ±30% of the expected period, refined between samples.
double AutocorrelatedFrequency(const std::vector<float>& s, double expected) {
    // Sum of products of the signal with itself moved by lag samples; it is large when the lag
    // matches a period.
    const auto similarity = [&](int lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i + static_cast<std::size_t>(lag) < s.size(); ++i) sum += s[i] * s[i + static_cast<std::size_t>(lag)];
        return sum;
    };
    const double period = RATE / expected;
    // Staying near the expected period keeps out lag 0, where a signal matches itself best, and
    // whole multiples of the period. For 440 Hz the period is about 100.2 samples, so lags 70 to
    // 131 are tried.
    int best = static_cast<int>(period * 0.7);
    for (int lag = best; lag <= static_cast<int>(period * 1.3) + 1; ++lag) {
        if (similarity(lag) > similarity(best)) best = lag;
    }
    const double a = similarity(best - 1), b = similarity(best), c = similarity(best + 1);
    // The peak of a parabola through the best lag and its two neighbours. With a = 2, b = 4, c = 3
    // the shift is 0.5 * -1 / -3, about 0.17 towards the larger neighbour. High notes need this:
    // near 1175 Hz one whole sample of lag changes the result by more than 2%.
    const double shift = 0.5 * (a - c) / (a - 2.0 * b + c);
    return RATE / (best + shift);
}

// Full-scale sine, so the peak left after a filter is directly the filter's gain.
std::vector<float> SineWave(double hz, std::size_t count) {
    std::vector<float> s(count);
    for (std::size_t i = 0; i < count; ++i) s[i] = static_cast<float>(std::sin(2.0 * PI * hz * i / RATE));
    return s;
}

// Largest magnitude from a given sample on, which lets a caller skip the settling at the start.
float PeakAfter(const std::vector<float>& s, std::size_t from) {
    float peak = 0.0f;
    for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

}  // namespace

TEST(Score, ParsesPitchesLengthsChordsRestsAndAccents) {
    // A note is listed as start beat, length in beats, frequency and velocity. Plain notes have
    // velocity 0.8, "!" gives 1.0 and "?" gives 0.55. The octave belongs to the letter before the
    // accidental moves it, so Cb4 is 59 and B#3 is 60, either side of the octave's border. Bar
    // lines take no time; in a chord the length and accent apply to its three notes, and the rest
    // after it inherits the 2 beats.
    const struct {
        const char* text;
        std::vector<Note> notes;
        float beats;
    } cases[] = {
        {"A4", {{0.0f, 1.0f, 440.0f, 0.8f}}, 1.0f},
        // A length carries on to the tokens after it.
        {"D4:1.5 A3", {{0.0f, 1.5f, Score::Frequency(62), 0.8f}, {1.5f, 1.5f, 220.0f, 0.8f}}, 3.0f},
        {"C#5 Db5 Cb4 B#3",
         {{0.0f, 1.0f, Score::Frequency(73), 0.8f}, {1.0f, 1.0f, Score::Frequency(73), 0.8f},
          {2.0f, 1.0f, Score::Frequency(59), 0.8f}, {3.0f, 1.0f, Score::Frequency(60), 0.8f}},
         4.0f},
        {"r:2 | A4:0.5! | G4?", {{2.0f, 0.5f, 440.0f, 1.0f}, {2.5f, 0.5f, Score::Frequency(67), 0.55f}}, 3.0f},
        {"F4+A4+C5:2! r", {{0.0f, 2.0f, Score::Frequency(65), 1.0f}, {0.0f, 2.0f, 440.0f, 1.0f},
                           {0.0f, 2.0f, Score::Frequency(72), 1.0f}}, 4.0f},
        {"  \n ", {}, 0.0f},
    };
    for (const auto& c : cases) {
        const Score score = Score::Parse(c.text);
        // Must hold before the notes are compared by index.
        ASSERT_EQ(score.Notes().size(), c.notes.size()) << c.text;
        for (std::size_t i = 0; i < c.notes.size(); ++i) {
            const Note& got = score.Notes()[i];
            EXPECT_FLOAT_EQ(got.beat, c.notes[i].beat) << c.text << " #" << i;
            EXPECT_FLOAT_EQ(got.beats, c.notes[i].beats) << c.text << " #" << i;
            EXPECT_NEAR(got.frequency, c.notes[i].frequency, 1e-3) << c.text << " #" << i;
            EXPECT_FLOAT_EQ(got.velocity, c.notes[i].velocity) << c.text << " #" << i;
        }
        EXPECT_FLOAT_EQ(score.Beats(), c.beats) << c.text;
    }
}

TEST(Score, RefusesTokensItCannotReadAndNamesThem) {
    // Covers unknown letters, missing or overlong octaves, lengths that are absent, not positive
    // or not numbers, incomplete chords, a rest inside a chord and a doubled accent.
    for (const char* token : {"H4", "A", "a4", "A44", "A#", "A4:", "A4:0", "A4:-1", "A4:x", "A4:1:2", "A4+", "+A4", "!", "r+A4", "A4!!"}) {
        try {
            // Good notes on both sides show that the message picks out the one bad token and not
            // the whole text.
            Score::Parse(std::string("D4 ") + token + " E4");
            ADD_FAILURE() << token << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Bad note '") + token + "'");
        }
    }
}

TEST(Score, FrequenciesAreEqualTemperedFromA440AndAddedNotesGrowTheScore) {
    // Note 69 is A4. Twelve steps down halve the frequency, and note 60 is nine steps down: 440 *
    // 2^(-9/12) = 261.6256.
    EXPECT_FLOAT_EQ(Score::Frequency(69), 440.0f);
    EXPECT_FLOAT_EQ(Score::Frequency(57), 220.0f);
    EXPECT_NEAR(Score::Frequency(60), 261.6256f, 1e-3);

    Score score = Score::Parse("A4:2");
    score.Add(Note{1.0f, 3.0f, 330.0f, 0.5f});
    score.Add(Note{0.5f, 0.5f, 550.0f, 0.5f});
    EXPECT_EQ(score.Notes().size(), 3u);
    // The length is the latest end of a note, not that of the last one added: 1 + 3 = 4, while the
    // note added afterwards ends at beat 1.
    EXPECT_FLOAT_EQ(score.Beats(), 4.0f);
}

TEST(Envelope, RisesDecaysHoldsAndReleasesToSilence) {
    // Attack, decay, sustain level and release, with times in seconds.
    const Envelope env(0.01f, 0.1f, 0.5f, 0.2f);
    // The release falls along a cube: halfway through it (t = 1.1, held 1.0) an eighth is left,
    // 0.5 * 0.125 = 0.0625. Letting go at 0.005 s starts from the attack's 0.5 and gives the same
    // values 0.1 s and 0.2 s later.
    const struct {
        float t, held, level;
    } cases[] = {
        {0.0f, 1.0f, 0.0f},   {0.005f, 1.0f, 0.5f}, {0.01f, 1.0f, 1.0f}, {0.11f, 1.0f, 0.5f},
        {0.9f, 1.0f, 0.5f},   {1.0f, 1.0f, 0.5f},   {1.1f, 1.0f, 0.0625f}, {1.2f, 1.0f, 0.0f},
        {5.0f, 1.0f, 0.0f},
        // Released during the attack: the release starts from where the level was.
        {0.005f, 0.005f, 0.5f}, {0.105f, 0.005f, 0.0625f}, {0.205f, 0.005f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(env.Level(c.t, c.held), c.level, 1e-4) << c.t << " held " << c.held;
    // Hold time plus release: 1.0 + 0.2.
    EXPECT_FLOAT_EQ(env.Length(1.0f), 1.2f);

    // A struck sound decays on its own, however long the gate is held.
    const Envelope hit = Envelope::Percussive(0.001f, 0.05f);
    // 0.051 is the attack plus the decay, the whole life of the sound; a longer hold adds nothing.
    EXPECT_FLOAT_EQ(hit.Length(3.0f), hit.Length(0.051f));
    EXPECT_EQ(hit.Level(0.06f, 3.0f), 0.0f);
    float previous = 1.0f;
    for (float t = 0.001f; t < 0.06f; t += 0.001f) {
        // From the top of the attack on the level may not rise; the small allowance is for
        // rounding.
        EXPECT_LE(hit.Level(t, 3.0f), previous + 1e-6f) << t;
        previous = hit.Level(t, 3.0f);
    }
}

TEST(Oscillator, EveryWaveHasItsPitchAndStaysInRange) {
    // Noise is left out because it has no pitch to measure.
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        Oscillator osc(wave);
        // 441 Hz gives exactly 100 samples per period, and one second holds hundreds of periods to
        // average over.
        osc.SetFrequency(441.0f);
        std::vector<float> s(44100);
        for (float& v : s) v = osc.Next();
        EXPECT_NEAR(MeasuredFrequency(s), 441.0, 0.5) << static_cast<int>(wave);
        EXPECT_LE(PeakAfter(s, 0), 1.1f) << static_cast<int>(wave);
    }
    // The argument is a phase in cycles, not radians: a quarter cycle is the peak, a twelfth is 30
    // degrees with sine 0.5, and negative phases are accepted.
    EXPECT_NEAR(Oscillator::Sine(0.25f), 1.0f, 1e-6);
    EXPECT_NEAR(Oscillator::Sine(-0.25f), -1.0f, 1e-6);
    EXPECT_NEAR(Oscillator::Sine(1.0f / 12.0f), 0.5f, 1e-5);
}

TEST(Oscillator, RenderingANoteAtOnceGivesTheSameSamplesAsOneByOne) {
    std::vector<float> pitch(2000);
    // A frequency factor for each sample, rising from 1 to just under 1.3, so the pitch glides
    // from 3000 to about 3900 Hz.
    for (std::size_t i = 0; i < pitch.size(); ++i) pitch[i] = 1.0f + 0.3f * static_cast<float>(i) / 2000.0f;
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Noise}) {
        // Equal seeds, so that the noise case draws the same values in both oscillators.
        Oscillator stepped(wave, RATE, 9), whole(wave, RATE, 9);
        // Starting from 0.25 instead of silence shows that MixInto adds to what is there and does
        // not overwrite it.
        std::vector<float> mixed(pitch.size(), 0.25f);
        whole.MixInto(mixed.data(), mixed.size(), 3000.0f, pitch.data(), 0.5f, 0.999f);
        float gain = 0.5f;
        for (std::size_t i = 0; i < pitch.size(); ++i) {
            stepped.SetFrequency(3000.0f * pitch[i]);
            const float expected = 0.25f + gain * stepped.Next();
            // The gain falls after it is used: the first sample gets 0.5, the second 0.4995.
            gain *= 0.999f;
            ASSERT_NEAR(mixed[i], expected, 1e-5) << static_cast<int>(wave) << " at " << i;
        }
    }
}

TEST(Oscillator, SawIsBandLimited) {
    // A 5 kHz saw's 9th harmonic (45 kHz) folds back to 900 Hz at 44.1 kHz, a
    // whistle far below the note; the corrected saw must keep it much weaker
    // than the naive one does.
    const auto aliasAt900 = [](bool corrected) {
        Oscillator osc(Wave::Saw);
        osc.SetFrequency(5000.0f);
        const int n = 44100;
        double re = 0.0, im = 0.0;
        for (int i = 0; i < n; ++i) {
            // Read before Next(), which moves the phase on; otherwise the naive saw would be one
            // sample ahead.
            const float t = osc.Phase();
            const float v = osc.Next();
            // The raised-cosine window fades both ends, which keeps the strong harmonics from
            // leaking into the weak 900 Hz reading.
            const double w = (corrected ? v : 2.0f * t - 1.0f) * (0.5 - 0.5 * std::cos(2.0 * PI * i / n));
            // Correlating with a cosine and a sine gives the strength at 900 Hz whatever the phase
            // of the alias.
            re += w * std::cos(2.0 * PI * 900.0 * i / RATE);
            im += w * std::sin(2.0 * PI * 900.0 * i / RATE);
        }
        return std::sqrt(re * re + im * im);
    };
    EXPECT_LT(aliasAt900(true), 0.25 * aliasAt900(false));
}

TEST(Oscillator, NoiseIsRepeatableBySeedAndCentred) {
    Oscillator a(Wave::Noise, RATE, 5), b(Wave::Noise, RATE, 5), c(Wave::Noise, RATE, 6);
    double sum = 0.0;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.Next();
        // ASSERT stops at the first difference instead of reporting up to 100000 of them.
        ASSERT_EQ(x, b.Next());
        // One differing sample is enough: two seeds may agree now and then by chance.
        differs |= x != c.Next();
        ASSERT_LE(std::fabs(x), 1.0f);
        sum += x;
    }
    EXPECT_TRUE(differs);
    EXPECT_LT(std::fabs(sum / 100000.0), 0.01);
}

TEST(Filter, PassesAndStopsTheBandsOfItsKind) {
    using K = Filter::Kind;
    // With q = 1/sqrt(2) the two-pole gain at the cutoff is about 0.707, and a decade into the
    // stop band it is near 0.01. One-pole filters have no resonance, so their q is 0, and they
    // fall more gently: eight times the cutoff still leaves about 0.12, hence the wider limits.
    const struct {
        K kind;
        float cutoff, q, probe, minGain, maxGain;
    } cases[] = {
        {K::LowPass, 1000.0f, 0.7071f, 100.0f, 0.97f, 1.03f},   {K::LowPass, 1000.0f, 0.7071f, 1000.0f, 0.68f, 0.73f},
        {K::LowPass, 1000.0f, 0.7071f, 10000.0f, 0.0f, 0.02f},  {K::HighPass, 1000.0f, 0.7071f, 10000.0f, 0.97f, 1.03f},
        {K::HighPass, 1000.0f, 0.7071f, 100.0f, 0.0f, 0.02f},   {K::BandPass, 1000.0f, 2.0f, 1000.0f, 0.97f, 1.03f},
        {K::BandPass, 1000.0f, 2.0f, 250.0f, 0.0f, 0.2f},       {K::BandPass, 1000.0f, 2.0f, 4000.0f, 0.0f, 0.2f},
        {K::OnePoleLowPass, 1000.0f, 0.0f, 50.0f, 0.97f, 1.01f}, {K::OnePoleLowPass, 1000.0f, 0.0f, 8000.0f, 0.0f, 0.2f},
        {K::OnePoleHighPass, 1000.0f, 0.0f, 40.0f, 0.0f, 0.06f}, {K::OnePoleHighPass, 1000.0f, 0.0f, 15000.0f, 0.9f, 1.01f},
    };
    for (const auto& c : cases) {
        // A filter remembers earlier samples, so every case needs a fresh one.
        Filter filter(c.kind, c.cutoff, c.q);
        std::vector<float> out = SineWave(c.probe, 44100);
        for (float& v : out) v = filter.Process(v);
        // The second half second alone, after the filter's start-up has died away.
        const float gain = PeakAfter(out, 22050);
        EXPECT_GE(gain, c.minGain) << static_cast<int>(c.kind) << " at " << c.probe;
        EXPECT_LE(gain, c.maxGain) << static_cast<int>(c.kind) << " at " << c.probe;
    }
}

TEST(SampleBuffer, MixingWrapsInALoopAndIsDroppedPastTheEndOtherwise) {
    const std::vector<float> pulse{1.0f, 2.0f, 3.0f, 4.0f};
    for (bool circular : {false, true}) {
        // The length is given in seconds; this makes exactly six frames.
        SampleBuffer buffer(6.0f / RATE, 1, circular);
        ASSERT_EQ(buffer.Frames(), 6u);
        buffer.Mix(4, pulse, 0.5f);
        // The pulse starts at frame 4, so two samples fit, halved to 0.5 and 1.0. In a loop the
        // other two, 1.5 and 2.0, go to frames 0 and 1.
        const std::vector<float> expected = circular ? std::vector<float>{1.5f, 2.0f, 0, 0, 0.5f, 1.0f}
                                                     : std::vector<float>{0, 0, 0, 0, 0.5f, 1.0f};
        for (std::size_t f = 0; f < 6; ++f) EXPECT_FLOAT_EQ(buffer.At(f), expected[f]) << circular << " at " << f;
    }
    SampleBuffer loop(6.0f / RATE, 1, true);
    loop.Mix(13, pulse);  // a start beyond the end is taken round the loop too
    // 13 modulo 6 is frame 1.
    EXPECT_FLOAT_EQ(loop.At(1), 1.0f);
}

TEST(SampleBuffer, PansWithConstantPowerAndEchoesAcrossChannels) {
    SampleBuffer stereo(4.0f / RATE, 2, true);
    // The last argument is the pan, from -1 for left to 1 for right. In the middle both sides get
    // sqrt(0.5), so their squares still add up to 1.
    stereo.Mix(0, {1.0f}, 1.0f, -1.0f);
    stereo.Mix(1, {1.0f}, 1.0f, 0.0f);
    stereo.Mix(2, {1.0f}, 1.0f, 1.0f);
    EXPECT_NEAR(stereo.At(0, 0), 1.0f, 1e-6);
    EXPECT_NEAR(stereo.At(0, 1), 0.0f, 1e-6);
    EXPECT_NEAR(stereo.At(1, 0), std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(stereo.At(1, 1), std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(stereo.At(2, 1), 1.0f, 1e-6);

    SampleBuffer echo(4.0f / RATE, 2, true);
    // Three frames later, at half gain, fully crossed over. The left pulse of frame 0 lands on the
    // right at frame 3.
    echo.MixDelayed(stereo, 3, 0.5f, 1.0f);  // a ping-pong: left comes back on the right
    EXPECT_NEAR(echo.At(3, 1), 0.5f, 1e-6);
    EXPECT_NEAR(echo.At(3, 0), 0.0f, 1e-6);
    // 2 + 3 = 5, which is frame 1 in a loop of four.
    EXPECT_NEAR(echo.At(1, 0), 0.5f, 1e-6);  // the right-panned pulse, wrapped round to frame 1
}

TEST(SampleBuffer, RemovingTheOffsetKeepsAOneShotsEdgesSilent) {
    SampleBuffer shot(0.1f);
    // A constant offset with 100 silent frames at either end. Subtracting one plain average would
    // lift those ends off zero and make a click, which the two edge checks rule out.
    std::vector<float> body(shot.Frames() - 200, 0.3f);
    shot.Mix(100, body);
    shot.RemoveDc();
    EXPECT_NEAR(shot.Mean(0), 0.0, 1e-6);
    EXPECT_FLOAT_EQ(shot.At(0), 0.0f);
    EXPECT_FLOAT_EQ(shot.At(shot.Frames() - 1), 0.0f);

    SampleBuffer loop(0.1f, 2, true);
    // Panned fully left, so the offset sits in channel 0.
    loop.Mix(0, std::vector<float>(loop.Frames(), 0.3f), 1.0f, -1.0f);
    loop.RemoveDc();
    EXPECT_NEAR(loop.Mean(0), 0.0, 1e-6);
    // The last frame is followed by the first, so the correction may not differ between them.
    EXPECT_NEAR(loop.At(0, 0), loop.At(loop.Frames() - 1, 0), 1e-6);  // a loop stays seamless
}

TEST(SampleBuffer, LimitsPeaksSmoothlyAndConvertsToSixteenBits) {
    SampleBuffer buffer(9.0f / RATE);
    const float in[] = {0.0f, 0.3f, -0.6f, 0.8f, 1.0f, -2.0f, 50.0f, 0.5f / 32767.0f, -1.5f / 32767.0f};
    for (std::size_t i = 0; i < 9; ++i) buffer.At(i) = in[i];
    buffer.SoftLimit(0.6f);
    EXPECT_FLOAT_EQ(buffer.At(1), 0.3f);
    EXPECT_FLOAT_EQ(buffer.At(2), -0.6f);
    EXPECT_GT(buffer.At(3), 0.6f);
    EXPECT_LT(buffer.At(3), 0.8f);
    EXPECT_GT(buffer.At(4), buffer.At(3));
    EXPECT_LT(buffer.At(6), 1.0f);
    EXPECT_GT(buffer.At(6), std::fabs(buffer.At(5)));

    buffer.At(4) = 1.0f;
    buffer.At(5) = -3.0f;
    const std::vector<std::int16_t> samples = buffer.ToSamples();
    ASSERT_EQ(samples.size(), 9u);
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[1], 9830);
    EXPECT_EQ(samples[4], 32767);
    EXPECT_EQ(samples[5], -32767);
    EXPECT_EQ(samples[7], 1);   // halves round away from zero
    EXPECT_EQ(samples[8], -2);
}

TEST(Instrument, NotesLastTheirEnvelopeAndStartAndEndSilent) {
    Instrument voice;
    // Noise, filter sweep, pitch glide, vibrato and drive are switched on together, so the silent
    // ends and the length have to hold for the full chain.
    voice.partials = {Partial{Wave::Saw, 1.0f, 1.0f}, Partial{Wave::Noise, 1.0f, 0.2f}};
    voice.envelope = Envelope(0.01f, 0.05f, 0.7f, 0.1f);
    voice.filtered = true;
    voice.cutoffEnvelope = 2.0f;
    voice.pitchFrom = 0.5f;
    voice.vibratoRate = 5.0f;
    voice.vibratoCents = 20.0f;
    voice.drive = 0.5f;
    const std::vector<float> note = voice.Render(330.0f, 0.3f);
    // 0.3 s held plus 0.1 s release is 17640 samples, and one more lets the note end on its zero.
    EXPECT_EQ(note.size(), static_cast<std::size_t>(0.4f * RATE) + 1);
    EXPECT_EQ(note.front(), 0.0f);
    EXPECT_NEAR(note.back(), 0.0f, 1e-6);
    EXPECT_GT(PeakAfter(note, 0), 0.3f);
    // Exact equality despite the noise partial: a render may not carry random or filter state over
    // into the next one.
    EXPECT_EQ(voice.Render(330.0f, 0.3f), note);  // the same every time

    // Nonsense asked of a voice gives a short, finite note, never a crash.
    voice.plucked = true;
    // Zero and negative pitch, then a negative hold time. The longest of these should last 0.1 s
    // plus the 0.1 s release, just under the 0.21 s limit.
    for (const auto& odd : {std::pair{0.0f, 0.1f}, std::pair{-50.0f, 0.1f}, std::pair{440.0f, -1.0f}}) {
        const std::vector<float> sound = voice.Render(odd.first, odd.second);
        EXPECT_LE(sound.size(), static_cast<std::size_t>(0.21f * RATE)) << odd.first << " " << odd.second;
        for (float v : sound) ASSERT_TRUE(std::isfinite(v)) << odd.first << " " << odd.second;
    }
}

TEST(Instrument, PitchSettlesOnTheNoteAndPluckedStringsAreInTune) {
    Instrument scoop;
    scoop.envelope = Envelope(0.001f, 0.01f, 1.0f, 0.01f);
    scoop.pitchFrom = 0.8f;
    scoop.pitchTime = 0.05f;
    const std::vector<float> settled = scoop.Render(440.0f, 0.5f);
    // From 0.2 s on, four times the pitch time, the glide must be over.
    EXPECT_NEAR(MeasuredFrequency(std::vector<float>(settled.begin() + 8820, settled.begin() + 20000)), 440.0, 0.5);
    // The first 600 samples, about 14 ms, are still on the way up from 0.8 * 440 = 352 Hz.
    EXPECT_LT(MeasuredFrequency(std::vector<float>(settled.begin(), settled.begin() + 600)), 400.0);

    // At 1175 Hz a period is about 37.5 samples; rounding it to 37 or 38 would already be more
    // than 1% out of tune.
    for (float hz : {110.0f, 440.0f, 1175.0f}) {
        Instrument lyre;
        lyre.plucked = true;
        lyre.pluckDecay = 2.0f;
        lyre.envelope = Envelope(0.001f, 0.01f, 1.0f, 0.05f);
        // Held for 0.6 s, so the stretch measured below, 0.1 s to 0.5 s, lies before the release.
        // Five cents are a factor of 2^(5/1200), about 0.3%.
        const std::vector<float> ring = lyre.Render(hz, 0.6f);
        // Past the noisy burst the string rings at its pitch, within 5 cents.
        EXPECT_NEAR(AutocorrelatedFrequency(std::vector<float>(ring.begin() + 4410, ring.begin() + 22050), hz), hz, hz * 0.003) << hz;
        // The string must still be sounding, otherwise the pitch check would be measuring next to
        // nothing.
        EXPECT_GT(PeakAfter(ring, 4410), 0.01f) << hz;
    }
}

TEST(Instrument, PlayingAScoreSoundsLikeItsNotesOneByOne) {
    Instrument voice;
    voice.partials = {Partial{Wave::Triangle}, Partial{Wave::Noise, 1.0f, 0.1f}};
    voice.envelope = Envelope(0.01f, 0.05f, 0.6f, 0.05f);
    // The same pitch and length return with other accents and inside a chord, so whatever Play
    // shares between equal notes must still follow each note's own velocity and start.
    const Score score = Score::Parse("A4:0.25 A4 E5:0.5! A4:0.25? A4+E5:0.5");
    SampleBuffer played(1.0f, 2, false), oneByOne(1.0f, 2, false);
    // 0.4 s per beat, starting at 0.1 s, gain 0.7, pan 0.3, and notes held for 0.8 of their
    // written length. The loop below spells out the same sums: the E5 at beat 0.5 starts at 0.3 s
    // and is held for 0.16 s.
    voice.Play(played, score, 0.4f, 0.1f, 0.7f, 0.3f, 0.8f);
    for (const Note& n : score.Notes()) {
        voice.PlayNote(oneByOne, 0.1f + n.beat * 0.4f, n.frequency, n.beats * 0.4f * 0.8f, 0.7f, 0.3f, n.velocity);
    }
    ASSERT_EQ(played.Frames(), oneByOne.Frames());
    for (std::size_t f = 0; f < played.Frames(); ++f) {
        // The tolerance allows for samples being added up in a different order.
        ASSERT_NEAR(played.At(f, 0), oneByOne.At(f, 0), 1e-6) << f;
        ASSERT_NEAR(played.At(f, 1), oneByOne.At(f, 1), 1e-6) << f;
    }
    // Two silent buffers would also match, so the result must be audible.
    EXPECT_GT(played.Peak(), 0.1f);
}
