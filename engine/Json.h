#pragma once
// Reading JSON and BSON that come from outside the program (asset files, save
// files, settings), with one limit on how deeply objects and arrays nest. The
// deepest of our formats needs six levels (the player's results); a document
// nested far deeper is refused before any tree is built from it, because
// walking such a tree (copying, comparing, reading a record out of it)
// recurses once per level and would exhaust the stack.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::Json {

constexpr int MAX_DEPTH = 32;

// A document nested deeper than MAX_DEPTH.
struct TooDeep : std::runtime_error {
    TooDeep();
};

// JSON text. Throws nlohmann::json::parse_error when it is malformed and
// TooDeep when it nests too deeply.
nlohmann::ordered_json Parse(std::string_view text);
// The same without exceptions: a discarded value (is_discarded()) on either fault.
nlohmann::ordered_json TryParse(std::string_view text);
// One BSON document; throws as Parse does.
nlohmann::ordered_json ParseBson(std::span<const std::uint8_t> bytes);

}  // namespace Engine::Json
