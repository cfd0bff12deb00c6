/*
 * Converts the progress record to and from JSON, leaving the level results to the conversions of
 * LevelsData.
 */
#include "Global/GeneralData.h"

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"

namespace Orvik::Global {

void to_json(nlohmann::ordered_json& json, const GeneralData& data) {
    json = nlohmann::ordered_json::object();
    json["Version"] = data.Version();
    if (const LevelsData* levels = data.Levels()) json["Levels"] = *levels;
    else json["Levels"] = nullptr;
}

void from_json(const nlohmann::ordered_json& json, GeneralData& data) {
    RecordJson::RequireObject(json, "GeneralData");
    std::int32_t version = 0;
    if (RecordJson::Read(json, "Version", version)) data.SetVersion(version);
    auto it = json.find("Levels");
    // A missing key leaves the levels already in `data` alone, while an explicit null on the next
    // line removes them, after which Levels() returns null.
    if (it == json.end()) return;
    if (it->is_null()) data.SetLevels(std::nullopt);
    else data.SetLevels(it->get<LevelsData>());
}

}  // namespace Orvik::Global
