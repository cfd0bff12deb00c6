/*
 * Computes the digest with OpenSSL's one-shot EVP call; a failed call or a digest that is not 32
 * bytes long becomes an exception.
 */
#include "Utils/Storage/Sha256.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace Orvik::Utils::Storage {

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size())
        throw std::runtime_error("SHA-256 digest could not be computed");
    return digest;
}

}  // namespace Orvik::Utils::Storage
