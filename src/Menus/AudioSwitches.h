#pragma once

namespace Orvik::Menus {

class AudioChecker;

// What the music and sound switches do, wherever a window shows the pair
// (the settings window, the level's pause window): they show the stored
// settings, and a flip clicks and switches the audio at once. Saving the
// settings is left to the window's own way out.
class AudioSwitches {
public:
    // Both switches take the stored settings, the ticks shown without a tap.
    static void ShowSettings(AudioChecker& music, AudioChecker& sound);
    // Click, then the music switch.
    static void ChangeMusic(bool value);
    // Click, the sound switch, click: clicks are silent while sound is off,
    // so exactly one of the two is heard (the first when sound goes off, the
    // second when it comes on).
    static void ChangeSound(bool value);
};

}  // namespace Orvik::Menus
