#pragma once
// The component that makes one board tile: its level record and kind, the
// points of its water route, which sides are open, whether the ship holds it
// (frozen), and the route direction of tiles that do not branch. Its rotation
// (TileAnimation) and its content holder (TileContent) are sibling components
// on the same tile object.

#include <vector>

#include "Game/Core/Transition.h"
#include "Game/Core/Transitions.h"
#include "Game/Visual/PathPointSide.h"
#include "Levels/TileData.h"
#include "Levels/TileOriginData.h"
#include "engine/Entity.h"
#include "engine/Event.h"

namespace Orvik::Game {
class TileAnimation;
class TileContent;
}  // namespace Orvik::Game

namespace Orvik::Game::Visual {

class TilePresenter : public Engine::Component {
public:
    // The route direction changed (the board plays its sound and re-raises it).
    Engine::Event<TilePresenter&> OnPathDirectionChanged;

    // Template data: one point per open side and one Center point.
    std::vector<PathPointSide> points;

    // Called once by the board generator, after the tile is placed: the tile
    // takes its record and kind, sets up its content holder and turns to its
    // start rotation.
    void SetUp(const Levels::TileData& tile, const Levels::TileOriginData& tileOrigin);
    // Back to the start of the level: start rotation, content reset, unfrozen,
    // route direction as after set-up.
    void ResetState();

    // The first point of that side (or Center); the empty value if none.
    PathPointSide GetPoint(Core::Transition transition) const;
    // The open sides in the tile's own frame: every point's side but Center.
    Core::Transitions OriginTransitions() const;

    // Switches the route direction of a tile with three or more open sides:
    // 1, 2, ..., n-1, 1, ... Does nothing on a frozen tile; raises
    // OnPathDirectionChanged when the value changed.
    void ChangePathDirection();

    // Which open side, counted counterclockwise from the entry, a non-branching
    // tile is left through: 0 for a tile with fewer than two open sides, else
    // 1..n-1 (writing wraps any value into that range).
    int PathRotation() const { return pathRotation; }
    void SetPathRotation(int value);

    const Levels::TileData& Data() const { return data; }
    const Levels::TileOriginData& OriginData() const { return originData; }
    Engine::Vec2i Position() const { return data.position; }

    // The ship is on this tile (or about to start from it): no turning and no
    // change of direction.
    bool Freeze() const { return freeze; }
    void SetFreeze(bool value) { freeze = value; }

    // The sibling components, looked up once. Every tile template carries both;
    // a tile without one throws std::logic_error.
    TileContent& Content();
    TileAnimation& Animation();
    const TileAnimation& Animation() const;

private:
    TileContent* tileContent = nullptr;
    mutable TileAnimation* tileAnimation = nullptr;
    int pathRotation = 1;
    Levels::TileData data;
    Levels::TileOriginData originData;
    bool freeze = false;
};

}  // namespace Orvik::Game::Visual
