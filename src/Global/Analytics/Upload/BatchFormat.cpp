/*
 * Gives the wire formats a shared way to write JSON text, and collects the ids by which an
 * acknowledged batch is removed from its outbox.
 */
#include "Global/Analytics/Upload/BatchFormat.h"

namespace Orvik::Global::Analytics::Upload {

std::vector<std::string> Batch::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const auto& record : records) {
        // A record without a string id is skipped, so the list can be shorter than the batch.
        const auto id = record.find("id");
        if (id != record.end() && id->is_string()) ids.push_back(id->get<std::string>());
    }
    return ids;
}

std::string BatchFormat::Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Orvik::Global::Analytics::Upload
