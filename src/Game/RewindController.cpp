/*
 * Decides what the rewind button shows and does, and speeds up the game clock when it is used. A
 * reported route settles whether rewinding is offered; a press then either starts the waiting ship
 * or raises the time scale, and listeners are told the outcome. The time scale is global and stays
 * raised until ResetState or ResetRewind sets it back to 1.
 */
#include "Game/RewindController.h"

#include <stdexcept>

#include "Game/DrakkarMoveable.h"
#include "Game/GameBehaviour.h"
#include "Game/PointyHexMap.h"
#include "Global/ABTest.h"
#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "engine/Services.h"
#include "engine/Time.h"

namespace Orvik::Game {

void RewindController::OnCreate() {
    if (!drakkarMoveable || !hexMap) throw std::logic_error("The rewind control has no voyage or no board");
    // Read once: the group does not change during a level.
    isBTest = Global::Main::Of(Services()).TimerTest().IsBTest();
    pathSubscription = drakkarMoveable->OnPathComplete.SubscribeScoped(
        [this](const std::vector<PathTile>* path) { PathComplete(path); });
}

bool RewindController::IsPlayIcon() const { return isBTest && !drakkarMoveable->IsMove(); }

void RewindController::RaiseState(bool canRewindShown) {
    OnRewindStateChanged.Raise(canRewindShown, active, IsPlayIcon());
}

void RewindController::PathComplete(const std::vector<PathTile>* path) {
    // A null or empty route counts as missing the finish; the tests run left to right, so back()
    // is not called on an empty list.
    canRewind = path && !path->empty() && path->back().position == hexMap->FinishTilePosition();
    RaiseState(canRewind);
}

void RewindController::RewindStart() {
    // Outside group B a press goes straight to rewinding; in group B it does so only once the ship
    // is moving.
    if (!isBTest || drakkarMoveable->IsMove()) {
        RewindMove();
        return;
    }
    drakkarMoveable->StartMove();
    RaiseState(canRewind);
}

void RewindController::RewindMove() {
    // Set before RaiseState, so listeners hear that rewinding is active and no longer on offer in
    // one report.
    active = true;
    Engine::Time::SetScale(static_cast<float>(rewindValue));
    canRewind = false;
    RaiseState(false);
    RegisterEvent();
}

void RewindController::RegisterEvent() {
    const GameBehaviour* driver = Services().Find<GameBehaviour>();
    // The level number comes from the driver, so without one nothing is logged.
    if (!driver) return;
    Global::Main::Of(Services())
        .Analytic()
        .LogEvent(Global::Analytics::AnalyticEvents::LevelRewind(
            Global::LevelsManager::LocalToGlobal(driver->LevelData().locate)));
}

void RewindController::ResetRewind() {
    Engine::Time::SetScale(1.0f);
    active = false;
}

void RewindController::ResetState() {
    Engine::Time::SetScale(1.0f);
    canRewind = false;
    active = false;
    RaiseState(false);
}

}  // namespace Orvik::Game
