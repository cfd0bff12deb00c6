#pragma once
// The sailing longship. Once started it sails by itself from tile centre to
// tile centre along the route the voyage controller keeps in its next tile,
// and reports five moments: reaching a tile's centre, its bow entering a new
// tile, its middle crossing into the next tile, its stern leaving a tile, and
// stopping short.
//
// It learns which tiles lie under its bow, middle and stern by casting rays
// straight down in every physics step; it never reads the route itself. The
// motion runs once per frame, in its routine, on game time: at time scale 0
// the ship stands still, at 10 it covers ten times the distance per frame,
// with the checks of each frame still made once, in their order.

#include <cstdint>
#include <optional>

#include "Game/Core/Transition.h"
#include "Game/PathTile.h"
#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Physics.h"

namespace Orvik::Game {

class PointyHexMap;

namespace Visual {
class TilePresenter;
}

class Drakkar : public Engine::Component {
public:
    // The position is the ship's current tile for OnTileCenter and OnStoped,
    // and the tile's own position for the other three.
    Engine::OwnedEvent<Drakkar, Engine::Vec2i> OnTileCenter;
    Engine::OwnedEvent<Drakkar, Engine::Vec2i> OnTileEnter;
    Engine::OwnedEvent<Drakkar, Engine::Vec2i> OnTileMiddleEnter;
    Engine::OwnedEvent<Drakkar, Engine::Vec2i> OnTileExit;
    Engine::OwnedEvent<Drakkar, Engine::Vec2i> OnStoped;

    // Template data. The trace points must lie so that the bow reaches a new
    // tile before the middle does, and the stern after it.
    Engine::Transform* backTrace = nullptr;
    Engine::Transform* centerTrace = nullptr;
    Engine::Transform* frontTrace = nullptr;
    Engine::LayerMask tileLayer = Engine::AllLayers;
    float drakkarSpeed = 1.0f;     // world units per second
    float drakkarRotation = 90.0f;  // the turn rate is drakkarSpeed x this, degrees per second

    // How far a trace looks down for a tile.
    static constexpr float RAYCAST_DISTANCE = 10.0f;
    // Nearer than this to its target point, the ship has arrived there.
    static constexpr float ARRIVAL_DISTANCE = 0.1f;

    void SetUp(PointyHexMap& board) { map = &board; }
    void SetCurrentPathTile(const PathTile& pathTile) { currentPathTile = pathTile; }
    void SetDestinationPathTile(std::optional<PathTile> destPathTile) { destinationPathTile = destPathTile; }

    // Sets sail: the move routine's first step runs before this returns (the
    // ship does not count as moving yet while it does), then the traces are
    // cast once.
    void Move();
    // Ends the voyage where the ship is, raising nothing.
    void Stop();
    // Ends the voyage and forgets everything it traced and steered by, so that
    // the next voyage starts exactly like the first.
    void ResetState();

    // The point the ship heads for: its tile's centre; once past it, the next
    // tile's centre, or with no next tile its tile's exit side.
    Engine::Vec3 GetDestinationPoint() const;
    // Where the tile at `position` has the route point of `transition` (or its
    // middle for Center) now, turned with the tile.
    Engine::Vec3 GetDestinationPoint(Engine::Vec2i position, Core::Transition transition) const;
    // One frame of motion towards `point`: straight on at drakkarSpeed, never
    // past it, the bow turning towards it at the turn rate.
    void MoveTo(Engine::Vec3 point);
    void UpdateRaycasts();
    // The tile straight below `position`, or null.
    Visual::TilePresenter* RaycastTile(Engine::Vec3 position) const;
    // The same, with the point hit (the zero vector when nothing is).
    Visual::TilePresenter* RaycastTile(Engine::Vec3 position, Engine::Vec3& touchPoint) const;

    bool IsMoving() const { return moving; }
    Visual::TilePresenter* BackTile() const { return backTile; }
    Visual::TilePresenter* CenterTile() const { return centerTile; }
    Visual::TilePresenter* FrontTile() const { return frontTileTraced; }
    const PathTile& CurrentPathTile() const { return currentPathTile; }
    const std::optional<PathTile>& DestinationPathTile() const { return destinationPathTile; }
    bool DestinateCenter() const { return destinateCenter; }

protected:
    void OnPhysicsStep() override { UpdateRaycasts(); }

private:
    Engine::Routine MoveRoutine(std::uint32_t voyage);
    // Raises `event` and tells whether this voyage goes on: a handler may
    // have stopped or restarted the ship.
    bool RaiseAndContinue(Engine::OwnedEvent<Drakkar, Engine::Vec2i>& event, Engine::Vec2i position, std::uint32_t voyage);
    // Stops short: OnStoped once, and the routine ends.
    void StopShort(std::uint32_t voyage);

    PointyHexMap* map = nullptr;
    Visual::TilePresenter* backTile = nullptr;
    Visual::TilePresenter* centerTile = nullptr;
    Visual::TilePresenter* frontTileTraced = nullptr;
    PathTile currentPathTile;
    std::optional<PathTile> destinationPathTile;
    bool destinateCenter = false;
    // The last bow tile handled since the middle last crossed a border.
    Visual::TilePresenter* frontTile = nullptr;
    // The tile the stern is to leave next.
    Visual::TilePresenter* tailTile = nullptr;
    Engine::RoutineHandle moveRoutine;
    bool moving = false;
    // Counts voyages (and their ends), so a routine notices when a handler of
    // its own events stopped or restarted the ship.
    std::uint32_t voyageId = 0;
};

}  // namespace Orvik::Game
