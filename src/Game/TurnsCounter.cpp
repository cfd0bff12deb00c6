/*
 * Copies the map's DeltaRotation into the count whenever a tile starts turning, and raises the
 * result.
 */
#include "Game/TurnsCounter.h"

#include "Game/PointyHexMap.h"

namespace Orvik::Game {

TurnsCounter::TurnsCounter(PointyHexMap& map)
    : map(map),
      rotateStarted(map.OnTileRotateStarted.SubscribeScoped([this](Visual::TilePresenter& t) { TileRotateStart(t); })) {}

void TurnsCounter::TileRotateStart(Visual::TilePresenter& /*tile*/) {
    // Assigned, not added, so whatever Increment contributed is gone after the next turn.
    value = map.DeltaRotation();
    OnValueChanged.Raise(value);
}

void TurnsCounter::Reset() {
    value = 0;
    OnValueChanged.Raise(0);
}

void TurnsCounter::Increment() {
    ++value;
    OnValueChanged.Raise(value);
}

}  // namespace Orvik::Game
