/*
 * Converts one level's result to and from a JSON object with two keys.
 */
#include "Global/LevelData.h"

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
    // Shared by both keys: a setter runs only if its Read returns true, so the number read for
    // Stars is not carried over into Best.
    std::int32_t value = 0;
    if (RecordJson::Read(json, "Stars", value)) data.SetStars(value);
    if (RecordJson::Read(json, "Best", value)) data.SetBest(value);
}

}  // namespace Orvik::Global
