/*
 * Reads the required levels in authored order, then the name; one bad entry throws and loses the
 * whole location, but the level files themselves are not opened here.
 */
#include "Levels/LevelLocation.h"

#include "Levels/JsonReader.h"

namespace Orvik::Levels {

LevelLocation::LevelLocation(std::string name, std::vector<LevelInfo> levels)
    : name(std::move(name)), levels(std::move(levels)) {}

LevelLocation LevelLocation::Read(const JsonReader& json) {
    std::vector<LevelInfo> levels;
    for (const auto& item : json.Key("levels").Items()) levels.push_back(LevelInfo::Read(item));
    return LevelLocation(json.Key("name").String(), std::move(levels));
}

}  // namespace Orvik::Levels
