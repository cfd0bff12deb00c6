#pragma once
// What stands on a tile. Authored data names the kinds ("Tower"), never numbers.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvik::Game {

enum class TileContentType : std::int32_t {
    None = 0,
    Drakkar = 1,  // the waiting ship; marks the start tile
    Castle = 2,   // the goal; marks the finish tile
    Tower = 3,
    Shipyard = 4,
};

// "Tower" for Tower; nothing for a value outside the kinds.
std::optional<std::string_view> TileContentTypeName(TileContentType type);
// The kind by its exact, case-sensitive name.
std::optional<TileContentType> ParseTileContentType(std::string_view name);

}  // namespace Orvik::Game
