/*
 * Late in the frame the object's world position goes to the plume's material, with w at 0; without
 * a mesh nothing happens.
 */
#include "Game/WaterPlume.h"

#include "engine/MeshView.h"

namespace Orvik::Game {

void WaterPlume::OnLateFrame() {
    const Engine::Vec3 p = GetTransform().WorldPosition();
    UpdateTrail({p.x, p.y, p.z, 0.0f});
}

void WaterPlume::UpdateTrail(Engine::Vec4 position) {
    if (waterPlume) waterPlume->SetVectorProperty(START_POSITION, position);
}

}  // namespace Orvik::Game
