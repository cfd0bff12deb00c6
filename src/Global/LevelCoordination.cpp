#include "Global/LevelCoordination.h"

namespace Orvik::Global {
// A plain value; the source keeps the one-class-per-pair layout of the game library.
static_assert(LevelCoordination() == LevelCoordination(0, 0));
}  // namespace Orvik::Global
