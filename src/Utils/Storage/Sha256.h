#pragma once
// SHA-256 of a byte string, from a maintained library: OpenSSL's libcrypto on
// the desktop, and in the browser build an audited JavaScript implementation
// shipped with the site (the page sets it up before the game starts). One
// declaration, one source file per build; the digests are the same bytes.

#include <array>
#include <cstdint>
#include <span>

namespace Orvik::Utils::Storage {

// Throws std::runtime_error when no digest could be computed.
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes);

}  // namespace Orvik::Utils::Storage
