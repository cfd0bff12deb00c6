#pragma once
// Reading the members of a stored player record. A member the document lacks
// keeps the value of a fresh record, so a file written before that member
// existed still loads and the migrations can upgrade it; members the record
// does not know are ignored; a member of the wrong type makes the whole file
// unreadable, and the caller falls back to defaults.

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Orvik::Global {

class RecordJson {
public:
    // Throws when the document is not a JSON object.
    static void RequireObject(const nlohmann::ordered_json& json, std::string_view record);

    // True when the member is there (and was read into `out`).
    template <typename T>
    static bool Read(const nlohmann::ordered_json& json, const char* name, T& out) {
        auto it = json.find(name);
        if (it == json.end()) return false;
        it->get_to(out);
        return true;
    }

    // Integers must be whole numbers within 32 bits, never silently cut down.
    static bool Read(const nlohmann::ordered_json& json, const char* name, std::int32_t& out);
};

}  // namespace Orvik::Global
