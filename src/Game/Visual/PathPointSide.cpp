#include "Game/Visual/PathPointSide.h"

namespace Orvik::Game::Visual {
// A plain value; the source keeps the one-class-per-pair layout of the game library.
static_assert(PathPointSide{}.transition == Core::Transition{});
}  // namespace Orvik::Game::Visual
