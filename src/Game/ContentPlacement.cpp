#include "Game/ContentPlacement.h"

namespace Orvik::Game {
// A plain record; the source keeps the one-class-per-pair layout of the game library.
static_assert(ContentPlacement{}.type == TileContentType::None);
}  // namespace Orvik::Game
