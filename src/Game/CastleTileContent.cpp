/*
 * Passes this castle's power to the level driver, or does nothing without one.
 */
#include "Game/CastleTileContent.h"

#include "Game/GameBehaviour.h"
#include "engine/Services.h"

namespace Orvik::Game {

void CastleTileContent::Use() {
    if (GameBehaviour* driver = Services().Find<GameBehaviour>()) driver->DrakkarFinished(Power());
}

}  // namespace Orvik::Game
