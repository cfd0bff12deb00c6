#include "Game/DrakkarMoveable.h"

#include <stdexcept>

#include "Game/Drakkar.h"
#include "Game/DrakkarPath.h"
#include "Game/PointyHexMap.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "Global/ABTest.h"
#include "Global/ISoundPlayer.h"
#include "engine/Services.h"
#include "Global/Main.h"
#include "engine/Templates.h"

namespace Orvik::Game {

void DrakkarMoveable::Init() {
    if (!map || !drakkarPath) throw std::logic_error("The voyage has no board or no route line");
    subscriptions.push_back(map->OnTileRotateStarted.SubscribeScoped([this](Visual::TilePresenter& t) { TileChanged(t); }));
    subscriptions.push_back(map->OnTileRotateFinished.SubscribeScoped([this](Visual::TilePresenter& t) { TileChanged(t); }));
    subscriptions.push_back(
        map->OnTilePathDirectionChanged.SubscribeScoped([this](Visual::TilePresenter& t) { TileChanged(t); }));
    CreateDrakkar();
    // The line needs its board before the first UpdatePath: building points without one throws.
    drakkarPath->SetUp(*map);
    UpdatePath();
}

void DrakkarMoveable::CreateDrakkar() {
    Engine::Entity& ship = Engine::Spawn(drakkarTemplate, GetEntity().GetScene());
    drakkar = ship.Get<Drakkar>();
    if (!drakkar) throw std::runtime_error("The ship template \"" + drakkarTemplate + "\" has no Drakkar");
    drakkar->SetUp(*map);
    subscriptions.push_back(drakkar->OnTileCenter.SubscribeScoped([this](Engine::Vec2i p) { DrakkarOnCenter(p); }));
    subscriptions.push_back(drakkar->OnTileEnter.SubscribeScoped([this](Engine::Vec2i p) { DrakkarOnEnter(p); }));
    subscriptions.push_back(
        drakkar->OnTileMiddleEnter.SubscribeScoped([this](Engine::Vec2i p) { DrakkarOnMiddleEnter(p); }));
    subscriptions.push_back(drakkar->OnTileExit.SubscribeScoped([this](Engine::Vec2i p) { DrakkarOnExit(p); }));
    subscriptions.push_back(drakkar->OnStoped.SubscribeScoped([this](Engine::Vec2i p) { DrakkarStoped(p); }));
    // Hidden until it sets sail.
    ship.SetActive(false);
}

bool DrakkarMoveable::IsMove() const { return drakkar && drakkar->IsMoving(); }

void DrakkarMoveable::UpdatePath() {
    bool found = false;
    if (IsMove()) {
        const PathTile current = drakkar->CurrentPathTile();
        found = pathFinder.FindPath(map->State(), current.position, current.originFrom, route);
        if (found && route.size() >= 2) drakkar->SetDestinationPathTile(route[1]);
        else drakkar->SetDestinationPathTile(std::nullopt);
    } else {
        found = pathFinder.FindPath(map->State(), map->StartTilePosition(), Core::Transition::Left, route);
    }
    drakkarPath->TracePath(found ? &route : nullptr);
    OnPathComplete.Raise(found ? &route : nullptr);
}

void DrakkarMoveable::TileChanged(Visual::TilePresenter& /*tile*/) {
    UpdatePath();
    // Group B sets sail from the play button only; group A's first board
    // change of an attempt starts its one countdown.
    if (Global::Main::Of(Services()).TimerTest().IsBTest()) return;
    if (IsMove() || drakkarStarted || CountdownRunning()) return;
    drakkarStarted = true;
    moveCounterRoutine = StartRoutine(MoveCounter(drakkarMoveDelay));
}

Engine::Routine DrakkarMoveable::MoveCounter(int time) {
    for (int i = time; i > 0; --i) {
        if (i == 1) {
            // The last second: the ship is about to leave, so its tile must
            // not turn any more.
            map->Tiles().At(map->StartTilePosition()).SetFreeze(true);
            if (Global::ISoundPlayer* audio = Services().Find<Global::ISoundPlayer>()) audio->PlaySound(startHornSound, 1.0f);
        }
        OnMoveCount.Raise(i);
        co_await Engine::WaitSeconds(1.0f);
    }
    StartMove();
    OnMoveCount.Raise(0);
    moveCounterRoutine = {};
}

void DrakkarMoveable::StartMove() {
    // Without Init (a level that could not be set up) there is no ship to sail.
    if (!drakkar) throw std::logic_error("The voyage was not prepared: there is no ship to start");
    Visual::TilePresenter& start = map->Tiles().At(map->StartTilePosition());
    const ContentPlacement* placement = start.Content().GetPlacement(TileContentType::Drakkar);
    // Thrown before this method has frozen the tile or shown the ship.
    if (!placement || !placement->place) throw std::runtime_error("Can't find placement with type: Drakkar");
    start.SetFreeze(true);
    Engine::Entity& ship = drakkar->GetEntity();
    ship.SetActive(true);
    ship.GetTransform().SetWorldPosition(placement->place->WorldPosition());
    ship.GetTransform().SetWorldRotation(placement->place->WorldRotation());
    // Left is also the side UpdatePath searches from at rest, so the first search under sail
    // begins from the same tile and entry. It must be set before Move, whose first step already
    // reports this position.
    drakkar->SetCurrentPathTile({map->StartTilePosition(), Core::Transition::Left, Core::Transition::Right});
    // The first step runs inside: the waiting ship is used (hidden) and the
    // route recomputed from the start tile at rest, since the ship does not
    // count as moving yet.
    drakkar->Move();
    drakkarPath->SetTarget(drakkar);
    // Now that the ship counts as moving, this call gives it its first next tile; the one made
    // inside Move could not.
    UpdatePath();
}

void DrakkarMoveable::DrakkarOnCenter(Engine::Vec2i tilePos) {
    // From here on no route leads back into this tile: a ship that would sail
    // round a loop of channels stops in front of it instead.
    if (Game::BoardTile* tile = map->State().Find(tilePos)) tile->passed = true;
    map->UseContent(tilePos);
    UpdatePath();
}

void DrakkarMoveable::DrakkarOnEnter(Engine::Vec2i tilePos) { map->Tiles().At(tilePos).SetFreeze(true); }

// The ship has just made its next tile the current one and emptied the slot, which this fills
// again.
void DrakkarMoveable::DrakkarOnMiddleEnter(Engine::Vec2i /*newTilePos*/) { UpdatePath(); }

// Releases what DrakkarOnEnter froze, or for the start tile, what StartMove did.
void DrakkarMoveable::DrakkarOnExit(Engine::Vec2i tilePos) { map->Tiles().At(tilePos).SetFreeze(false); }

void DrakkarMoveable::DrakkarStoped(Engine::Vec2i /*tilePos*/) { OnDrakkarStoped.Raise(); }

void DrakkarMoveable::ResetState() {
    if (CountdownRunning()) {
        StopRoutine(moveCounterRoutine);
        moveCounterRoutine = {};
        OnMoveCount.Raise(0);
    }
    drakkarPath->SetTarget(nullptr);
    drakkarPath->ClearPath();
    OnPathComplete.Raise(nullptr);
    // Must precede UpdatePath: it ends the voyage, so that the search starts from the start tile
    // again.
    drakkar->ResetState();
    drakkar->GetEntity().SetActive(false);
    drakkarStarted = false;
    UpdatePath();
}

}  // namespace Orvik::Game
