#pragma once
// The live board of a level scene: the board's state as a plain value
// (BoardState), every tile's objects by grid position, the tile across a
// given side of a tile, and board-wide events for every tile's turn and route
// switch (each with its sound). Moves change the value and the tiles draw it.
// The board is generated once per scene and reset, not rebuilt, when the
// level restarts.

#include <memory>
#include <vector>

#include "Game/BoardState.h"
#include "Game/Core/Transition.h"
#include "Game/IHexMap.h"
#include "Game/Move.h"
#include "Game/TileIndex.h"
#include "Game/TileRotateAnimationData.h"
#include "Levels/MapData.h"
#include "engine/Clip.h"
#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Orvik::Global {
class ISoundPlayer;
}

namespace Orvik::Game {

class MapGenerator;

namespace Visual {
class TilePresenter;
}

class PointyHexMap : public Engine::Component {
public:
    Engine::OwnedEvent<PointyHexMap, Visual::TilePresenter&> OnTileRotateStarted;
    Engine::OwnedEvent<PointyHexMap, Visual::TilePresenter&> OnTileRotateFinished;
    Engine::OwnedEvent<PointyHexMap, Visual::TilePresenter&> OnTilePathDirectionChanged;

    // Scene data.
    MapGenerator* generator = nullptr;
    Engine::ClipRef tileRotateSound;
    Engine::ClipRef tilePathChangeSound;
    // How every turn the board plays looks.
    TileRotateAnimationData turnAnimation;

    PointyHexMap();

    // Builds the board's value and objects from the level's map and takes
    // them over. Generation errors (an unknown tile kind, two tiles at one
    // position, a content without an anchor) reach the caller; the board then
    // keeps none.
    void Generate(const Levels::MapData& map);
    // Takes over the generated tiles and forwards every tile's events.
    void ProcessTiles(TileIndex generated);

    // Plays a turn or an undo of a tile (with its animation) or a restart of
    // the board; false when the board did not change (no tile there, a frozen
    // tile, a Play).
    bool Play(const Move& move);

    // The tile across `transition` from `originPos`, or null; never wraps
    // around the board. Center gives the tile at originPos itself.
    Visual::TilePresenter* GetNeighbourTile(Engine::Vec2i originPos, Core::Transition transition) const;

    void TileRotateStarted(Visual::TilePresenter& tile);
    void TileRotateFinished(Visual::TilePresenter& tile);
    void TilePathDirectionChanged(Visual::TilePresenter& tile);

    // Uses the content of the tile at `tilePos`; throws std::out_of_range when
    // no tile stands there.
    void UseContent(Engine::Vec2i tilePos);
    // Every tile back to its start, in board order.
    void ResetState();

    // The board's state, which the rules read and the tiles draw.
    const BoardState& State() const { return state; }
    BoardState& State() { return state; }
    const TileIndex& Tiles() const { return tiles; }
    const IHexMap& HexMap() const { return *hexMap; }
    Engine::Vec2i StartTilePosition() const { return state.StartTilePosition(); }
    Engine::Vec2i FinishTilePosition() const { return state.FinishTilePosition(); }
    bool ContentAvailable() const { return state.ContentAvailable(); }
    // Single rotations between the board and its starting arrangement: the
    // sum of every tile's DeltaRotation. This is the player's turn count.
    int DeltaRotation() const { return state.DeltaRotation(); }

protected:
    void OnCreate() override;

private:
    void Play(const Engine::ClipRef& clip);

    BoardState state;
    TileIndex tiles;
    Global::ISoundPlayer* audioManager = nullptr;
    std::unique_ptr<IHexMap> hexMap;
    // The board forwards its tiles' events for as long as it lives.
    std::vector<Engine::Subscription> tileSubscriptions;
};

}  // namespace Orvik::Game
