/*
 * Keeps the tiles in a vector for ordered walks and maps each position to its index there for
 * lookups. Entries are only ever appended, so a stored index stays valid.
 */
#include "Game/TileIndex.h"

#include <stdexcept>
#include <string>

namespace Orvik::Game {

namespace {
std::string Name(Engine::Vec2i p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
}  // namespace

void TileIndex::Add(Engine::Vec2i position, Visual::TilePresenter& tile) {
    // The size before the append is the index the new entry will get. A duplicate position leaves
    // the map as it was and throws before the append.
    const auto [it, added] = byPosition.emplace(position, static_cast<int>(entries.size()));
    if (!added) throw std::invalid_argument("Two tiles at position " + Name(position));
    entries.push_back({position, &tile});
}

Visual::TilePresenter* TileIndex::Find(Engine::Vec2i position) const {
    const int index = IndexOf(position);
    return index < 0 ? nullptr : entries[static_cast<std::size_t>(index)].tile;
}

Visual::TilePresenter& TileIndex::At(Engine::Vec2i position) const {
    Visual::TilePresenter* tile = Find(position);
    if (!tile) throw std::out_of_range("No tile at position " + Name(position));
    return *tile;
}

int TileIndex::IndexOf(Engine::Vec2i position) const {
    const auto it = byPosition.find(position);
    return it == byPosition.end() ? -1 : it->second;
}

}  // namespace Orvik::Game
