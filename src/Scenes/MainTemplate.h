#pragma once

#include "engine/Entity.h"

namespace Orvik::Scenes {

// The template "Main": the application root with its scene table and,
// inside the same tree, the audio manager and its players, so that all of
// it survives scene changes together. It also holds the notice that
// progress cannot be saved, over every scene.
class MainTemplate {
public:
    // The notice's panel, for scripts and tests; its canvas draws over every
    // scene's.
    static constexpr const char* SAVE_NOTICE_NAME = "SaveNotice";
    static constexpr int NOTICE_CANVAS_ORDER = 1000;

    static void Build(Engine::Entity& root);
};

}  // namespace Orvik::Scenes
