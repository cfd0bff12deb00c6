/*
 * Copies the stored music and sound flags into a pair of toggles and passes flips on to the audio
 * manager, holding no state of its own.
 */
#include "Menus/AudioSwitches.h"

#include "Global/AudioManager.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Menus/AudioChecker.h"

namespace Orvik::Menus {

void AudioSwitches::ShowSettings(AudioChecker& music, AudioChecker& sound) {
    const Global::SettingsData& settings = Global::Main::Instance().Data().Settings();
    // Neither SetValue nor UpdateState raises OnValueChnaged, so showing the settings does not
    // click or switch the audio.
    music.SetValue(settings.Music());
    music.UpdateState();
    sound.SetValue(settings.Sound());
    sound.UpdateState();
}

void AudioSwitches::ChangeMusic(bool value) {
    Global::AudioManager& audio = Global::Main::Instance().Audio();
    audio.PlayClick();
    audio.SetMusicUnmuted(value);
}

void AudioSwitches::ChangeSound(bool value) {
    Global::AudioManager& audio = Global::Main::Instance().Audio();
    audio.PlayClick();
    audio.SetSoundUnmuted(value);
    audio.PlayClick();
}

}  // namespace Orvik::Menus
