#pragma once

#include "engine/Scene.h"

namespace Orvik::Scenes {

// The small scene every scene change passes through: it holds the
// SceneLoader, which brings up the requested scene (or the default one), and
// the SpriteWarmUp, which paints the game's sprites while nobody looks.
class LoaderScene {
public:
    static constexpr const char* NAME = "Loader";

    static void Build(Engine::Scene& scene);
};

}  // namespace Orvik::Scenes
