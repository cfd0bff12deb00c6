#pragma once
// The level catalogue (assets/Configs/LevelsStorage.json): locations in order,
// each with its levels in play order. Location n and level m within it are a
// level's coordinates.

#include <string>
#include <string_view>
#include <vector>

#include "Levels/JsonReader.h"
#include "Levels/LevelLocation.h"

namespace Orvik::Levels {

class LevelStorageConfig {
public:
    static constexpr std::string_view FILE_PATH = "Configs/LevelsStorage";

    explicit LevelStorageConfig(std::vector<LevelLocation> locations);

    const std::vector<LevelLocation>& Locations() const { return locations; }

    // Reads the catalogue anew on every call (nothing is cached). A missing
    // asset throws std::runtime_error; reading errors as JsonReader's.
    static LevelStorageConfig LoadConfig();
    static LevelStorageConfig FromJson(const Json& json, std::string source = {});
    // { "locations": [ LevelLocation, ... ] }
    static LevelStorageConfig Read(const JsonReader& json);

private:
    std::vector<LevelLocation> locations;
};

}  // namespace Orvik::Levels
