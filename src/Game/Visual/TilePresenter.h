#pragma once
// The component that makes one board tile: its level record and kind and the
// points of its water route. What the rules read of it (rotation, open sides,
// whether the ship holds it, the route direction of tiles that do not branch)
// lives in the board's value (BoardState); the presenter reads and writes its
// own tile there. Its turn animation (TileAnimation) and its content holder
// (TileContent) are sibling components on the same tile object.

#include <vector>

#include "Game/BoardState.h"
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
    Engine::OwnedEvent<TilePresenter, TilePresenter&> OnPathDirectionChanged;

    // Template data: one point per open side and one Center point.
    std::vector<PathPointSide> points;

    // Called once by the board generator, after the tile is placed: the tile
    // takes its record and kind, adds itself to the board's value (whose
    // errors reach the caller), sets up its content holder and turns to its
    // start rotation.
    void SetUp(const Levels::TileData& tile, const Levels::TileOriginData& tileOrigin, BoardState& board);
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
    int PathRotation() const { return State().pathRotation; }
    void SetPathRotation(int value) { State().SetPathRotation(value); }

    const Levels::TileData& Data() const { return data; }
    const Levels::TileOriginData& OriginData() const { return originData; }
    Engine::Vec2i Position() const { return data.position; }

    // The ship is on this tile (or about to start from it): no turning and no
    // change of direction.
    bool Freeze() const { return State().frozen; }
    void SetFreeze(bool value) { State().frozen = value; }

    // This tile in the board's value; throws std::logic_error before SetUp.
    const BoardTile& State() const;
    BoardTile& State();
    int BoardIndex() const { return boardIndex; }

    // The sibling components, looked up once. Every tile template carries both;
    // a tile without one throws std::logic_error.
    TileContent& Content();
    TileAnimation& Animation();
    const TileAnimation& Animation() const;

private:
    TileContent* tileContent = nullptr;
    mutable TileAnimation* tileAnimation = nullptr;
    BoardState* board = nullptr;
    int boardIndex = BoardState::NO_TILE;
    Levels::TileData data;
    Levels::TileOriginData originData;
};

}  // namespace Orvik::Game::Visual
