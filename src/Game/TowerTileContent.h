#pragma once
// An enemy tower: the first time the ship reaches its tile's centre it takes
// one point of the ship's power, whatever its own power (which is only what
// its banner shows), with a battle sound and a pulse of the tower.

#include "Game/BaseTileContent.h"
#include "engine/Clip.h"

namespace Orvik::Game {

class TowerTileContent final : public BaseTileContent {
public:
    // Template data.
    Engine::ClipRef battleSound;

    // Sound and pulse first, then the power: when the point taken ends the
    // level, the driver opens its screen from inside the power's change, and
    // the battle is still heard and seen behind it. The tower counts as used
    // and its banner goes only after the driver has had its say.
    void Use() override;
    void ResetState() override;

    bool IsUsed() const { return isUsed; }

private:
    bool isUsed = false;
};

}  // namespace Orvik::Game
