#include "Global/LevelData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"

namespace Orvik::Global {

void to_json(nlohmann::ordered_json& json, const LevelData& data) {
    json = nlohmann::ordered_json::object();
    json["Stars"] = data.Stars();
    json["Best"] = data.Best();
}

void from_json(const nlohmann::ordered_json& json, LevelData& data) {
    RecordJson::RequireObject(json, "LevelData");
    // Only the game writes these, within these bounds; a file that says
    // otherwise would make sums of stars overflow, so it is brought back in.
    std::int32_t value = 0;
    if (RecordJson::Read(json, "Stars", value)) data.SetStars(std::clamp(value, 0, LevelData::MAX_STARS));
    if (RecordJson::Read(json, "Best", value)) data.SetBest(std::max(value, 0));
}

}  // namespace Orvik::Global
