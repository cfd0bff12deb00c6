#include "Game/GenerationFactoryContentContainer.h"

namespace Orvik::Game {
// A plain record; the source keeps the one-class-per-pair layout of the game library.
static_assert(sizeof(GenerationFactoryContentContainer) > sizeof(TileContentType));
}  // namespace Orvik::Game
