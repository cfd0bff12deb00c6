#pragma once
// The player's results in one location: one entry per opened level, in
// catalogue order. Stored as { "levels": [ … ] } or { "levels": null }.

#include <deque>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "Global/LevelData.h"
#include "Global/ReadOnlyList.h"

namespace Orvik::Global {

class LevelLocationData {
public:
    // Absent until the first level is added. Entries keep their address while
    // levels are appended, so a result held by the level scene stays valid.
    ReadOnlyList<const LevelData> Levels() const { return levels_ ? ReadOnlyList<const LevelData>(&*levels_) : ReadOnlyList<const LevelData>(); }
    ReadOnlyList<LevelData> Levels() { return levels_ ? ReadOnlyList<LevelData>(&*levels_) : ReadOnlyList<LevelData>(); }

    // Opens the next level: appends a result with no stars and no best.
    void AddLevel();

    bool operator==(const LevelLocationData&) const = default;

private:
    friend void from_json(const nlohmann::ordered_json& json, LevelLocationData& data);

    std::optional<std::deque<LevelData>> levels_;
};

void to_json(nlohmann::ordered_json& json, const LevelLocationData& data);
void from_json(const nlohmann::ordered_json& json, LevelLocationData& data);

}  // namespace Orvik::Global
