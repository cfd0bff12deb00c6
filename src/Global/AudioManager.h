#pragma once
// The game's one player of sound effects and music, on the application root.
// Every sound of the game goes through it, so that the player's sound switch
// silences all of them at once, and the music switch pauses and resumes the
// background music. The switches write into the in-memory settings at once;
// the settings file follows with the next settings save.

#include "Global/ISoundPlayer.h"
#include "engine/Clip.h"
#include "engine/Component.h"

namespace Engine {
class AudioPlayer;
}

namespace Orvik::Global {

class SettingsData;

class AudioManager : public Engine::Component, public ISoundPlayer {
public:
    // Template data: the two players (on the root's own tree) and two clips.
    Engine::AudioPlayer* soundSource = nullptr;
    Engine::AudioPlayer* musicSource = nullptr;
    Engine::ClipRef musicClip;
    Engine::ClipRef clickClip;

    // Keeps `data` in step with the switches from now on, puts the music on
    // its player and applies the stored switches: the music starts when it
    // is on and stays paused when it is off. `data` must outlive the manager
    // (it is the root's loaded settings).
    void Init(SettingsData& data);

    bool SoundUnmuted() const { return soundUnmuted; }
    void SetSoundUnmuted(bool unmuted);
    bool MusicUnmuted() const { return musicUnmuted; }
    // Plays the music when on, pauses it when off.
    void SetMusicUnmuted(bool unmuted);

    // Plays `sound` once at `volume`, over anything already playing, while
    // sound effects are on; otherwise nothing.
    void PlaySound(const Engine::ClipRef& sound, float volume) override;
    void PlayClick();
    void PlayMusic();
    // A pause, not a stop: the music goes on from there when played again.
    void StopMusic();

private:
    SettingsData* settingsData = nullptr;
    bool soundUnmuted = true;
    bool musicUnmuted = true;
};

}  // namespace Orvik::Global
