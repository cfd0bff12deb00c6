#pragma once

#include <map>
#include <string>

#include "Global/SceneName.h"

namespace Orvik::Global {

// Which engine scene plays each role: SceneName to the scene's registered
// name. Filled by the root's template; every SceneName needs an entry.
class SceneDictionary {
public:
    void Set(SceneName sceneName, std::string scene) { scenes_[sceneName] = std::move(scene); }
    bool Contains(SceneName sceneName) const { return scenes_.count(sceneName) != 0; }
    // The scene for `sceneName`. Throws std::out_of_range naming the value
    // when the dictionary has no entry for it.
    const std::string& At(SceneName sceneName) const;

private:
    std::map<SceneName, std::string> scenes_;
};

}  // namespace Orvik::Global
