#include "Scenes/LoaderScene.h"

#include "Global/SceneLoader.h"
#include "engine/Entity.h"

namespace Orvik::Scenes {

void LoaderScene::Build(Engine::Scene& scene) { scene.CreateEntity("SceneLoader").Add<Global::SceneLoader>(); }

}  // namespace Orvik::Scenes
