#include "Scenes/MainMenuScene.h"

namespace Orvik::Scenes {

void MainMenuScene::Build(Engine::Scene& /*scene*/) {}

}  // namespace Orvik::Scenes
