#pragma once

namespace Orvik::Global {
class AudioManager;
class SettingsData;
}  // namespace Orvik::Global

namespace Orvik::Menus {

class AudioChecker;

// What the music and sound switches do, wherever a window shows the pair
// (the settings window, the level's pause window): they show the stored
// settings, and a flip clicks and switches the audio at once. Saving the
// settings is left to the window's own way out. The window hands over the
// application root's settings and audio manager.
class AudioSwitches {
public:
    // Both switches take the stored settings, the ticks shown without a tap.
    static void ShowSettings(const Global::SettingsData& settings, AudioChecker& music, AudioChecker& sound);
    // Click, then the music switch.
    static void ChangeMusic(Global::AudioManager& audio, bool value);
    // Click, the sound switch, click: clicks are silent while sound is off,
    // so exactly one of the two is heard (the first when sound goes off, the
    // second when it comes on).
    static void ChangeSound(Global::AudioManager& audio, bool value);
};

}  // namespace Orvik::Menus
