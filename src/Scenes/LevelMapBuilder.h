#pragma once

#include <vector>

#include "engine/Math.h"

namespace Engine {
class Entity;
}
namespace Orvik::Levels {
class LevelStorageConfig;
}
namespace Orvik::Menus {
class LevelsMap;
}

namespace Orvik::Scenes {

// The level map of the main menu: one button per level of the catalogue,
// location after location along a gently winding sea lane, each location
// under its title, in a strip that scrolls sideways between two markers.
//
// The tree: "LevelMap" (the viewport across the screen, with LevelsMap and
// MapScrolling) holds "Content" (what moves), "MinPoint" and "MaxPoint".
// Content holds the lane's dashes, the "Location <n>" titles and the buttons
// "Level <n>-<m>" (numbers from 1), each with "Number", "Lock", "Stars" and
// "OpenInfo/Hint".
class LevelMapBuilder {
public:
    // Reference pixels between neighbouring buttons, and the extra gap
    // between two locations.
    static constexpr float BUTTON_STEP = 230.0f;
    static constexpr float LOCATION_GAP = 170.0f;
    // Height of the viewport and how far the lane winds up and down.
    static constexpr float MAP_HEIGHT = 760.0f;
    static constexpr float WAVE = 110.0f;
    // Where the first and the last buttons may stop, from the screen's edge.
    static constexpr float EDGE_MARGIN = 160.0f;
    // The drag follows the finger on screens of the reference aspect.
    static constexpr float SCROLL_SPEED = 1080.0f;
    static constexpr float INERTIAL_FACTOR = 4.0f;

    static Menus::LevelsMap& Build(Engine::Entity& parent, const Levels::LevelStorageConfig& catalogue);
    // Each location's first and last button's x on the map content (from
    // its anchor), in catalogue order: buttons BUTTON_STEP apart, locations
    // LOCATION_GAP more.
    static std::vector<Engine::Vec2> LocationSpans(const Levels::LevelStorageConfig& catalogue);
};

}  // namespace Orvik::Scenes
