#pragma once
// Scene switching: every change goes through the small loader scene, which
// then loads the requested scene in the background (SceneLoader). The root
// keeps one SceneTransfer for the run, filled by its template.

#include <optional>
#include <string>

#include "Global/SceneDictionary.h"
#include "Global/SceneName.h"

namespace Orvik::Global {

class SceneTransfer {
public:
    // Template data.
    SceneDictionary scenes;
    // What the loader brings up while nothing was requested yet, as when the
    // loader scene is the first scene of the application.
    SceneName defaultScene = SceneName::MainMenu;
    std::string loaderScene;

    // The scene the loader scene is to load: the last request, or the
    // default scene before the first one. A request stays set after its
    // scene is up until the next request replaces it.
    const std::string& SceneForLoad() const;
    void SetSceneForLoad(std::string scene) { sceneForLoad = std::move(scene); }

    // Requests `sceneName` and switches to the loader scene at the end of the
    // frame. A SceneName without an entry in `scenes` throws
    // std::out_of_range and changes nothing.
    void LoadScene(SceneName sceneName);

private:
    std::optional<std::string> sceneForLoad;
};

}  // namespace Orvik::Global
