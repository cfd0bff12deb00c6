#pragma once

#include "engine/Entity.h"

namespace Orvik::Scenes {

// The template "Main": the application root with its scene table and,
// inside the same tree, the audio manager and its players, so that all of
// it survives scene changes together.
class MainTemplate {
public:
    static void Build(Engine::Entity& root);
};

}  // namespace Orvik::Scenes
