/*
 * Appends locations to the player's results and converts the list of them to and from JSON.
 */
#include "Global/LevelsData.h"

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"

namespace Orvik::Global {

void LevelsData::AddLocation() {
    if (!locations_) locations_.emplace();
    // With two locations present, the new one gets index 2 and its level 0 becomes the last open
    // level.
    locations_->emplace_back().AddLevel();
}

void to_json(nlohmann::ordered_json& json, const LevelsData& data) {
    json = nlohmann::ordered_json::object();
    RecordJson::WriteList<LevelLocationData>(json, "locations", data.Locations());
}

void from_json(const nlohmann::ordered_json& json, LevelsData& data) {
    RecordJson::RequireObject(json, "LevelsData");
    RecordJson::ReadList(json, "locations", data.locations_);
}

}  // namespace Orvik::Global
