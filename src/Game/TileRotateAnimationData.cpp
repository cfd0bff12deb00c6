#include "Game/TileRotateAnimationData.h"

namespace Orvik::Game {
// A plain record; the source keeps the one-class-per-pair layout of the game library.
static_assert(TileRotateAnimationData{}.moveDistance == 0.0f);
}  // namespace Orvik::Game
