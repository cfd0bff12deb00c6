#pragma once
// The player's per-level results: one entry per location reached, in
// catalogue order. Entry j of location i belongs to level j of location i of
// the level catalogue; levels are only ever appended, so the opened levels
// form a prefix of the catalogue. Stored as { "locations": [ … ] } or
// { "locations": null }.

#include <deque>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "Global/LevelLocationData.h"
#include "Global/ReadOnlyList.h"

namespace Orvik::Global {

class LevelsData {
public:
    // Absent for a new player until the first location is added. Entries keep
    // their address while locations are appended.
    ReadOnlyList<const LevelLocationData> Locations() const {
        return locations_ ? ReadOnlyList<const LevelLocationData>(&*locations_) : ReadOnlyList<const LevelLocationData>();
    }
    ReadOnlyList<LevelLocationData> Locations() {
        return locations_ ? ReadOnlyList<LevelLocationData>(&*locations_) : ReadOnlyList<LevelLocationData>();
    }

    // Opens the next location with its first level already open.
    void AddLocation();

    bool operator==(const LevelsData&) const = default;

private:
    friend void from_json(const nlohmann::ordered_json& json, LevelsData& data);

    std::optional<std::deque<LevelLocationData>> locations_;
};

void to_json(nlohmann::ordered_json& json, const LevelsData& data);
void from_json(const nlohmann::ordered_json& json, LevelsData& data);

}  // namespace Orvik::Global
