#include "Scenes/GameContent.h"

#include "Global/AudioManager.h"
#include "Global/Main.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/LevelScene.h"
#include "Scenes/LoaderScene.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/MainTemplate.h"
#include "Scenes/TutorPanelTemplates.h"
#include "Scenes/UiKit.h"
#include "Scenes/VoyageTemplates.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Templates.h"

namespace Orvik::Scenes {

void GameContent::Register() {
    // The game's set-up of the runtime it registers into.
    Engine::ServiceContext& services = Engine::Runtime::Current().Services();
    // Before anything can take the localization service or the sound
    // player, so that even a text created ahead of the root starts in the
    // player's language.
    Global::Main::InstallSources(services);
    // Every button press of the menus clicks through the root's audio manager.
    UiKit::SetClickSound(services, [&services] { Global::Main::Of(services).Audio().PlayClick(); });

    // Every template and scene, each under a name of its own: the order does
    // not matter, a name taken twice throws, and no builder registers more.
    constexpr const char* REGISTRANT = "Scenes::GameContent";
    Engine::Templates::Register(Global::Main::TEMPLATE_NAME, MainTemplate::Build, REGISTRANT);
    BoardTemplates::Register();
    VoyageTemplates::Register();
    TutorPanelTemplates::Register();

    Engine::Scenes::Register(LoaderScene::NAME, LoaderScene::Build, REGISTRANT);
    Engine::Scenes::Register(MainMenuScene::NAME, MainMenuScene::Build, REGISTRANT);
    Engine::Scenes::Register(LevelScene::NAME, LevelScene::Build, REGISTRANT);
}

void GameContent::LoadFirstScene() { Engine::Scenes::Load(FIRST_SCENE); }

}  // namespace Orvik::Scenes
