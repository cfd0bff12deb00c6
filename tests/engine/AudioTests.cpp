#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioLimiter.h"
#include "engine/AudioPlayer.h"
#include "engine/Entity.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Texts = std::vector<std::string>;

namespace {

ClipRef MakeClip(const std::string& name, float seconds) {
    return std::make_shared<Clip>(
        name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * static_cast<float>(Clip::DEFAULT_SAMPLE_RATE)), 0));
}

}  // namespace

// A clip with a recipe is timed before its samples exist, makes them once on
// first use (from any thread) and always has the length it was given.
TEST(Clip, ARecipeRunsOnceOnFirstUseAndKeepsTheGivenLength) {
    const struct {
        std::size_t made;  // samples the recipe makes for a clip of 4 stereo frames
    } cases[] = {{8}, {3}, {20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        int runs = 0;
        const Clip clip("made", 4, [&] {
            ++runs;
            return std::vector<std::int16_t>(c.made, 7);
        }, 2, 8);
        EXPECT_EQ(clip.FrameCount(), 4u);
        EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
        EXPECT_FALSE(clip.SamplesReady());
        EXPECT_EQ(runs, 0);
        std::vector<std::int16_t> expected(8, 7);
        for (std::size_t i = c.made; i < expected.size(); ++i) expected[i] = 0;  // short: silence after
        EXPECT_EQ(clip.Samples(), expected);
        EXPECT_EQ(clip.Samples(), expected);
        EXPECT_TRUE(clip.SamplesReady());
        EXPECT_EQ(runs, 1);
    }

    // Two threads asking at once: one makes them, the other waits for them.
    std::atomic<int> runs{0};
    const Clip shared("shared", 1000, [&] {
        ++runs;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<std::int16_t>(1000, 1);
    });
    std::thread other([&] { EXPECT_EQ(shared.Samples().size(), 1000u); });
    EXPECT_EQ(shared.Samples().size(), 1000u);
    other.join();
    EXPECT_EQ(runs.load(), 1);

    // A recipe that fails leaves the clip unmade, and the next use tries again.
    bool fail = true;
    const Clip flaky("flaky", 2, [&] {
        if (fail) throw std::runtime_error("no");
        return std::vector<std::int16_t>{1, 2};
    });
    EXPECT_THROW(flaky.Samples(), std::runtime_error);
    EXPECT_FALSE(flaky.SamplesReady());
    fail = false;
    EXPECT_EQ(flaky.Samples(), (std::vector<std::int16_t>{1, 2}));

    // Given samples are there from the start, as given.
    const Clip given("given", {1, 2, 3}, 2);
    EXPECT_TRUE(given.SamplesReady());
    EXPECT_EQ(given.FrameCount(), 1u);
    EXPECT_EQ(given.Samples().size(), 3u);
}

namespace {

// A stream that counts up from where it is, one step a frame on every channel.
class Counter final : public SoundStream {
public:
    explicit Counter(int channels) : channels_(channels) {}
    void Read(float* out, std::size_t frames) override {
        for (std::size_t f = 0; f < frames; ++f, ++next_)
            for (int c = 0; c < channels_; ++c) *out++ = static_cast<float>(next_);
    }

private:
    int channels_;
    std::size_t next_ = 0;
};

}  // namespace

// A streamed clip has its length and no samples, and every voice opens a
// stream of its own from the start; any other clip reads as a stream too,
// its samples and then silence.
TEST(Clip, AStreamedClipOpensAFreshStreamForEveryVoice) {
    int opened = 0;
    const Clip streamed("streamed", 44100 * 60, Clip::StreamSource([&] {
                            ++opened;
                            return std::make_unique<Counter>(2);
                        }),
                        2);
    EXPECT_TRUE(streamed.Streamed());
    EXPECT_TRUE(streamed.SamplesReady());
    EXPECT_TRUE(streamed.Samples().empty());
    EXPECT_FLOAT_EQ(streamed.Length(), 60.0f);
    EXPECT_EQ(opened, 0);
    const auto first = streamed.OpenStream();
    std::vector<float> read(6);
    first->Read(read.data(), 2);
    first->Read(read.data() + 4, 1);
    EXPECT_EQ(read, (std::vector<float>{0, 0, 1, 1, 2, 2}));
    streamed.OpenStream()->Read(read.data(), 3);
    EXPECT_EQ(read, (std::vector<float>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(opened, 2);

    const Clip given("given", {16384, -32768, 8192}, 1);
    EXPECT_FALSE(given.Streamed());
    const auto stream = given.OpenStream();
    std::vector<float> samples(5, 9.0f);
    stream->Read(samples.data(), 2);
    stream->Read(samples.data() + 2, 3);
    EXPECT_EQ(samples, (std::vector<float>{0.5f, -1.0f, 0.25f, 0.0f, 0.0f}));
}

namespace {

// Frames of an eighth of a second, so clip lengths fall on frame boundaries.
class AudioTest : public TestSupport::EngineFixture {
protected:
    AudioTest() { headless.SetFrameTime(0.125f); }

    Headless::HeadlessAudio& Recorder() { return headless.AudioRecorder(); }
    AudioPlayer& Player(const std::string& name) { return Scenes::Active().CreateEntity(name).Add<AudioPlayer>(); }

    ClipRef click = MakeClip("click", 0.25f);
    ClipRef horn = MakeClip("horn", 1.0f);
    ClipRef music = MakeClip("music", 0.5f);
};

}  // namespace

TEST_F(AudioTest, OneShotsOverlapAndEndAfterTheirLength) {
    AudioPlayer& sound = Player("Sound");
    sound.PlayOnce(horn, 0.5f);
    headless.RunFrames(1);
    sound.PlayOnce(click);
    sound.PlayOnce(click, 0.8f);
    EXPECT_EQ(Recorder().CallTexts(),
              (Texts{"Sound Start horn 0.5 once", "Sound Start click 1 once", "Sound Start click 0.8 once"}));
    EXPECT_EQ(sound.OneShotsPlaying(), 3u);
    EXPECT_FALSE(sound.IsPlaying());  // one-shots are not the player's own clip

    // The clicks last two frames; the horn, started a frame earlier, eight.
    headless.RunFrames(1);
    EXPECT_EQ(sound.OneShotsPlaying(), 3u);
    headless.RunFrames(1);
    EXPECT_EQ(sound.OneShotsPlaying(), 1u);
    headless.RunFrames(4);
    EXPECT_EQ(sound.OneShotsPlaying(), 1u);
    headless.RunFrames(1);
    EXPECT_EQ(sound.OneShotsPlaying(), 0u);
    EXPECT_EQ(Recorder().PlayingCount(), 0u);
    EXPECT_EQ(Recorder().Calls().size(), 3u);  // they ended by themselves
}

// Headless, a streamed clip is timed by its length alone: nothing is ever read of it.
TEST_F(AudioTest, AStreamedClipIsTimedWithoutBeingMade) {
    int opened = 0;
    const auto streamed = std::make_shared<Clip>("tune", 22050, Clip::StreamSource([&] {
                                                     ++opened;
                                                     return std::make_unique<Counter>(2);
                                                 }),
                                                 2);
    AudioPlayer& sound = Player("Sound");
    sound.PlayOnce(streamed);
    headless.RunFrames(3);
    EXPECT_EQ(sound.OneShotsPlaying(), 1u);
    headless.RunFrames(1);  // half a second: four frames
    EXPECT_EQ(sound.OneShotsPlaying(), 0u);
    EXPECT_EQ(opened, 0);
}

TEST_F(AudioTest, SoundIsNotSlowedByTheTimeScale) {
    AudioPlayer& sound = Player("Sound");
    for (float scale : {0.0f, 10.0f}) {
        Time::SetScale(scale);
        sound.PlayOnce(click);
        headless.RunFrames(1);
        EXPECT_EQ(sound.OneShotsPlaying(), 1u) << "scale " << scale;
        headless.RunFrames(1);
        EXPECT_EQ(sound.OneShotsPlaying(), 0u) << "scale " << scale;
    }
}

TEST_F(AudioTest, PauseHoldsTheClipAndPlayResumesWhereItPaused) {
    AudioPlayer& player = Player("Music");
    player.SetClip(music);
    player.Play();
    headless.RunFrames(1);
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.IsPaused());
    headless.RunFrames(10);  // far past the clip's length: a pause holds it

    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    VoiceId voice = Recorder().Calls().front().voice;
    ASSERT_TRUE(Recorder().Find(voice));
    EXPECT_DOUBLE_EQ(Recorder().Find(voice)->position, 0.125);
    player.Play();  // already playing: no restart
    EXPECT_EQ(Recorder().CallTexts(), (Texts{"Music Start music 1 once", "Music Pause music 1 once",
                                             "Music Resume music 1 once"}));

    // The rest of the half second plays out, then it has ended.
    headless.RunFrames(3);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPaused());
    // Played again after it ended: from the beginning.
    player.Play();
    EXPECT_EQ(Recorder().CallTexts(3), (Texts{"Music Start music 1 once"}));
}

TEST_F(AudioTest, StopEndsTheClipAndTheOneShotsAndPlayStartsAfresh) {
    AudioPlayer& player = Player("Music");
    player.SetClip(music);
    player.SetLoop(true);
    player.Play();
    player.PlayOnce(horn);
    headless.RunFrames(1);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Recorder().PlayingCount(), 0u);
    player.Pause();  // nothing to pause
    player.Play();
    EXPECT_EQ(Recorder().CallTexts(), (Texts{"Music Start music 1 loop", "Music Start horn 1 once",
                                             "Music Stop music 1 loop", "Music Stop horn 1 once",
                                             "Music Start music 1 loop"}));
}

TEST_F(AudioTest, ALoopingClipPlaysUntilPausedAndTheLoopFlagReachesThePlayingClip) {
    AudioPlayer& player = Player("Music");
    player.SetClip(music);
    player.SetLoop(true);
    player.Play();
    headless.RunFrames(20);  // five times its length
    EXPECT_TRUE(player.IsPlaying());

    // No longer looping: it plays to the end of the current round and stops.
    player.SetLoop(false);
    EXPECT_EQ(Recorder().CallTexts(1), (Texts{"Music SetLoop music 1 once"}));
    headless.RunFrames(4);
    EXPECT_FALSE(player.IsPlaying());
    player.SetLoop(true);  // on an ended clip: nothing to tell the device
    EXPECT_EQ(Recorder().Calls().size(), 2u);
}

TEST_F(AudioTest, VolumesAreClampedAndTheirChangeReachesWhatPlays) {
    AudioPlayer& player = Player("Sound");
    struct Case {
        float volume;
        float heard;
    };
    const Case cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const Case& c : cases) {
        player.PlayOnce(click, c.volume);
        EXPECT_EQ(Recorder().Calls().back().volume, c.heard) << c.volume;
    }
    player.Stop();

    // The player's volume scales its one-shots and its own clip, at once.
    player.SetClip(horn);
    player.SetVolume(0.5f);
    player.Play();
    player.PlayOnce(click, 0.5f);
    std::size_t from = Recorder().Calls().size();
    player.SetVolume(1);
    EXPECT_EQ(Recorder().CallTexts(from - 2),
              (Texts{"Sound Start horn 0.5 once", "Sound Start click 0.25 once", "Sound SetVolume horn 1 once",
                     "Sound SetVolume click 0.5 once"}));
}

TEST_F(AudioTest, PlayBeforeThePlayerIsLiveStartsItWhenItIsSwitchedOn) {
    Entity* root = nullptr;
    {
        BuildScope build;
        root = &Scenes::Active().CreateEntity("Main");
        AudioPlayer& player = root->Add<AudioPlayer>(music, true);
        player.Play();  // as a builder, or an OnCreate, would
        EXPECT_TRUE(Recorder().Calls().empty());
    }
    EXPECT_EQ(Recorder().CallTexts(), (Texts{"Main Start music 1 loop"}));
    EXPECT_TRUE(root->Get<AudioPlayer>()->IsPlaying());
}

TEST_F(AudioTest, SwitchingThePlayerOffHoldsItsClipAndEndsItsOneShots) {
    AudioPlayer& player = Player("Music");
    player.SetClip(music);
    player.SetLoop(true);
    player.Play();
    player.PlayOnce(horn);
    Entity& entity = player.GetEntity();
    entity.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());

    logWatch.Expect("is switched off");
    LogCapture log;
    player.PlayOnce(click);  // not heard from a hidden object
    EXPECT_TRUE(log.Contains("switched off"));

    entity.SetActive(true);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.OneShotsPlaying(), 0u);
    EXPECT_EQ(Recorder().CallTexts(), (Texts{"Music Start music 1 loop", "Music Start horn 1 once",
                                             "Music Pause music 1 loop", "Music Stop horn 1 once",
                                             "Music Resume music 1 loop"}));

    // Paused while switched off: it stays paused when switched on again.
    player.Pause();
    player.SetEnabled(false);
    player.SetEnabled(true);
    EXPECT_TRUE(player.IsPaused());

    // Destroyed: nothing of it keeps sounding.
    player.Play();
    entity.Destroy();
    headless.RunFrames(1);
    EXPECT_EQ(Recorder().PlayingCount(), 0u);
    EXPECT_EQ(Recorder().CallTexts(6), (Texts{"Music Resume music 1 loop", "Music Pause music 1 loop",
                                              "Music Stop music 1 loop"}));
}

TEST_F(AudioTest, ChangingTheClipEndsTheOldOne) {
    AudioPlayer& player = Player("Music");
    player.SetClip(music);
    player.Play();
    player.SetClip(music);  // the same clip: nothing changes
    EXPECT_TRUE(player.IsPlaying());
    player.SetClip(horn);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    EXPECT_EQ(Recorder().CallTexts(), (Texts{"Music Start music 1 once", "Music Stop music 1 once",
                                             "Music Start horn 1 once"}));
}

TEST(AudioBackend, VoicesOfADetachedBackendCountAsEnded) {
    TestSupport::TempFolder folder;
    Runtime runtime{{.dataFolder = folder.Path()}};
    auto first = std::make_unique<Headless::HeadlessPlatform>(runtime);
    AudioPlayer& player = Scenes::Active().CreateEntity("Music").Add<AudioPlayer>(MakeClip("music", 1), true);
    player.Play();
    ASSERT_TRUE(player.IsPlaying());

    first.reset();  // the window closed under a playing player
    EXPECT_FALSE(player.IsPlaying());
    player.Pause();
    player.Stop();  // nothing reaches the device that is gone

    Headless::HeadlessPlatform second(runtime);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(second.AudioRecorder().CallTexts(), (Texts{"Music Start music 1 loop"}));
}

// Loud sounds summed with headroom, as a backend mixes them, and brought back
// by the limiter: however many play at once, nothing passes the ceiling, a
// lone sound comes out as it went in, two are as loud as one, and even a
// pile of them keeps a sensible level (the limiter holds peaks, it does not
// silence the mix).
TEST(AudioLimiter, ManyLoudSoundsAtOnceStayUnderTheCeilingAndKeepTheirLevel) {
    constexpr int RATE = 44100;
    constexpr float HEADROOM = 0.125f;
    constexpr std::size_t FRAMES = RATE / 2;
    // A loud tone with a peak of 0.9, a little different for each voice.
    const auto voice = [](int k, std::size_t f) {
        const double t = static_cast<double>(f) / RATE;
        return 0.9f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * (220.0 + 37.0 * k) * t));
    };
    const auto rms = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
        return std::sqrt(sum / static_cast<double>(to - from));
    };
    std::vector<float> lone(FRAMES);
    for (std::size_t f = 0; f < FRAMES; ++f) lone[f] = voice(0, f);
    const double loneLevel = rms(lone, 0, FRAMES);

    const struct {
        int voices;
        double level;  // at least this share of a lone voice's level, in every tenth of a second
    } cases[] = {{1, 0.999}, {2, 0.95}, {4, 0.75}, {8, 0.55}, {24, 0.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voices);
        std::vector<float> mix(FRAMES * 2);
        for (std::size_t f = 0; f < FRAMES; ++f) {
            float sum = 0;
            for (int k = 0; k < c.voices; ++k) sum += voice(k, f) * HEADROOM;
            mix[2 * f] = mix[2 * f + 1] = sum;
        }
        AudioLimiter limiter({.makeUp = 1.0f / HEADROOM, .sampleRate = RATE});
        limiter.Process(mix.data(), FRAMES, 2);
        float peak = 0;
        for (float v : mix) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.98f);
        std::vector<float> left(FRAMES);
        for (std::size_t f = 0; f < FRAMES; ++f) left[f] = mix[2 * f];
        for (std::size_t from = 0; from + RATE / 10 <= FRAMES; from += RATE / 10)
            EXPECT_GE(rms(left, from, from + RATE / 10), c.level * loneLevel) << from;
        if (c.voices == 1) {
            for (std::size_t f = 0; f < FRAMES; f += 97) EXPECT_NEAR(left[f], lone[f], 1e-5f) << f;
            EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
        }
    }

    // Whatever comes in, out comes a number: a broken sample is silence.
    AudioLimiter limiter;
    float broken[] = {std::nanf(""), 0.5f, INFINITY, -INFINITY};
    limiter.Process(broken, 2, 2);
    for (float v : broken) EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(limiter.Gain(), 0.0f);
}
