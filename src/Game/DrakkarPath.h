#pragma once
// The ship's route drawn over the board as one polyline at a fixed height:
// from the ship (or, before it sails, from the start tile's centre) through
// the centres and exit sides of the route's tiles, to the finish tile's centre
// when the route reaches it, or to the last connected tile's exit side.
//
// The point array is built anew only when the route changes. While the ship
// sails, the line's head follows it every frame by rewriting at most its
// first two points in place: nothing is allocated per frame.

#include <cstddef>
#include <span>
#include <vector>

#include "Game/Core/Transition.h"
#include "Game/PathTile.h"
#include "engine/Entity.h"
#include "engine/Math.h"

namespace Engine {
class LineView;
}

namespace Orvik::Game {

class Drakkar;
class PointyHexMap;

class DrakkarPath : public Engine::Component {
public:
    // Template data: the drawn polyline, and the world height of every point.
    Engine::LineView* lineRenderer = nullptr;
    float lineHeightPosition = 0.15f;

    void SetUp(PointyHexMap& board) { map = &board; }
    // The ship the line's head follows, or null to stop following.
    void SetTarget(Drakkar* drakkar);
    Drakkar* Target() const { return target; }

    // Draws `path`; no path clears the line.
    void TracePath(const std::vector<PathTile>* path);
    // The line shows nothing; the points last built are kept.
    void ClearPath();

    // The line's points for a route of n tiles: 2n + 1, or 2n when the route
    // ends on the finish tile. The first tile's centre comes twice, so that
    // the head can move onto the ship without losing that centre.
    void ProcessPoints(const std::vector<PathTile>& path, std::vector<Engine::Vec3>& points) const;
    Engine::Vec3 GetTilePoint(Engine::Vec2i tilePos, Core::Transition transition) const;
    Engine::Vec3 ProcessPoint(Engine::Vec3 point) const { return {point.x, lineHeightPosition, point.z}; }

    // The points last built.
    const std::vector<Engine::Vec3>& Dots() const { return dots; }
    // What the line shows now.
    std::span<const Engine::Vec3> LinePoints() const;

private:
    Engine::Routine ManagePath();
    std::size_t LinePointCount() const;

    PointyHexMap* map = nullptr;
    Engine::RoutineHandle pathManageRoutine;
    Drakkar* target = nullptr;
    std::vector<Engine::Vec3> dots;
};

}  // namespace Orvik::Game
