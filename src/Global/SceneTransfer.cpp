#include "Global/SceneTransfer.h"

#include "engine/Scene.h"

namespace Orvik::Global {

const std::string& SceneTransfer::SceneForLoad() const {
    return sceneForLoad ? *sceneForLoad : scenes.At(defaultScene);
}

void SceneTransfer::LoadScene(SceneName sceneName) {
    const std::string& scene = scenes.At(sceneName);
    // Checked before anything changes: an unknown loader scene throws here
    // and leaves the previous request in place.
    Engine::Scenes::Load(loaderScene);
    sceneForLoad = scene;
}

}  // namespace Orvik::Global
