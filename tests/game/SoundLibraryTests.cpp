#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Scenes/MusicTrack.h"
#include "Scenes/SoundLibrary.h"
#include "Scenes/WavFile.h"
#include "engine/Files.h"
#include "engine/support/TempFolder.h"

using Orvik::Scenes::SoundLibrary;

namespace {

// Samples are signed 16-bit, so dividing by this maps them to -1.0 up to just under 1.0; 16384
// becomes 0.5.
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
    {SoundLibrary::MUSIC, 1800.0f, 7200.0f, 2},  // a long piece: the player hears it for an hour
};

// What a player hears of a clip: all of an effect, the first 40 s of the
// streamed music (read once for the whole run), at full scale ±1.
constexpr float HEARD_SECONDS = 40.0f;

std::vector<float> ReadStream(const Engine::Clip& clip, float seconds, std::size_t block = 4096) {
    const std::size_t frames = static_cast<std::size_t>(seconds * static_cast<float>(clip.SampleRate()));
    const std::size_t channels = static_cast<std::size_t>(clip.Channels());
    std::vector<float> out(frames * channels);
    const auto stream = clip.OpenStream();
    for (std::size_t at = 0; at < frames; at += block) stream->Read(out.data() + at * channels, std::min(block, frames - at));
    return out;
}

const std::vector<float>& Heard(const Engine::Clip& clip) {
    static std::map<const Engine::Clip*, std::vector<float>> heard;
    auto found = heard.find(&clip);
    if (found != heard.end()) return found->second;
    std::vector<float> samples;
    if (clip.Streamed()) {
        samples = ReadStream(clip, HEARD_SECONDS);
    } else {
        for (std::int16_t v : clip.Samples()) samples.push_back(static_cast<float>(v / FULL_SCALE));
    }
    return heard.emplace(&clip, std::move(samples)).first->second;
}

std::size_t HeardFrames(const Engine::Clip& clip) { return Heard(clip).size() / static_cast<std::size_t>(clip.Channels()); }

double Sample(const Engine::Clip& clip, std::size_t frame, int channel) {
    return Heard(clip)[frame * static_cast<std::size_t>(clip.Channels()) + static_cast<std::size_t>(channel)];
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
    for (std::size_t i = 1; i < HeardFrames(clip); ++i) {
        const double a = Sample(clip, i - 1, 0), b = Sample(clip, i, 0);
        crossings += (a < 0.0) != (b < 0.0);
        level += b * b;
        steps += (b - a) * (b - a);
    }
    f.crossingsPerSecond = static_cast<double>(crossings) * clip.SampleRate() / static_cast<double>(HeardFrames(clip));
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
        EXPECT_EQ(clip->Streamed(), e.name == std::string(SoundLibrary::MUSIC));
        if (!clip->Streamed()) {
            ASSERT_FALSE(clip->Samples().empty());
            EXPECT_EQ(clip->Samples().size() % static_cast<std::size_t>(clip->Channels()), 0u);
        }
        EXPECT_GE(clip->Length(), e.minSeconds);
        EXPECT_LE(clip->Length(), e.maxSeconds);

        for (int c = 0; c < clip->Channels(); ++c) {
            double peak = 0.0, sum = 0.0, squares = 0.0;
            for (std::size_t f = 0; f < HeardFrames(*clip); ++f) {
                const double v = Sample(*clip, f, c);
                peak = std::max(peak, std::fabs(v));
                sum += v;
                squares += v * v;
            }
            const double frames = static_cast<double>(HeardFrames(*clip));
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
    // The set above swallows duplicates, so the count is compared as well to catch a name listed
    // twice.
    EXPECT_EQ(names.size(), expected.size());

    // Asks for the same clip twice and compares the handles, which a clip built anew for each call
    // would fail.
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
    std::vector<Features> features;
    for (const std::string& name : names) features.push_back(Measure(*Library().Get(name)));
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const Features& a = features[i];
            const Features& b = features[j];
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
    // Crossings per frame over the range from..to, with to left out. The loop starts one past
    // from, so both samples of each pair lie inside the range.
    const auto crossings = [&](std::size_t from, std::size_t to) {
        long n = 0;
        for (std::size_t f = from + 1; f < to; ++f) n += (Sample(clip, f - 1, 0) < 0.0) != (Sample(clip, f, 0) < 0.0);
        return static_cast<double>(n) / static_cast<double>(to - from);
    };
    const std::size_t quarter = clip.FrameCount() / 4;
    // Compares the first quarter with the third: for 100 frames, 0 to 25 against 50 to 75. The
    // opening must cross zero more than 15% more often.
    EXPECT_GT(crossings(0, quarter), 1.15 * crossings(2 * quarter, 3 * quarter));
}

// The music starts out of silence, so its first start does not click, and
// it comes out alike whatever the blocks it is read in (the window reads it
// in the sound card's, the browser in a frame's worth).
TEST(MusicTrack, StartsQuietlyAndReadsTheSameInAnyBlocks) {
    const Engine::Clip& music = *Library().Get(SoundLibrary::MUSIC);
    for (int c = 0; c < music.Channels(); ++c) EXPECT_LT(std::fabs(Sample(music, 0, c)), 0.01) << c;
    // 12 s: across the first phrase's end into the second.
    const std::vector<float>& heard = Heard(music);
    for (std::size_t block : {1u, 441u, 65536u}) {
        SCOPED_TRACE(block);
        const std::vector<float> read = ReadStream(music, block == 1 ? 0.5f : 12.0f, block);
        ASSERT_LE(read.size(), heard.size());
        EXPECT_TRUE(std::equal(read.begin(), read.end(), heard.begin()));
    }
}

// The piece as its composer plans it: the same on every build; sections in
// an order that changes, every written phrase heard, and no forty seconds
// (four phrases) played note for note again within the clip's hour.
TEST(MusicTrack, NoFortySecondsComeBackNoteForNoteWithinTheHour) {
    using Orvik::Scenes::MusicTrack;
    const auto plan = [] {
        MusicTrack::Composer composer;
        std::vector<MusicTrack::Phrase> phrases;
        for (int i = 0; i < MusicTrack::PHRASES_PER_PASS; ++i) phrases.push_back(composer.Next());
        return phrases;
    };
    const std::vector<MusicTrack::Phrase> piece = plan();
    // A phrase as heard: every cue, timed from the phrase's start.
    const auto heard = [&](std::size_t at) {
        std::vector<std::tuple<int, long, long, long, long>> cues;
        const double start = static_cast<double>(at) * MusicTrack::BEATS_PER_PHRASE;
        for (const MusicTrack::Cue& cue : piece[at].cues) {
            EXPECT_GE(cue.beat, start);
            EXPECT_LT(cue.beat, start + MusicTrack::BEATS_PER_PHRASE);
            cues.emplace_back(static_cast<int>(cue.part), std::lround((cue.beat - start) * 8), std::lround(cue.beats * 8),
                              std::lround(cue.frequency), std::lround(cue.velocity * 100));
        }
        return cues;
    };
    std::vector<std::vector<std::tuple<int, long, long, long, long>>> phrases;
    std::set<std::string> written, arrangements;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        phrases.push_back(heard(i));
        written.insert(piece[i].written);
        arrangements.insert(piece[i].arrangement);
    }
    EXPECT_EQ(written, (std::set<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    EXPECT_GE(arrangements.size(), 20u);
    // It opens with the first tune, its first phrase as written.
    EXPECT_EQ(piece[0].written, "A");
    EXPECT_EQ(piece[0].arrangement, "flute tune, sparse lyre, soft drum");
    std::set<std::vector<std::vector<std::tuple<int, long, long, long, long>>>> windows;
    for (std::size_t i = 0; i + 4 <= phrases.size(); ++i) {
        const std::vector<std::vector<std::tuple<int, long, long, long, long>>> window(phrases.begin() + static_cast<long>(i),
                                                                                       phrases.begin() + static_cast<long>(i) + 4);
        EXPECT_TRUE(windows.insert(window).second) << "the forty seconds from phrase " << i << " were heard before";
    }
    // The order of the written phrases is no loop either: the sixteen after
    // the start do not come back in that order.
    std::string order;
    for (const MusicTrack::Phrase& phrase : piece) order += phrase.written;
    EXPECT_EQ(order.find(order.substr(4, 16), 5), std::string::npos) << order;
    // And the same plan every time.
    const std::vector<MusicTrack::Phrase> again = plan();
    for (std::size_t i = 0; i < piece.size(); ++i) EXPECT_EQ(heard(i), phrases[i]) << i;
    EXPECT_EQ(again.size(), piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) EXPECT_EQ(again[i].arrangement, piece[i].arrangement) << i;
}

TEST(SoundLibrary, TwoBuildsGiveTheSameSamples) {
    const SoundLibrary again;
    for (const std::string& name : Library().Names()) {
        const Engine::Clip& clip = *again.Get(name);
        if (clip.Streamed())
            EXPECT_TRUE(ReadStream(clip, 3.0f) == ReadStream(*Library().Get(name), 3.0f)) << name;
        else
            EXPECT_TRUE(clip.Samples() == Library().Get(name)->Samples()) << name;
    }
}

TEST(SoundLibrary, WritesEveryClipAsAWavFile) {
    const TestSupport::TempFolder folder;
    std::string error;
    ASSERT_TRUE(Library().WriteAll(folder.Path() / "sounds", 2.0f, &error)) << error;
    for (const std::string& name : Library().Names()) {
        const auto bytes = Engine::Files::ReadAll(folder.Path() / "sounds" / (name + ".wav"));
        ASSERT_TRUE(bytes.has_value()) << name;
        const Engine::Clip& clip = *Library().Get(name);
        // Of the music, its first two seconds.
        const std::size_t samples = clip.Streamed() ? 2u * 44100u * 2u : clip.Samples().size();
        EXPECT_EQ(bytes->size(), 44 + 2 * samples) << name;
        EXPECT_EQ(bytes->substr(0, 4), "RIFF") << name;
    }

    // Writing into a place that is a file, not a folder, fails and says why.
    ASSERT_TRUE(Engine::Files::WriteAtomically(folder.Path() / "taken", "x"));
    error.clear();
    EXPECT_FALSE(Library().WriteAll(folder.Path() / "taken", 2.0f, &error));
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
