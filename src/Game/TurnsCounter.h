#pragma once
// The player's turn count, which the stars are awarded on. It is not the
// number of taps: after every turn it is recounted as the number of single
// rotations between the whole board and its starting arrangement (the board's
// DeltaRotation), so turning a tile back takes turns off the count.

#include "engine/Event.h"

namespace Orvik::Game {

class PointyHexMap;

namespace Visual {
class TilePresenter;
}

class TurnsCounter {
public:
    // Raised with the new value whenever it is recounted or reset.
    Engine::OwnedEvent<TurnsCounter, int> OnValueChanged;

    // Counts `map`'s turns from now on: listens to its rotation starts. The
    // counter stops listening when it is destroyed; the board must outlive it
    // or be gone first.
    explicit TurnsCounter(PointyHexMap& map);
    TurnsCounter(const TurnsCounter&) = delete;
    TurnsCounter& operator=(const TurnsCounter&) = delete;

    int Value() const { return value; }

    // A tile began to turn (its new rotation already in place): recount.
    void TileRotateStart(Visual::TilePresenter& tile);
    // Back to 0; raises even when the value was 0 already.
    void Reset();
    // One more; the level flow does not use it.
    void Increment();

private:
    int value = 0;
    PointyHexMap& map;
    Engine::Subscription rotateStarted;
};

}  // namespace Orvik::Game
