#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Orvik::Global {

// The loader scene's one component. When its scene comes up it loads the
// scene the root's SceneTransfer asks for in the background, checks once a
// frame whether it is ready and then lets it replace the loader scene.
class SceneLoader : public Engine::Component {
protected:
    void OnCreate() override;

private:
    static Engine::Routine LoadAsync(std::string scene);
};

}  // namespace Orvik::Global
