#pragma once
// One location of the level catalogue: its levels in play order.

#include <string>
#include <vector>

#include "Levels/LevelInfo.h"

namespace Orvik::Levels {

class JsonReader;

class LevelLocation {
public:
    LevelLocation(std::string name, std::vector<LevelInfo> levels);

    // The location's key ("loc_fjord"), for the level map and the locale table.
    const std::string& Name() const { return name; }
    const std::vector<LevelInfo>& Levels() const { return levels; }

    // { "name": "loc_...", "levels": [ LevelInfo, ... ] }
    static LevelLocation Read(const JsonReader& json);

private:
    std::string name;
    std::vector<LevelInfo> levels;
};

}  // namespace Orvik::Levels
