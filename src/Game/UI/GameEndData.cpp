#include "Game/UI/GameEndData.h"

namespace Orvik::Game::UI {
// A plain record; the source keeps the one-class-per-pair layout of the game library.
static_assert(GameEndData{} == GameEndData{0, 0, 0, false});
}  // namespace Orvik::Game::UI
