#pragma once
// Runs the voyage of a level scene: keeps the ship's route up to date whenever
// the board changes or the ship moves on, draws it with the route line,
// starts the ship (after a countdown, or when the rewind control asks), turns
// the ship's tile events into effects on the board (tiles under the ship are
// frozen, contents used, the route recomputed) and reports the ship stopping
// short. It owns the ship and the path finder.
//
// Its states: waiting (ship hidden, route drawn from the start tile) ->
// counting (group A of the timer experiment, after the first board change)
// -> sailing -> stopped; ResetState returns to waiting from any of them.

#include <string>
#include <vector>

#include "Game/PathFinder.h"
#include "Game/PathTile.h"
#include "engine/Clip.h"
#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Orvik::Game {

class Drakkar;
class DrakkarPath;
class PointyHexMap;

namespace Visual {
class TilePresenter;
}

class DrakkarMoveable : public Engine::Component {
public:
    // Seconds left before the ship starts; 0 when it starts or the countdown
    // is cancelled.
    Engine::OwnedEvent<DrakkarMoveable, int> OnMoveCount;
    // The ship stopped before finishing.
    Engine::OwnedEvent<DrakkarMoveable> OnDrakkarStoped;
    // The route was recomputed: the new route, or null when there is none
    // (the path finder found none, or the voyage was reset).
    Engine::OwnedEvent<DrakkarMoveable, const std::vector<PathTile>*> OnPathComplete;

    // Scene data.
    PointyHexMap* map = nullptr;
    DrakkarPath* drakkarPath = nullptr;
    std::string drakkarTemplate;
    int drakkarMoveDelay = 3;  // seconds of countdown; 0 or less starts at once
    Engine::ClipRef startHornSound;

    // From the level driver, once the board is generated (and after the turn
    // counter subscribed to it): listens to the board, makes the ship, hands
    // the board to the line and computes the first route.
    void Init();
    void CreateDrakkar();
    // Recomputes the route from where the ship is (or from the start tile
    // while it waits), gives the ship its next tile, redraws the line and
    // reports the route.
    void UpdatePath();
    // A tile turned, finished turning or switched its route.
    void TileChanged(Visual::TilePresenter& tile);
    // Puts the ship on the start tile and sets it sailing.
    void StartMove();
    void DrakkarOnCenter(Engine::Vec2i tilePos);
    void DrakkarOnEnter(Engine::Vec2i tilePos);
    void DrakkarOnMiddleEnter(Engine::Vec2i newTilePos);
    void DrakkarOnExit(Engine::Vec2i tilePos);
    void DrakkarStoped(Engine::Vec2i tilePos);
    // Ends the voyage and returns to the state after Init. The board resets
    // its own tiles first.
    void ResetState();

    // The ship is sailing (also while the game is frozen behind an end screen).
    bool IsMove() const;
    bool CountdownRunning() const { return IsRoutineRunning(moveCounterRoutine); }
    bool DrakkarStarted() const { return drakkarStarted; }
    Drakkar* Ship() const { return drakkar; }
    // The route last reported; empty when there was none.
    const std::vector<PathTile>& Route() const { return route; }

private:
    Engine::Routine MoveCounter(int time);

    Drakkar* drakkar = nullptr;
    PathFinder pathFinder;
    Engine::RoutineHandle moveCounterRoutine;
    bool drakkarStarted = false;
    std::vector<PathTile> route;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Orvik::Game
