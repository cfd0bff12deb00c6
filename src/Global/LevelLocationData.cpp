/*
 * Appends results to one location's list and converts that list to and from JSON.
 */
#include "Global/LevelLocationData.h"

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"

namespace Orvik::Global {

void LevelLocationData::AddLevel() {
    // Absent and empty lists compare as different, so the list comes into being only together with
    // its first entry.
    if (!levels_) levels_.emplace();
    levels_->emplace_back();
}

void to_json(nlohmann::ordered_json& json, const LevelLocationData& data) {
    json = nlohmann::ordered_json::object();
    RecordJson::WriteList<LevelData>(json, "levels", data.Levels());
}

void from_json(const nlohmann::ordered_json& json, LevelLocationData& data) {
    RecordJson::RequireObject(json, "LevelLocationData");
    RecordJson::ReadList(json, "levels", data.levels_);
}

}  // namespace Orvik::Global
