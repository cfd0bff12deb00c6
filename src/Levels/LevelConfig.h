#pragma once
// A level asset (assets/Levels/<name>.json).

#include <string>
#include <string_view>

#include "Levels/JsonReader.h"
#include "Levels/LevelData.h"

namespace Orvik::Levels {

struct LevelConfig {
    LevelData data;

    // Loads the level at a resource path ("Levels/1-01"). A missing asset throws
    // std::runtime_error, a missing key std::out_of_range, a wrong value
    // std::invalid_argument; each message names the asset.
    static LevelConfig Load(std::string_view resourcePath);
    // From parsed JSON; `source` names it in error messages (a path, a file name).
    static LevelConfig FromJson(const Json& json, std::string source = {});
    // { "data": LevelData }
    static LevelConfig Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
