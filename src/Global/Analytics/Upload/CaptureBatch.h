#pragma once

#include <string>

#include "Global/Analytics/Upload/BatchFormat.h"

namespace Orvik::Global::Analytics::Upload {

// Back-end 2's wire format: the open batch capture protocol that self-hosted
// product-analytics servers accept. The project key is a public write-only
// token of the deployment's project, not a secret.
//   POST <appEndpoint>
//   {"api_key":"<project key>","sent_at":"<UTC time>","batch":[
//     {"event":"level_win","uuid":"<event id>","distinct_id":"<install id>",
//      "timestamp":"<recorded>","properties":{"level":3,"stars":2}}, ...]}
// A user property becomes a "$set" event, {"$set":{key: value}}. Records the
// outbox's cap dropped are reported as one "outbox_dropped" event
// {"count": N}, whose id is derived from the batch's first event id, so that a
// retried batch reports them under the same id.
class CaptureBatch final : public BatchFormat {
public:
    static constexpr const char* DROPPED_EVENT = "outbox_dropped";

    explicit CaptureBatch(std::string projectKey);

    Request Encode(const Batch& batch) const override;

    // One outbox record as a capture event.
    static nlohmann::ordered_json Event(const nlohmann::ordered_json& record);

private:
    std::string projectKey_;
};

}  // namespace Orvik::Global::Analytics::Upload
