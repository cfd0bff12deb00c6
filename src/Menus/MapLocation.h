#pragma once

#include <vector>

namespace Orvik::Menus {

class MapLevel;

// The level buttons of one location of the level map, in level order.
struct MapLocation {
    std::vector<MapLevel*> levels;
};

}  // namespace Orvik::Menus
