/*
 * Fetches the requested scene's name once, at creation, and hands it to a routine that polls the
 * load.
 */
#include "Global/SceneLoader.h"

#include "Global/Main.h"
#include "engine/Scene.h"

namespace Orvik::Global {

void SceneLoader::OnCreate() { StartRoutine(LoadAsync(Main::Of(Services()).Transfer().SceneForLoad())); }

// Taken by value, so the suspended coroutine keeps its own copy.
Engine::Routine SceneLoader::LoadAsync(std::string scene) {
    Engine::SceneLoading loading = Engine::Scenes::LoadInBackground(scene);
    while (!loading.IsDone()) co_await Engine::NextFrame();
    loading.AllowActivation();
}

}  // namespace Orvik::Global
