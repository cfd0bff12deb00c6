#pragma once
// The board's tiles by grid position, in the order they were added (the level's
// tile list): every walk over the board follows that order.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace Orvik::Game {

namespace Visual {
class TilePresenter;
}

class TileIndex {
public:
    struct Entry {
        Engine::Vec2i position;
        Visual::TilePresenter* tile;
    };

    // Throws std::invalid_argument when a tile already stands at `position`.
    void Add(Engine::Vec2i position, Visual::TilePresenter& tile);
    // The tile at `position`, or null.
    Visual::TilePresenter* Find(Engine::Vec2i position) const;
    // The tile at `position`; throws std::out_of_range when there is none.
    Visual::TilePresenter& At(Engine::Vec2i position) const;
    // Where the tile at `position` is in board order, or -1.
    int IndexOf(Engine::Vec2i position) const;
    bool Contains(Engine::Vec2i position) const { return IndexOf(position) >= 0; }

    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    const Entry& operator[](std::size_t index) const { return entries[index]; }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<Engine::Vec2i, int, Engine::Vec2iHash> byPosition;
};

}  // namespace Orvik::Game
