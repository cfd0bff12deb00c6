/*
 * Looks up the scene for a role; the returned reference points into the map, so a later Set shows
 * through it.
 */
#include "Global/SceneDictionary.h"

#include <stdexcept>

namespace Orvik::Global {

const std::string& SceneDictionary::At(SceneName sceneName) const {
    auto it = scenes_.find(sceneName);
    if (it == scenes_.end())
        throw std::out_of_range("[SceneTransfer] No scene is set for SceneName " + SceneNameText(sceneName));
    return it->second;
}

}  // namespace Orvik::Global
