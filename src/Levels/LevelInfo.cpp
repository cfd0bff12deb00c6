/*
 * Builds catalogue entries either by path, with an empty slot that Level() fills on first use, or
 * with a config already in the slot, so that nothing is loaded.
 */
#include "Levels/LevelInfo.h"

#include "Levels/JsonReader.h"

namespace Orvik::Levels {

LevelInfo::LevelInfo(std::string levelPath, bool needStarsToOpen, std::int32_t starsToOpen,
                     std::vector<std::string> tutorPanels)
    : levelPath(std::move(levelPath)),
      needStarsToOpen(needStarsToOpen),
      starsToOpen(starsToOpen),
      tutorPanels(std::move(tutorPanels)),
      level(std::make_shared<std::optional<LevelConfig>>()) {}

LevelInfo::LevelInfo(LevelConfig config, std::string levelPath, bool needStarsToOpen, std::int32_t starsToOpen,
                     std::vector<std::string> tutorPanels)
    : LevelInfo(std::move(levelPath), needStarsToOpen, starsToOpen, std::move(tutorPanels)) {
    *level = std::move(config);
}

// The slot sits behind a shared pointer, so this const method can fill it and a load through one
// copy serves the others. If Load throws, the slot stays empty and the next call tries again.
const LevelConfig& LevelInfo::Level() const {
    if (!level->has_value()) *level = LevelConfig::Load(levelPath);
    return **level;
}

LevelInfo LevelInfo::Read(const JsonReader& json) {
    std::vector<std::string> panels;
    if (auto list = json.OptionalKey("tutorPanels"))
        for (const auto& item : list->Items()) panels.push_back(item.String());
    return LevelInfo(json.Key("level").String(), json.Key("needStarsToOpen").Bool(), json.Key("starsToOpen").Int(),
                     std::move(panels));
}

}  // namespace Orvik::Levels
