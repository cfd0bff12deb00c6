#pragma once
// Frames the level's board once, when the level starts. It sits on the camera
// rig's pivot, with the game camera as a child: the pivot goes over the
// middle of the board's grid, the camera is pulled back along the pivot's
// local -z by a distance that grows with the board's extent, the pivot tilts
// to its start pitch and the camera looks at the pivot. It does not move
// afterwards, and a level restart does not frame again.

#include <utility>

#include "Game/TileIndex.h"
#include "Utils/Types/MinMaxFloat.h"
#include "Utils/Types/MinMaxInt.h"
#include "engine/Entity.h"

namespace Orvik::Game {

class PointyHexMap;

class CameraRotator : public Engine::Component {
public:
    // Scene data.
    Engine::Transform* cameraTransform = nullptr;
    // Range of the pivot's pitch in degrees; the start pitch is its middle.
    Utils::Types::MinMaxFloat rotateBorders{30.0f, 70.0f};
    // Settings kept with the rig that nothing reads.
    float rotateSpeed = 1.0f;
    float distanceScaler = 4.0f;

    void Init(const PointyHexMap& map);
    // (smallest x, largest x) and (smallest y, largest y) over the tiles'
    // positions; a board without tiles gives (0, 0) for both.
    static std::pair<Utils::Types::MinMaxInt, Utils::Types::MinMaxInt> FindMinMax(const TileIndex& tiles);
    // How far the camera stands from the pivot for a board spanning dx
    // columns and dy rows beyond its first (the grid ranges' widths).
    static float CameraDistance(float dx, float dy);
    void SetStartRotation();
    // The rig has no free rotation; nothing calls this.
    void Rotate(float /*delta*/) {}
};

}  // namespace Orvik::Game
