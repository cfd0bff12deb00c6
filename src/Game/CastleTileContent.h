#pragma once
// The castle on the finish tile. Reaching it ends the voyage: the level driver
// compares the ship's power with the castle's own power.

#include "Game/BaseTileContent.h"

namespace Orvik::Game {

class CastleTileContent final : public BaseTileContent {
public:
    // Asks the level driver to end the voyage, every time: the castle keeps
    // no state of its own.
    void Use() override;
    void ResetState() override {}
};

}  // namespace Orvik::Game
