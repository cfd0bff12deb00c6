#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scenes/MusicTrack.h"
#include "Scenes/SoundLibrary.h"
#include "Scenes/Synth/Score.h"
#include "Scenes/WavFile.h"
#include "engine/Files.h"
#include "engine/support/TempFolder.h"

using Orvik::Scenes::SoundLibrary;

namespace {

constexpr double FULL_SCALE = 32768.0;

// Built once for the whole test run, as the game does.
const SoundLibrary& Library() { return SoundLibrary::Shared(); }

struct Expected {
    const char* name;
    float minSeconds, maxSeconds;
    int channels;
};

const Expected EXPECTED[] = {
    {SoundLibrary::CLICK, 0.04f, 0.15f, 1},
    {SoundLibrary::TAP, 0.03f, 0.12f, 1},
    {SoundLibrary::LOCKED, 0.15f, 0.3f, 1},           // two knocks, over before a second tap
    {SoundLibrary::TILE_ROTATE, 0.15f, 0.3f, 1},       // the turn itself takes 0.2 s
    {SoundLibrary::TILE_PATH_CHANGE, 0.2f, 0.6f, 1},
    {SoundLibrary::START_HORN, 0.8f, 1.4f, 1},         // sounded a second before the ship sets off
    {SoundLibrary::TOWER_BATTLE, 0.3f, 1.2f, 1},
    {SoundLibrary::SHIPYARD_BATTLE, 0.4f, 1.5f, 1},
    {SoundLibrary::GOLD_VICTORY, 1.5f, 3.5f, 1},
    {SoundLibrary::DEFAULT_VICTORY, 0.8f, 2.0f, 1},
    {SoundLibrary::DEFEAT, 1.0f, 3.0f, 1},
    {SoundLibrary::MUSIC, 30.0f, 60.0f, 2},
};

double Sample(const Engine::Clip& clip, std::size_t frame, int channel) {
    return clip.Samples()[frame * static_cast<std::size_t>(clip.Channels()) + static_cast<std::size_t>(channel)] / FULL_SCALE;
}

// A few numbers that tell sounds apart: how long, how often the wave crosses
// zero (roughly, its pitch) and how bright it is (the size of the wave's steps
// against the size of the wave).
struct Features {
    double seconds = 0.0;
    double crossingsPerSecond = 0.0;
    double brightness = 0.0;
};

Features Measure(const Engine::Clip& clip) {
    Features f;
    f.seconds = clip.Length();
    double level = 0.0, steps = 0.0;
    long crossings = 0;
    for (std::size_t i = 1; i < clip.FrameCount(); ++i) {
        const double a = Sample(clip, i - 1, 0), b = Sample(clip, i, 0);
        crossings += (a < 0.0) != (b < 0.0);
        level += b * b;
        steps += (b - a) * (b - a);
    }
    f.crossingsPerSecond = crossings / f.seconds;
    f.brightness = std::sqrt(steps / level);
    return f;
}

double Apart(double a, double b) { return std::fabs(std::log(a / b)); }

}  // namespace

TEST(SoundLibrary, EveryNamedClipHasItsLengthAndIsCleanAudio) {
    for (const Expected& e : EXPECTED) {
        SCOPED_TRACE(e.name);
        const Engine::ClipRef clip = Library().Get(e.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), e.name);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_EQ(clip->Channels(), e.channels);
        ASSERT_FALSE(clip->Samples().empty());
        EXPECT_EQ(clip->Samples().size() % static_cast<std::size_t>(clip->Channels()), 0u);
        EXPECT_GE(clip->Length(), e.minSeconds);
        EXPECT_LE(clip->Length(), e.maxSeconds);

        for (int c = 0; c < clip->Channels(); ++c) {
            double peak = 0.0, sum = 0.0, squares = 0.0;
            for (std::size_t f = 0; f < clip->FrameCount(); ++f) {
                const double v = Sample(*clip, f, c);
                peak = std::max(peak, std::fabs(v));
                sum += v;
                squares += v * v;
            }
            const double frames = static_cast<double>(clip->FrameCount());
            EXPECT_LE(peak, 0.9) << "channel " << c;                          // headroom: never clips
            EXPECT_GE(std::sqrt(squares / frames), 0.02) << "channel " << c;  // and is really heard
            EXPECT_LT(std::fabs(sum / frames), 0.001) << "channel " << c;     // no offset
        }
    }
}

TEST(SoundLibrary, OneShotSoundsStartAndEndInSilence) {
    for (const Expected& e : EXPECTED) {
        if (std::string(e.name) == SoundLibrary::MUSIC) continue;
        SCOPED_TRACE(e.name);
        const Engine::ClipRef clip = Library().Get(e.name);
        EXPECT_LE(std::abs(clip->Samples().front()), 8);
        EXPECT_LE(std::abs(clip->Samples().back()), 8);
        // Nor does it jump out of silence: the first millisecond only starts to rise.
        for (std::size_t f = 0; f < 10; ++f) EXPECT_LT(std::fabs(Sample(*clip, f, 0)), 0.1) << f;
    }
}

TEST(SoundLibrary, HoldsExactlyTheNamedClipsAndBuildsEachOnce) {
    std::set<std::string> expected;
    for (const Expected& e : EXPECTED) expected.insert(e.name);
    const std::vector<std::string> names = Library().Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size());

    EXPECT_EQ(Library().Get(SoundLibrary::CLICK), Library().Get(SoundLibrary::CLICK));
    EXPECT_EQ(&SoundLibrary::Shared(), &Library());
    try {
        Library().Get("clik");
        ADD_FAILURE() << "an unknown name was answered";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown sound 'clik'");
    }
}

TEST(SoundLibrary, EverySoundIsDistinct) {
    const std::vector<std::string> names = Library().Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const Features a = Measure(*Library().Get(names[i]));
            const Features b = Measure(*Library().Get(names[j]));
            // At least 10% apart in length, pitch or brightness.
            const double apart = std::max({Apart(a.seconds, b.seconds), Apart(a.crossingsPerSecond, b.crossingsPerSecond),
                                           Apart(a.brightness, b.brightness)});
            EXPECT_GT(apart, 0.1) << names[i] << " and " << names[j] << " sound alike";
        }
    }
    EXPECT_LT(Library().Get(SoundLibrary::DEFAULT_VICTORY)->Length(), Library().Get(SoundLibrary::GOLD_VICTORY)->Length());
}

TEST(SoundLibrary, DefeatFallsInPitch) {
    const Engine::Clip& clip = *Library().Get(SoundLibrary::DEFEAT);
    const auto crossings = [&](std::size_t from, std::size_t to) {
        long n = 0;
        for (std::size_t f = from + 1; f < to; ++f) n += (Sample(clip, f - 1, 0) < 0.0) != (Sample(clip, f, 0) < 0.0);
        return static_cast<double>(n) / static_cast<double>(to - from);
    };
    const std::size_t quarter = clip.FrameCount() / 4;
    EXPECT_GT(crossings(0, quarter), 1.15 * crossings(2 * quarter, 3 * quarter));
}

TEST(SoundLibrary, MusicLoopsWithoutASeam) {
    const Engine::Clip& music = *Library().Get(SoundLibrary::MUSIC);
    const std::size_t frames = music.FrameCount();
    ASSERT_GT(frames, 200u);
    for (int c = 0; c < music.Channels(); ++c) {
        SCOPED_TRACE(c);
        // The step from the last sample to the first is no bigger than the
        // steps around it: played in a loop, the seam cannot be heard.
        double largest = 0.0;
        for (std::size_t i = 1; i < 64; ++i) {
            largest = std::max(largest, std::fabs(Sample(music, i, c) - Sample(music, i - 1, c)));
            largest = std::max(largest, std::fabs(Sample(music, frames - i, c) - Sample(music, frames - i - 1, c)));
        }
        const double seam = std::fabs(Sample(music, 0, c) - Sample(music, frames - 1, c));
        EXPECT_LE(seam, 2.0 * largest + 2.0 / FULL_SCALE);
        // And it starts quietly, so the first start does not click either.
        EXPECT_LT(std::fabs(Sample(music, 0, c)), 0.05);
    }
}

// The loop's four phrases are not one tune played again: each phrase's notes
// (pitch and place in the phrase) are its own, and the ornaments are the same
// on every build.
TEST(MusicTrack, EachPhraseOfTheTuneIsItsOwn) {
    using Orvik::Scenes::MusicTrack;
    const auto phrases = [] {
        std::vector<std::vector<std::pair<int, int>>> notes(MusicTrack::PHRASES);
        const float phraseBeats = MusicTrack::BARS_PER_PHRASE * MusicTrack::BEATS_PER_BAR;
        const Orvik::Scenes::Synth::Score tune = MusicTrack::Tune();
        for (const auto& note : tune.Notes()) {
            const int phrase = static_cast<int>(note.beat / phraseBeats);
            const int at = static_cast<int>(std::lround((note.beat - phrase * phraseBeats) * 2));  // in eighths
            notes[static_cast<std::size_t>(phrase)].emplace_back(at, static_cast<int>(std::lround(note.frequency)));
        }
        return notes;
    };
    const auto tune = phrases();
    for (std::size_t a = 0; a < tune.size(); ++a) {
        EXPECT_GE(tune[a].size(), 12u) << a;
        for (std::size_t b = a + 1; b < tune.size(); ++b) EXPECT_NE(tune[a], tune[b]) << a << " and " << b;
    }
    EXPECT_EQ(phrases(), tune);
    // Ornaments add notes to the later phrases; the first is played as written.
    EXPECT_GT(tune[1].size() + tune[2].size() + tune[3].size(), 3 * tune[0].size());
}

TEST(SoundLibrary, TwoBuildsGiveTheSameSamples) {
    const SoundLibrary again;
    for (const std::string& name : Library().Names()) {
        EXPECT_TRUE(again.Get(name)->Samples() == Library().Get(name)->Samples()) << name;
    }
}

TEST(SoundLibrary, WritesEveryClipAsAWavFile) {
    const TestSupport::TempFolder folder;
    std::string error;
    ASSERT_TRUE(Library().WriteAll(folder.Path() / "sounds", &error)) << error;
    for (const std::string& name : Library().Names()) {
        const auto bytes = Engine::Files::ReadAll(folder.Path() / "sounds" / (name + ".wav"));
        ASSERT_TRUE(bytes.has_value()) << name;
        EXPECT_EQ(bytes->size(), 44 + 2 * Library().Get(name)->Samples().size()) << name;
        EXPECT_EQ(bytes->substr(0, 4), "RIFF") << name;
    }

    // Writing into a place that is a file, not a folder, fails and says why.
    ASSERT_TRUE(Engine::Files::WriteAtomically(folder.Path() / "taken", "x"));
    error.clear();
    EXPECT_FALSE(Library().WriteAll(folder.Path() / "taken", &error));
    EXPECT_FALSE(error.empty());
}

TEST(WavFile, EncodesAStandardHeaderAndLittleEndianSamples) {
    const Engine::Clip clip("probe", {0, 1, -1, 0x1234, -32768, 32767}, 2, 22050);
    const std::string wav = Orvik::Scenes::EncodeWav(clip);
    ASSERT_EQ(wav.size(), 44u + 12u);
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(wav[at + static_cast<std::size_t>(i)]);
        return v;
    };
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(wav[at]) | (static_cast<unsigned char>(wav[at + 1]) << 8));
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u);       // PCM
    EXPECT_EQ(u16(22), 2u);       // channels
    EXPECT_EQ(u32(24), 22050u);   // rate
    EXPECT_EQ(u32(28), 88200u);   // bytes per second
    EXPECT_EQ(u16(32), 4u);       // bytes per frame
    EXPECT_EQ(u16(34), 16u);      // bits
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 12u);
    const std::uint16_t expected[] = {0x0000, 0x0001, 0xFFFF, 0x1234, 0x8000, 0x7FFF};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(u16(44 + 2 * i), expected[i]) << i;
}
