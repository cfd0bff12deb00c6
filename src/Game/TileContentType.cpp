/*
 * Translates content kinds to names and back through one shared table, so the two directions
 * cannot disagree.
 */
#include "Game/TileContentType.h"

#include "Utils/Types/EnumNames.h"

namespace Orvik::Game {

namespace {
// The row count is part of the type, so a new kind needs both a row here and a larger count.
constexpr Utils::Types::EnumNames<TileContentType, 5> NAMES{{{
    {TileContentType::None, "None"},
    {TileContentType::Drakkar, "Drakkar"},
    {TileContentType::Castle, "Castle"},
    {TileContentType::Tower, "Tower"},
    {TileContentType::Shipyard, "Shipyard"},
}}};
}  // namespace

std::optional<std::string_view> TileContentTypeName(TileContentType type) { return NAMES.Name(type); }

std::optional<TileContentType> ParseTileContentType(std::string_view name) { return NAMES.Parse(name); }

}  // namespace Orvik::Game
