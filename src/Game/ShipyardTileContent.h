#pragma once
// A shipyard: the first time the ship reaches its tile's centre it gives the
// ship one point of power, whatever its own power (which is only what its
// banner shows), and hands over the goods stacked on its quay.

#include <vector>

#include "Game/BaseTileContent.h"
#include "engine/Clip.h"

namespace Orvik::Game {

class ShipyardTileContent final : public BaseTileContent {
public:
    // Template data: the sound, and the goods shown while the shipyard is unused.
    Engine::ClipRef battleSound;
    std::vector<Engine::Entity*> provisions;

    // In the same order as the tower's use: sound and pulse, the power, then
    // used, goods taken, banner hidden.
    void Use() override;
    void ResetState() override;
    // Shows or hides every provision, in list order.
    void SetActiveProvision(bool isActive);

    bool IsUsed() const { return isUsed; }

private:
    bool isUsed = false;
};

}  // namespace Orvik::Game
