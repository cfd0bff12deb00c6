/*
 * Load and FromJson both end in Read and differ only in where the JSON comes from; a failure
 * throws, so no half-filled config is returned.
 */
#include "Levels/LevelConfig.h"

namespace Orvik::Levels {

LevelConfig LevelConfig::Load(std::string_view resourcePath) {
    return LoadAsset<LevelConfig>(resourcePath, &LevelConfig::Read);
}

LevelConfig LevelConfig::FromJson(const Json& json, std::string source) {
    return Read(JsonReader(json, std::move(source)));
}

LevelConfig LevelConfig::Read(const JsonReader& json) {
    LevelConfig config;
    config.data = LevelData::Read(json.Key("data"));
    return config;
}

}  // namespace Orvik::Levels
