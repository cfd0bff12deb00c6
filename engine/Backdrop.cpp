/*
 * Stores the haze only after its distances pass the check, so a throw leaves the previous one in
 * place.
 */
#include "engine/Backdrop.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

void Backdrop::SetHaze(DistanceHaze haze) {
    // Not a number would slip through the comparisons, hence the finiteness tests.
    if (!std::isfinite(haze.nearDistance) || !std::isfinite(haze.farDistance) || haze.nearDistance < 0 ||
        haze.farDistance <= haze.nearDistance)
        throw std::invalid_argument("Backdrop::SetHaze: the far distance must lie beyond the near one (" +
                                    std::to_string(haze.nearDistance) + " .. " + std::to_string(haze.farDistance) +
                                    ")");
    haze_ = haze;
}

}  // namespace Engine
