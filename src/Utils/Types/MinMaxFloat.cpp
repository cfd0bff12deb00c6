#include "Utils/Types/MinMaxFloat.h"

namespace Orvik::Utils::Types {
// Header-only today; the source keeps the one-class-per-pair layout of the game library.
static_assert(MinMaxFloat(1.0f, 3.0f).Clamp(0.5f) == 1.0f);
}  // namespace Orvik::Utils::Types
