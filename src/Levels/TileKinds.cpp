/*
 * Turns catalogue entries into the tile kinds a board is built from, and keeps each one found so
 * that its template need not be read again.
 */
#include "Levels/TileKinds.h"

#include "Levels/MapData.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"

namespace Orvik::Levels {

std::optional<Game::TileKind> TileKinds::Find(const std::string& id) const {
    const auto it = known.find(id);
    if (it != known.end()) return it->second;
    const TileOriginData* origin = TilesConfig::GetTile(id);
    // A miss is not kept, so an unknown id searches the catalogue on every ask.
    if (!origin) return std::nullopt;
    const Game::TileKind kind{TileTemplateData::Load(origin->tileTemplate).OriginTransitions(), origin->routeCalcType};
    known.emplace(id, kind);
    return kind;
}

Game::BoardState TileKinds::Board(const MapData& map) const {
    return Game::BoardState::FromMap(map, [this](const std::string& id) { return Find(id); });
}

}  // namespace Orvik::Levels
