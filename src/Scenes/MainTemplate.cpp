#include "Scenes/MainTemplate.h"

#include "Global/Main.h"
#include "Global/SceneName.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"

namespace Orvik::Scenes {

void MainTemplate::Build(Engine::Entity& root) {
    auto& main = root.Add<Global::Main>();
    main.ignoreEvents = false;
    Global::SceneTransfer& transfer = main.sceneTransfer;
    transfer.scenes.Set(Global::SceneName::MainMenu, MainMenuScene::NAME);
    transfer.scenes.Set(Global::SceneName::Game, LevelScene::NAME);
    transfer.defaultScene = Global::SceneName::MainMenu;
    transfer.loaderScene = LoaderScene::NAME;
}

}  // namespace Orvik::Scenes
