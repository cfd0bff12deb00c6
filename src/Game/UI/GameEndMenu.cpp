#include "Game/UI/GameEndMenu.h"

namespace Orvik::Game::UI {
// Everything is inline so far; the source keeps the one-class-per-pair layout of the game library.
static_assert(sizeof(GameEndMenu) > sizeof(BaseGameMenu));
}  // namespace Orvik::Game::UI
