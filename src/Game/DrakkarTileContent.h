#pragma once
// The ship waiting on the start tile. When the voyage begins the sailing ship
// takes its place, so the waiting one vanishes; a restart brings it back.

#include "Game/BaseTileContent.h"

namespace Orvik::Game {

class DrakkarTileContent final : public BaseTileContent {
public:
    void Use() override;
    void ResetState() override;
};

}  // namespace Orvik::Game
