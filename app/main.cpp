// orvik: the game. Until the window backend exists it runs headless: it
// starts the application root through the loader scene, waits for the main
// menu scene to come up and says that there is nothing to play yet.
#include <cstdio>

#include "Scenes/GameContent.h"
#include "Scenes/MainMenuScene.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

int main() {
    // Ten seconds of headless frames: far more than the loader needs.
    constexpr int MAX_START_FRAMES = 600;

    Engine::Runtime runtime;
    Engine::Headless::HeadlessPlatform headless(runtime);
    Orvik::Scenes::GameContent::Register();
    Orvik::Scenes::GameContent::LoadFirstScene();

    const bool menuUp = headless.RunUntil(
        [] { return Engine::Scenes::ActiveName() == Orvik::Scenes::MainMenuScene::NAME; }, MAX_START_FRAMES);
    if (!menuUp) {
        std::fputs("Orvik: the game could not start; the log above says why.\n", stderr);
        return 1;
    }
    std::puts("Orvik: the game starts, but there is nothing to play yet (the window comes later).");
    return 0;
}
