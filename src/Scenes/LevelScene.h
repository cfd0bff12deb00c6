#pragma once

#include "engine/Scene.h"

namespace Orvik::Scenes {

// The level scene: board, ship, counters and the in-level menus for the
// selected level. It builds nothing yet; its parts are added here as they
// are written, in the creation order they depend on.
class LevelScene {
public:
    static constexpr const char* NAME = "Level";

    static void Build(Engine::Scene& scene);
};

}  // namespace Orvik::Scenes
