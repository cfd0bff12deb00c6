#pragma once
// The tile kinds of the catalogue as the board's value needs them: each
// kind's open sides (read from its template) and how its turns are counted.
// The level tool builds its boards from these, with no entities. A plain
// value that the tools and benchmarks make wherever they need one, it reads
// the catalogue of the runtime that is current (TilesConfig::Instance()).

#include <optional>
#include <string>
#include <unordered_map>

#include "Game/BoardState.h"

namespace Orvik::Levels {

struct MapData;

class TileKinds {
public:
    // The first kind of the catalogue with this id, its template read on the
    // first ask and kept; nothing for an id the catalogue lacks. Errors of
    // the catalogue or the template reach the caller (as TilesConfig and
    // TileTemplateData raise them).
    std::optional<Game::TileKind> Find(const std::string& id) const;
    // The board of a map, every tile at its start; errors as BoardState::FromMap.
    Game::BoardState Board(const MapData& map) const;

private:
    mutable std::unordered_map<std::string, Game::TileKind> known;
};

}  // namespace Orvik::Levels
