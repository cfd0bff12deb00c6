/*
 * Puts the two audio switches into effect: the sound flag is checked when an effect is requested,
 * whereas setting the music switch starts or pauses the player straight away.
 */
#include "Global/AudioManager.h"

#include "Global/SettingsData.h"
#include "engine/AudioPlayer.h"

namespace Orvik::Global {

void AudioManager::Init(SettingsData& data) {
    settingsData = &data;
    // The clip has to be on the player before SetMusicUnmuted below, which may start playback at
    // once.
    musicSource->SetClip(musicClip);
    SetSoundUnmuted(data.Sound());
    SetMusicUnmuted(data.Music());
}

void AudioManager::SetSoundUnmuted(bool unmuted) {
    soundUnmuted = unmuted;
    if (settingsData) settingsData->SetSound(unmuted);
}

void AudioManager::SetMusicUnmuted(bool unmuted) {
    musicUnmuted = unmuted;
    if (settingsData) settingsData->SetMusic(unmuted);
    if (unmuted) PlayMusic();
    else StopMusic();
}

void AudioManager::PlaySound(const Engine::ClipRef& sound, float volume) {
    if (soundUnmuted) soundSource->PlayOnce(sound, volume);
}

void AudioManager::PlayClick() { PlaySound(clickClip, 1.0f); }

void AudioManager::PlayMusic() { musicSource->Play(); }

void AudioManager::StopMusic() { musicSource->Pause(); }

}  // namespace Orvik::Global
