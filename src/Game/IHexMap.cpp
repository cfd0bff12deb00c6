#include "Game/IHexMap.h"

namespace Orvik::Game {
// An interface; the source keeps the one-class-per-pair layout of the game library.
static_assert(sizeof(IHexMap) == sizeof(void*));
}  // namespace Orvik::Game
