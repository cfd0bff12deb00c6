#include "Utils/Storage/Sha256.h"

#include <stdexcept>

#include <emscripten.h>

namespace {

// The page's digest function (see web/shell.html): the SHA-256 of the
// audited @noble/hashes package, shipped in the site. Returns 0 when the page
// has none.
// clang-format off
EM_JS(int, OrvikPageSha256, (const std::uint8_t* bytes, int size, std::uint8_t* out), {
    if (typeof Module.sha256 !== "function") return 0;
    HEAPU8.set(Module.sha256(HEAPU8.subarray(bytes, bytes + size)), out);
    return 1;
});
// clang-format on

}  // namespace

namespace Orvik::Utils::Storage {

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 32> digest{};
    if (!OrvikPageSha256(bytes.data(), static_cast<int>(bytes.size()), digest.data()))
        throw std::runtime_error("SHA-256 digest could not be computed: the page has no digest function");
    return digest;
}

}  // namespace Orvik::Utils::Storage
