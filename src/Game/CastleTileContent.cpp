/*
 * Passes the castle's power to the level driver, if there is one.
 */
#include "Game/CastleTileContent.h"

#include "Game/GameBehaviour.h"

namespace Orvik::Game {

void CastleTileContent::Use() {
    if (GameBehaviour* driver = GameBehaviour::Instance()) driver->DrakkarFinished(Power());
}

}  // namespace Orvik::Game
