#include "Global/LevelLocationData.h"

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"

namespace Orvik::Global {

void LevelLocationData::AddLevel() {
    if (!levels_) levels_.emplace();
    levels_->emplace_back();
}

void to_json(nlohmann::ordered_json& json, const LevelLocationData& data) {
    json = nlohmann::ordered_json::object();
    auto levels = data.Levels();
    if (!levels.Exists()) {
        json["levels"] = nullptr;
        return;
    }
    auto& list = json["levels"] = nlohmann::ordered_json::array();
    for (const LevelData& level : levels) list.push_back(level);
}

void from_json(const nlohmann::ordered_json& json, LevelLocationData& data) {
    RecordJson::RequireObject(json, "LevelLocationData");
    auto it = json.find("levels");
    if (it == json.end()) return;
    if (it->is_null()) {
        data.levels_.reset();
        return;
    }
    if (!it->is_array()) throw std::invalid_argument("member 'levels' is not a list");
    std::deque<LevelData> levels;
    for (const auto& entry : *it) levels.push_back(entry.get<LevelData>());
    data.levels_ = std::move(levels);
}

}  // namespace Orvik::Global
