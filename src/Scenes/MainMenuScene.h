#pragma once

#include "engine/Scene.h"

namespace Orvik::Scenes {

// The main-menu scene: the level map, settings, credits and the developer
// menu. It builds nothing yet; the menus are added here as they are written.
class MainMenuScene {
public:
    static constexpr const char* NAME = "MainMenu";

    static void Build(Engine::Scene& scene);
};

}  // namespace Orvik::Scenes
