#pragma once
// The authored part of a tile template (assets/Tiles/<kind>.json): the points
// of its water route, where each kind of content stands, and its banner anchor.
// The scene code builds the tile's entity tree from it; the level tool checks
// levels against it.
//
// Positions are local to the tile, on a tile of circumradius 1 (the point of the
// hexagon is 1 from its centre, a side's middle sqrt(3)/2), with the tile's base
// at y = 0, the water surface at WATER_HEIGHT and the land at LAND_HEIGHT. Yaw is
// in degrees, clockwise seen from above, 0 facing +z (up the board).

#include <string>
#include <string_view>
#include <vector>

#include "Game/Core/Transition.h"
#include "Game/Core/Transitions.h"
#include "Game/TileContentType.h"
#include "Levels/JsonReader.h"
#include "engine/Math.h"

namespace Orvik::Levels {

class TileTemplateData {
public:
    static constexpr float CIRCUMRADIUS = 1.0f;
    static constexpr float WATER_HEIGHT = 0.1f;
    static constexpr float LAND_HEIGHT = 0.2f;

    struct Point {
        Game::Core::Transition transition = Game::Core::Transition::Center;  // a side, or Center
        Engine::Vec3 position;  // as authored, else DefaultPointPosition(transition)
    };
    struct Placement {
        Game::TileContentType type = Game::TileContentType::None;
        Engine::Vec3 position;
        float yaw = 0;
    };
    struct Banner {
        Engine::Vec3 position;
        bool moveBanner = false;  // true: circles with the tile; false: keeps its horizontal place
    };

    std::vector<Point> points;                // authored order
    std::vector<Placement> contentPlacements; // authored order
    Banner banner;

    // The open sides: every point's side except Center.
    Game::Core::Transitions OriginTransitions() const;
    // The first point of that side (or Center), or null.
    const Point* GetPoint(Game::Core::Transition transition) const;
    // The first placement of that content kind, or null.
    const Placement* GetPlacement(Game::TileContentType type) const;

    // Where a point without a position sits: the middle of that side's edge at
    // the water's height, or the tile's middle at the water's height for Center.
    static Engine::Vec3 DefaultPointPosition(Game::Core::Transition transition);

    // Loads the template at a resource path ("Tiles/straight"); errors as LevelConfig::Load.
    static TileTemplateData Load(std::string_view resourcePath);
    static TileTemplateData FromJson(const Json& json, std::string source = {});
    // { "points": [ { "transition": "Left", "position": [x, y, z] (optional) }, ... ],
    //   "contentPlacements": [ { "type": "Tower", "position": [x, y, z], "yaw": deg }, ... ],
    //   "banner": { "position": [x, y, z], "moveBanner": b } }
    static TileTemplateData Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
