#include "Scenes/GameContent.h"

#include "Game/GameBehaviour.h"
#include "Global/AudioManager.h"
#include "Global/Main.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/MainTemplate.h"
#include "Scenes/UiKit.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace Orvik::Scenes {

void GameContent::Register() {
    // Before anything can take the localization service or the sound
    // player, so that even a text created ahead of the root starts in the
    // player's language.
    Global::Main::InstallSources();
    // Banners learn from the level driver's board whether power matters.
    Game::GameBehaviour::InstallBoardSource();
    // Every button press of the menus clicks through the root's audio manager.
    UiKit::SetClickSound([] { Global::Main::Instance().Audio().PlayClick(); });

    Engine::Templates::Register(Global::Main::TEMPLATE_NAME, MainTemplate::Build);

    Engine::Scenes::Register(LoaderScene::NAME, LoaderScene::Build);
    Engine::Scenes::Register(MainMenuScene::NAME, MainMenuScene::Build);
    Engine::Scenes::Register(LevelScene::NAME, LevelScene::Build);
}

void GameContent::LoadFirstScene() { Engine::Scenes::Load(FIRST_SCENE); }

}  // namespace Orvik::Scenes
