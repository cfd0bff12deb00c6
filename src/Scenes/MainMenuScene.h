#pragma once

#include "engine/Scene.h"

namespace Orvik::Scenes {

// The main-menu scene, laid out for a portrait phone (1080 x 1920 reference
// pixels, scaled to fit any screen): the title, the level map by location,
// the play, settings and credits buttons, the version and the studio logo,
// and the settings, credits and developer windows on the menu stack.
//
// Entities that tests and scripts press by name: "Play", "SettingsButton",
// "CreditsButton", "StudioLogo" in "MenuCanvas/Menus/MainMenu"; in each
// window ("MenuCanvas/Menus/<Settings|Credits|Develop>/Window/Content")
// "Back", and "MusicRow/Music", "SoundRow/Sound", "LanguageRow/Language",
// "ClearData", "OpenAllLevels", and the question "ClearQuestion" with its
// "ClearYes" and "ClearNo"; the level buttons "Level <location>-<level>"
// (numbers from 1) under "MenuCanvas/Menus/MainMenu/LevelMap/Content".
class MainMenuScene {
public:
    static constexpr const char* NAME = "MainMenu";

    // Where the windows wait while closed: below the screen, however tall it is.
    static constexpr float WINDOW_OFFSET_Y = -4000.0f;

    static void Build(Engine::Scene& scene);
};

}  // namespace Orvik::Scenes
