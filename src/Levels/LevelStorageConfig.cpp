/*
 * Builds the level catalogue from JSON. LoadConfig and FromJson both end in Read, which turns the
 * items of "locations" into LevelLocation records in file order; an error in one item passes to
 * the caller, so no partial catalogue comes out.
 */
#include "Levels/LevelStorageConfig.h"

namespace Orvik::Levels {

LevelStorageConfig::LevelStorageConfig(std::vector<LevelLocation> locations) : locations(std::move(locations)) {}

LevelStorageConfig LevelStorageConfig::LoadConfig() {
    return LoadAsset<LevelStorageConfig>(FILE_PATH, &LevelStorageConfig::Read);
}

LevelStorageConfig LevelStorageConfig::FromJson(const Json& json, std::string source) {
    return Read(JsonReader(json, std::move(source)));
}

LevelStorageConfig LevelStorageConfig::Read(const JsonReader& json) {
    std::vector<LevelLocation> locations;
    for (const auto& item : json.Key("locations").Items()) locations.push_back(LevelLocation::Read(item));
    return LevelStorageConfig(std::move(locations));
}

}  // namespace Orvik::Levels
