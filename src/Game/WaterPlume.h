#pragma once
// The water the ship throws up: hands the ship's world position to the
// plume's own material every frame, so the water shader knows where the
// water is stirred (how it shapes the plume from it is the material's
// business).

#include "engine/Entity.h"
#include "engine/Matrix4.h"

namespace Engine {
class MeshView;
class TrailView;
}  // namespace Engine

namespace Orvik::Game {

class WaterPlume : public Engine::Component {
public:
    static constexpr const char* START_POSITION = "_StartPosition";

    // Template data. The trail is kept for the art; nothing here drives it.
    Engine::TrailView* waterTrail = nullptr;
    Engine::MeshView* waterPlume = nullptr;

    void UpdateTrail(Engine::Vec4 position);

protected:
    // After the ship's own motion of the frame (its routine), so the plume
    // is drawn where the ship is now, not where it was a frame ago.
    void OnLateFrame() override;
};

}  // namespace Orvik::Game
