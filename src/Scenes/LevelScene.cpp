#include "Scenes/LevelScene.h"

namespace Orvik::Scenes {

void LevelScene::Build(Engine::Scene& /*scene*/) {}

}  // namespace Orvik::Scenes
