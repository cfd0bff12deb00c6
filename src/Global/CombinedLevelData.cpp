#include "Global/CombinedLevelData.h"

namespace Orvik::Global {
// A plain value; the source keeps the one-class-per-pair layout of the game library.
static_assert(CombinedLevelData().levelData == nullptr);
}  // namespace Orvik::Global
