#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvik::Global::Analytics::Upload {

// One upload: the oldest records of an outbox, in the order recorded, and the
// count of records the outbox's cap dropped that no server has heard of yet.
// It is sent again unchanged until a server acknowledges it, so every retry
// carries the same event ids and a server can drop what it already has.
struct Batch {
    std::vector<nlohmann::ordered_json> records;
    std::uint64_t dropped = 0;

    std::vector<std::string> Ids() const;
};

// An HTTP POST's own headers ("Name: value") and body.
struct Request {
    std::vector<std::string> headers;
    std::string body;
};

// A back-end's wire format: how a batch is written for its server.
class BatchFormat {
public:
    virtual ~BatchFormat() = default;
    virtual Request Encode(const Batch& batch) const = 0;

protected:
    // JSON text of a record or a body: invalid UTF-8 from game text is
    // replaced rather than allowed to throw.
    static std::string Dump(const nlohmann::ordered_json& json);
};

}  // namespace Orvik::Global::Analytics::Upload
