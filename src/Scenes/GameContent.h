#pragma once

#include "Scenes/LoaderScene.h"

namespace Orvik::Scenes {

// The one place that makes the game's scene data known to a runtime: the
// templates and scenes by name, and the localization service's first
// language. Programs and tests call Register() once, right after creating
// the runtime and before the first frame. New templates and scenes are
// registered here.
class GameContent {
public:
    // The scene the application opens with: the loader, which then brings
    // up the default scene.
    static constexpr const char* FIRST_SCENE = LoaderScene::NAME;

    static void Register();
    // Loads FIRST_SCENE (at the end of the next frame).
    static void LoadFirstScene();
};

}  // namespace Orvik::Scenes
