#pragma once
// The player's progress record: the data format's version (the number of
// migrations it has passed) and the per-level results. Kept in the hashed
// binary form so that edited progress files are refused. Stored as
// { "Version": …, "Levels": { … } or null }.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Global/LevelsData.h"

namespace Orvik::Global {

class GeneralData {
public:
    static constexpr const char* TYPE_NAME = "Orvik::Global::GeneralData";

    std::int32_t Version() const { return version_; }
    void SetVersion(std::int32_t version) { version_ = version; }

    // Null when the record holds no level results at all. The object stays at
    // its address for the record's life unless SetLevels replaces it.
    LevelsData* Levels() { return levels_ ? &*levels_ : nullptr; }
    const LevelsData* Levels() const { return levels_ ? &*levels_ : nullptr; }
    void SetLevels(std::optional<LevelsData> levels) { levels_ = std::move(levels); }

    // What the storage log line shows for a loaded record.
    std::string ToString() const { return TYPE_NAME; }

    bool operator==(const GeneralData&) const = default;

private:
    std::int32_t version_ = 0;
    std::optional<LevelsData> levels_;
};

void to_json(nlohmann::ordered_json& json, const GeneralData& data);
void from_json(const nlohmann::ordered_json& json, GeneralData& data);

}  // namespace Orvik::Global
