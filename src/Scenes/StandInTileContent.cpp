#include "Scenes/StandInTileContent.h"

namespace Orvik::Scenes {
// Everything is inline; the source keeps the one-class-per-pair layout of the game library.
static_assert(sizeof(StandInTileContent) > sizeof(Game::BaseTileContent));
}  // namespace Orvik::Scenes
