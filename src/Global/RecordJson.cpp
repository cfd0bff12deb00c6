/*
 * Guards the reading of stored records by refusing, with an exception, a document or integer of
 * the wrong shape.
 */
#include "Global/RecordJson.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Orvik::Global {

void RecordJson::RequireObject(const nlohmann::ordered_json& json, std::string_view record) {
    if (!json.is_object())
        throw std::invalid_argument(std::string(record) + " must be a JSON object, not " + json.type_name());
}

bool RecordJson::Read(const nlohmann::ordered_json& json, const char* name, std::int32_t& out) {
    auto it = json.find(name);
    if (it == json.end()) return false;
    bool fits = false;
    // The parser stores non-negative numbers as unsigned, so this test comes first: 2147483648 is
    // compared unsigned and refused, while -5 takes the signed branch.
    if (it->is_number_unsigned())
        fits = it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    else if (it->is_number_integer()) {
        auto value = it->get<std::int64_t>();
        fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    }
    // A float such as 3.0 matches neither branch and ends here too, with out still untouched.
    if (!fits) throw std::invalid_argument(std::string("member '") + name + "' is not a 32-bit integer");
    out = it->get<std::int32_t>();
    return true;
}

}  // namespace Orvik::Global
