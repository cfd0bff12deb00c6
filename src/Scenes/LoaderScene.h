#pragma once

#include "engine/Scene.h"

namespace Orvik::Scenes {

// The small scene every scene change passes through: it only holds the
// SceneLoader, which brings up the requested scene (or the default one).
class LoaderScene {
public:
    static constexpr const char* NAME = "Loader";

    static void Build(Engine::Scene& scene);
};

}  // namespace Orvik::Scenes
