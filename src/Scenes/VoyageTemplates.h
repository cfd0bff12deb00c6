#pragma once
// The voyage's templates: the four content kinds (waiting ship, castle, tower,
// shipyard) under the board generator's content names, and the sailing ship
// with its plume and its power banner.

#include <string_view>

namespace Orvik::Scenes {

class VoyageTemplates {
public:
    VoyageTemplates() = delete;

    static constexpr std::string_view DRAKKAR_TEMPLATE = "Voyage/Drakkar";

    // Where the ship's trace points lie along its length, in its own space
    // (origin amidships on the waterline, bow toward +z): the bow and stern
    // points near its ends, so the bow reaches a new tile before the middle
    // and the stern after it; all of them a little above the water, inside
    // the tiles' colliders.
    static constexpr float TRACE_BOW_Z = 0.3f;
    static constexpr float TRACE_STERN_Z = -0.3f;
    static constexpr float TRACE_HEIGHT = 0.1f;
    // The ship sails a tile (sqrt 3 from centre to centre) in about 1.7 s and
    // turns at 240 degrees a second.
    static constexpr float DRAKKAR_SPEED = 1.0f;
    static constexpr float DRAKKAR_ROTATION = 240.0f;
    // The power banner just over the sailing ship's mast, well below the
    // tiles' banners (1.3): when the ship sails under a tile's banner, the
    // two numbers stay apart.
    static constexpr float POWER_BANNER_HEIGHT = 0.75f;

    // Registers the content templates under BoardTemplates::ContentTemplate's
    // names and the ship, once per runtime (a second call throws).
    static void Register();
};

}  // namespace Orvik::Scenes
