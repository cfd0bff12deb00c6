#include "Game/PathTile.h"

namespace Orvik::Game {
// A plain value; the source keeps the one-class-per-pair layout of the game library.
static_assert(PathTile({1, 2}, Core::Transition::Left, Core::Transition::Right).originTo == Core::Transition::Right);
}  // namespace Orvik::Game
