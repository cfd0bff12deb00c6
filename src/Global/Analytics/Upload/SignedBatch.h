#pragma once

#include <string>
#include <string_view>

#include "Global/Analytics/Upload/BatchFormat.h"

namespace Orvik::Global::Analytics::Upload {

// Back-end 1's wire format, our own: the outbox records as they are, in a
// small JSON body signed with the deployment's secret key (HMAC-SHA256 of the
// exact body bytes). The server, which knows the key, checks the signature;
// the key itself never travels, and is never logged or written anywhere.
//   POST <statsEndpoint>
//   X-Orvik-Application: <application id>
//   X-Orvik-Signature: sha256=<hex HMAC-SHA256(secret key, body)>
//   {"sent":"<UTC time>","dropped":N,"events":[<outbox records>]}
class SignedBatch final : public BatchFormat {
public:
    static constexpr const char* APPLICATION_HEADER = "X-Orvik-Application";
    static constexpr const char* SIGNATURE_HEADER = "X-Orvik-Signature";

    SignedBatch(std::string applicationId, std::string secretKey);

    Request Encode(const Batch& batch) const override;

    // HMAC-SHA256 of `body` under `key`, in lower-case hexadecimal.
    static std::string Signature(std::string_view key, std::string_view body);

private:
    std::string applicationId_;
    std::string secretKey_;
};

}  // namespace Orvik::Global::Analytics::Upload
