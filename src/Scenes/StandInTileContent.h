#pragma once
// A content that only counts what happens to it: the board's contents until
// the real kinds (castle, tower, shipyard, waiting ship) are registered in
// their place under the same template names.

#include "Game/BaseTileContent.h"

namespace Orvik::Scenes {

class StandInTileContent final : public Game::BaseTileContent {
public:
    void Use() override { ++useCount; }
    void ResetState() override { ++resetCount; }

    int UseCount() const { return useCount; }
    int ResetCount() const { return resetCount; }

private:
    int useCount = 0;
    int resetCount = 0;
};

}  // namespace Orvik::Scenes
