#pragma once
// The longship and the water it throws up.
//
// The drakkar's origin sits on the waterline amidships, its bow toward +z; it
// is about 0.7 long and narrower than a channel, so it sails between the banks. The plume is a
// flat wake on the water: its point at the origin (where it meets the stern),
// opening toward -z.

#include "engine/Mesh.h"

namespace Orvik::Scenes::Art {

struct ShipShape {
    static constexpr float LENGTH = 0.7f;       // from the stern curl to the prow curl
    static constexpr float HALF_WIDTH = 0.17f;  // the yard across the mast, the widest part
    static constexpr float STERN_Z = -0.3f;     // where the plume belongs, in the ship's space
    static constexpr float PLUME_LENGTH = 0.42f;
    static constexpr float PLUME_HALF_WIDTH = 0.16f;
};

Engine::Mesh BuildDrakkar();
Engine::Mesh BuildWaterPlume();

}  // namespace Orvik::Scenes::Art
