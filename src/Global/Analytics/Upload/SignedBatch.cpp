/*
 * Writes a batch's records unchanged into a JSON body and signs it. Encode dumps the body once and
 * passes that same string to Signature, so the signed bytes are the sent bytes. The body holds the
 * time of the call, so a retry is encoded and signed anew although its records are the same.
 */
#include "Global/Analytics/Upload/SignedBatch.h"

#include <cstdio>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Global/Analytics/Outbox.h"

namespace Orvik::Global::Analytics::Upload {

SignedBatch::SignedBatch(std::string applicationId, std::string secretKey)
    : applicationId_(std::move(applicationId)), secretKey_(std::move(secretKey)) {}

std::string SignedBatch::Signature(std::string_view key, std::string_view body) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // HMAC returns null on failure; going on would send a signature that matches nothing.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(body.data()),
              body.size(), digest, &size))
        throw std::runtime_error("HMAC-SHA256 could not be computed");
    std::string hex;
    hex.reserve(2 * size);
    // Two digits and the terminator snprintf adds. The byte 0x0a becomes "0a", and the 32 bytes of
    // SHA-256 give 64 characters.
    char pair[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

Request SignedBatch::Encode(const Batch& batch) const {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const auto& record : batch.records) events.push_back(record);
    Request request;
    request.body = Dump({{"sent", Outbox::UtcNow()}, {"dropped", batch.dropped}, {"events", std::move(events)}});
    // Must follow the body: a change to request.body after this point breaks the signature.
    request.headers = {std::string(APPLICATION_HEADER) + ": " + applicationId_,
                       std::string(SIGNATURE_HEADER) + ": sha256=" + Signature(secretKey_, request.body)};
    return request;
}

}  // namespace Orvik::Global::Analytics::Upload
