#pragma once
// Behind the heads-up menu's rewind button: rewinding raises the global time
// scale so that a voyage whose route already reaches the finish plays out
// quickly. In group B of the timer experiment the same button first starts
// the ship (with a play icon) and becomes the rewind button once the ship
// sails. Once used, rewinding is not offered again in the same attempt.
//
// It hears the routes the voyage reports from its creation on; the level
// scene creates it before the level driver, so it hears the first one too.

#include <vector>

#include "Game/PathTile.h"
#include "engine/Entity.h"
#include "engine/Event.h"

namespace Orvik::Game {

class DrakkarMoveable;
class PointyHexMap;

class RewindController : public Engine::Component {
public:
    // What the button should show: (canRewind, active, isPlayIcon).
    Engine::OwnedEvent<RewindController, bool, bool, bool> OnRewindStateChanged;

    // Scene data.
    DrakkarMoveable* drakkarMoveable = nullptr;
    PointyHexMap* hexMap = nullptr;
    int rewindValue = 10;  // the global time scale while rewinding

    // A route was reported: rewinding may be offered when it ends on the
    // finish tile. Reports the button's state after every route.
    void PathComplete(const std::vector<PathTile>* path);
    // The button: starts the ship in group B while it waits, rewinds otherwise.
    void RewindStart();
    void RewindMove();
    // Logs "level_rewind" with the level's number.
    void RegisterEvent();
    // Normal speed again, without a report; nothing in the game calls it.
    void ResetRewind();
    // Back to the start of an attempt: normal speed, nothing offered.
    void ResetState();

    bool CanRewind() const { return canRewind; }
    void SetCanRewind(bool value) { canRewind = value; }
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    // Group B while the ship has not set sail: the button starts it.
    bool IsPlayIcon() const;

protected:
    void OnCreate() override;

private:
    void RaiseState(bool canRewindShown);

    bool canRewind = false;
    bool active = false;
    bool isBTest = false;
    Engine::Subscription pathSubscription;
};

}  // namespace Orvik::Game
