/*
 * Passes stored settings to a pair of toggles and the toggles' new values to the audio manager,
 * keeping no state of its own.
 */
#include "Menus/AudioSwitches.h"

#include "Global/AudioManager.h"
#include "Global/SettingsData.h"
#include "Menus/AudioChecker.h"

namespace Orvik::Menus {

void AudioSwitches::ShowSettings(const Global::SettingsData& settings, AudioChecker& music, AudioChecker& sound) {
    // SetValue and UpdateState raise no event, so showing the settings does not come back as a
    // flip.
    music.SetValue(settings.Music());
    music.UpdateState();
    sound.SetValue(settings.Sound());
    sound.UpdateState();
}

void AudioSwitches::ChangeMusic(Global::AudioManager& audio, bool value) {
    audio.PlayClick();
    audio.SetMusicUnmuted(value);
}

void AudioSwitches::ChangeSound(Global::AudioManager& audio, bool value) {
    audio.PlayClick();
    audio.SetSoundUnmuted(value);
    audio.PlayClick();
}

}  // namespace Orvik::Menus
