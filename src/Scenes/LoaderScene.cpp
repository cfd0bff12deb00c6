/*
 * Builds the scene from two separate entities with one component each, passing neither a reference
 * to the other.
 */
#include "Scenes/LoaderScene.h"

#include "Global/SceneLoader.h"
#include "Scenes/SpriteWarmUp.h"
#include "engine/Entity.h"

namespace Orvik::Scenes {

void LoaderScene::Build(Engine::Scene& scene) {
    scene.CreateEntity("SceneLoader").Add<Global::SceneLoader>();
    scene.CreateEntity("SpriteWarmUp").Add<SpriteWarmUp>();
}

}  // namespace Orvik::Scenes
