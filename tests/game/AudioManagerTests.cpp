/*
 * Starts the game's root with chosen sound and music switches, then checks what the audio manager
 * makes the players do, read as text lines from the headless platform's recorder. The fixture
 * keeps a mark into that recording, and reading the lines moves the mark past them, so two reads
 * never return the same call. Tests that care only about later calls therefore read once and throw
 * the result away. The switches are also followed into the live settings, the saved file and the
 * sound player service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Global/AudioManager.h"
#include "Global/GameData.h"
#include "Global/ISoundPlayer.h"
#include "engine/Services.h"
#include "Global/Main.h"
#include "Global/SettingsData.h"
#include "Scenes/SoundLibrary.h"
#include "engine/AudioPlayer.h"
#include "engine/Files.h"
#include "support/RootFixture.h"

using Orvik::Global::AudioManager;
using Orvik::Global::ISoundPlayer;
using Orvik::Global::Main;
using Orvik::Scenes::SoundLibrary;
using Texts = std::vector<std::string>;

namespace {

class Audio : public TestSupport::RootFixture {
protected:
    // The root, started with these switches in the player's settings file.
    AudioManager& StartWith(bool sound, bool music) {
        // The file has to be written first: the first call of Main::Instance() creates the root,
        // which takes its switches from it.
        WriteSettingsFile(std::string(R"({"Sound": )") + (sound ? "true" : "false") +
                          R"(, "Music": )" + (music ? "true" : "false") + R"(, "Language": "En"})");
        return Main::Instance().Audio();
    }
    // What the players did since the last call.
    Texts Heard() {
        Texts texts = headless.AudioRecorder().CallTexts(mark_);
        // The mark becomes the total number of calls so far, so with 1 call already read and 2 new
        // ones, the next read begins at index 3.
        mark_ = headless.AudioRecorder().Calls().size();
        return texts;
    }
    static Engine::ClipRef Clip(const char* name) { return SoundLibrary::Shared().Get(name); }

private:
    std::size_t mark_ = 0;
};

}  // namespace

TEST_F(Audio, TheStartUpStartsTheLoopingMusicWhenItIsOn) {
    AudioManager& audio = StartWith(true, true);
    EXPECT_EQ(Heard(), (Texts{"Music Start music 1 loop"}));
    EXPECT_TRUE(audio.MusicUnmuted());
    headless.RunFrames(3);
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    // The second read is empty, which shows that running frames doesn't start the looping music
    // again.
    EXPECT_EQ(Heard(), Texts{});
}

TEST_F(Audio, TheStartUpLeavesTheMusicSilentWhenItIsOff) {
    AudioManager& audio = StartWith(true, false);
    headless.RunFrames(3);
    EXPECT_EQ(Heard(), Texts{});
    EXPECT_FALSE(audio.MusicUnmuted());
    EXPECT_FALSE(audio.musicSource->IsPlaying());
    EXPECT_FALSE(Main::Instance().Data().Settings().Music());

    // Music that was off from the start has nothing to resume, so switching it on gives a Start
    // line, where a paused track gives Resume.
    audio.SetMusicUnmuted(true);
    EXPECT_EQ(Heard(), (Texts{"Music Start music 1 loop"}));
    EXPECT_TRUE(Main::Instance().Data().Settings().Music());
}

TEST_F(Audio, TheMusicSwitchPausesAndResumesAndGoesIntoTheSettings) {
    AudioManager& audio = StartWith(true, true);
    // Taken before the switch is touched, to compare with the file's content at the end.
    const auto settingsFile = Engine::Files::ReadAll(SaveFile("SET"));
    Heard();
    const auto& settings = Main::Instance().Data().Settings();

    audio.SetMusicUnmuted(false);
    EXPECT_EQ(Heard(), (Texts{"Music Pause music 1 loop"}));
    EXPECT_FALSE(settings.Music());
    headless.RunFrames(2);

    audio.SetMusicUnmuted(true);
    EXPECT_EQ(Heard(), (Texts{"Music Resume music 1 loop"}));
    EXPECT_TRUE(settings.Music());
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    // Only the next settings save writes the file.
    EXPECT_EQ(Engine::Files::ReadAll(SaveFile("SET")), settingsFile);
}

TEST_F(Audio, TheSoundSwitchSilencesEffectsUntilItIsOnAgain) {
    AudioManager& audio = StartWith(true, true);
    const auto& settings = Main::Instance().Data().Settings();
    Heard();

    // The cases run in order on one manager, so the third also shows that the two effects asked
    // for while sound was off are not played late.
    const struct {
        bool soundOn;
        Texts heard;
    } cases[] = {
        {true, {"Sound Start click 1 once", "Sound Start tile_rotate 0.5 once"}},
        {false, {}},
        {true, {"Sound Start click 1 once", "Sound Start tile_rotate 0.5 once"}},  // nothing held back
    };
    for (const auto& c : cases) {
        audio.SetSoundUnmuted(c.soundOn);
        EXPECT_EQ(audio.SoundUnmuted(), c.soundOn);
        EXPECT_EQ(settings.Sound(), c.soundOn);
        audio.PlayClick();
        audio.PlaySound(Clip(SoundLibrary::TILE_ROTATE), 0.5f);
        EXPECT_EQ(Heard(), c.heard) << "sound " << (c.soundOn ? "on" : "off");
        headless.RunFrames(1);
    }
    // The music is not an effect: the sound switch leaves it alone.
    EXPECT_TRUE(audio.musicSource->IsPlaying());
}

TEST_F(Audio, EffectsOverlap) {
    AudioManager& audio = StartWith(true, true);
    audio.PlayClick();
    audio.PlayClick();
    audio.PlaySound(Clip(SoundLibrary::START_HORN), 1);
    // No frame runs between the three calls, so none of the effects has had time to end.
    EXPECT_EQ(audio.soundSource->OneShotsPlaying(), 3u);
}

TEST_F(Audio, StoredSoundOffSilencesEffectsFromTheStart) {
    AudioManager& audio = StartWith(false, true);
    EXPECT_FALSE(audio.SoundUnmuted());
    EXPECT_FALSE(Main::Instance().Data().Settings().Sound());
    Heard();
    audio.PlayClick();
    EXPECT_EQ(Heard(), Texts{});
}

TEST_F(Audio, TheRootLendsItsAudioManagerAsTheSoundPlayerForItsLifetime) {
    // This has to come before Main::Instance(), which creates the root and with it the service.
    EXPECT_EQ(runtime.Services().Find<ISoundPlayer>(), nullptr) << "no root, no sound player";
    Main::Instance();
    ISoundPlayer* found = runtime.Services().Find<ISoundPlayer>();
    EXPECT_EQ(found, &Main::Instance().Audio());
    Heard();
    found->PlaySound(Clip(SoundLibrary::TILE_PATH_CHANGE), 1);
    Main::Instance().Audio().SetSoundUnmuted(false);
    found->PlaySound(Clip(SoundLibrary::TILE_PATH_CHANGE), 1);
    // Two plays were asked for but one is heard, so the sound switch also governs calls made
    // through the interface.
    EXPECT_EQ(Heard(), (Texts{"Sound Start tile_path_change 1 once"}));
}
