#pragma once
// Reading the members of a stored player record. A member the document lacks
// keeps the value of a fresh record, so a file written before that member
// existed still loads and the migrations can upgrade it; members the record
// does not know are ignored; a member of the wrong type makes the whole file
// unreadable, and the caller falls back to defaults.

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Global/ReadOnlyList.h"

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

    // A list that may be absent: stored as JSON null when it is, else as an
    // array of its records in order.
    template <typename T>
    static void WriteList(nlohmann::ordered_json& json, const char* name, ReadOnlyList<const T> list) {
        if (!list.Exists()) {
            json[name] = nullptr;
            return;
        }
        auto& items = json[name] = nlohmann::ordered_json::array();
        for (const T& item : list) items.push_back(item);
    }

    // Reads such a list: a null member makes it absent, a missing one leaves
    // it as it is, anything but an array makes the file unreadable.
    template <typename T>
    static void ReadList(const nlohmann::ordered_json& json, const char* name, std::optional<std::deque<T>>& list) {
        auto it = json.find(name);
        if (it == json.end()) return;
        if (it->is_null()) {
            list.reset();
            return;
        }
        if (!it->is_array()) throw std::invalid_argument(std::string("member '") + name + "' is not a list");
        std::deque<T> items;
        for (const auto& entry : *it) items.push_back(entry.template get<T>());
        list = std::move(items);
    }
};

}  // namespace Orvik::Global
