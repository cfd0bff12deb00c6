#include "Global/LevelsData.h"

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"

namespace Orvik::Global {

void LevelsData::AddLocation() {
    if (!locations_) locations_.emplace();
    locations_->emplace_back().AddLevel();
}

void to_json(nlohmann::ordered_json& json, const LevelsData& data) {
    json = nlohmann::ordered_json::object();
    auto locations = data.Locations();
    if (!locations.Exists()) {
        json["locations"] = nullptr;
        return;
    }
    auto& list = json["locations"] = nlohmann::ordered_json::array();
    for (const LevelLocationData& location : locations) list.push_back(location);
}

void from_json(const nlohmann::ordered_json& json, LevelsData& data) {
    RecordJson::RequireObject(json, "LevelsData");
    auto it = json.find("locations");
    if (it == json.end()) return;
    if (it->is_null()) {
        data.locations_.reset();
        return;
    }
    if (!it->is_array()) throw std::invalid_argument("member 'locations' is not a list");
    std::deque<LevelLocationData> locations;
    for (const auto& entry : *it) locations.push_back(entry.get<LevelLocationData>());
    data.locations_ = std::move(locations);
}

}  // namespace Orvik::Global
