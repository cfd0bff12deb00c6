#include "Game/TileContentType.h"

#include <array>
#include <utility>

namespace Orvik::Game {

namespace {
constexpr std::array<std::pair<TileContentType, std::string_view>, 5> NAMES{{
    {TileContentType::None, "None"},
    {TileContentType::Drakkar, "Drakkar"},
    {TileContentType::Castle, "Castle"},
    {TileContentType::Tower, "Tower"},
    {TileContentType::Shipyard, "Shipyard"},
}};
}  // namespace

std::optional<std::string_view> TileContentTypeName(TileContentType type) {
    for (const auto& [value, name] : NAMES)
        if (value == type) return name;
    return std::nullopt;
}

std::optional<TileContentType> ParseTileContentType(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Orvik::Game
