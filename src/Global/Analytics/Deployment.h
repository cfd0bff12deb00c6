#pragma once

#include <string>

namespace Orvik::Global::Analytics {

// The analytics settings a deployment supplies beside the game, never the
// code: service keys and upload endpoints. Each comes from an environment
// variable or, without it, from a key of "analytics.json" in the data folder.
class Deployment {
public:
    static constexpr const char* SETTINGS_FILE = "analytics.json";

    // The environment variable `env` when set and not empty, else the text
    // under `key` in the settings file, else empty. Never logs a value: a
    // broken settings file is read as having no settings.
    static std::string Setting(const char* env, const char* key);
};

}  // namespace Orvik::Global::Analytics
