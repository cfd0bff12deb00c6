#include "Utils/Types/MinMaxInt.h"

namespace Orvik::Utils::Types {
// Header-only today; the source keeps the one-class-per-pair layout of the game library.
static_assert(MinMaxInt(1, 3).Clamp(5) == 3);
}  // namespace Orvik::Utils::Types
