#pragma once
// The board input: turns the player's taps on the board into tile turns. Each
// frame it reads the pointer; a touch that has just begun, is not over an
// on-screen control and comes while no rewind plays, is cast from the main
// camera onto the tiles, and the level driver plays a turn of the tile it
// hits (a frozen tile ignores it). Holding or dragging a finger turns nothing
// more.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics.h"

namespace Engine {
class Camera;
}

namespace Orvik::Game {

namespace Visual {
class TilePresenter;
}
class GameBehaviour;
class RewindController;

class GameInput : public Engine::Component {
public:
    // Scene data.
    Engine::LayerMask tileLayer = Engine::AllLayers;

    // Taken at creation: the scene's main camera, the level driver, which
    // plays the taps as moves, and its rewind control (the driver must exist
    // before this component).
    Engine::Camera* mainCamera = nullptr;
    GameBehaviour* driver = nullptr;
    RewindController* rewind = nullptr;

    // The last tap: the tile it hit (or none), where it hit it (or zero) and
    // where on the screen it was.
    Visual::TilePresenter* selectedTile = nullptr;
    Engine::Vec3 tileTouchPoint;
    Engine::Vec3 screenTouch;

    // Reads the pointer once; see the header comment.
    void Input();
    // The tile under a screen point, cast from the main camera onto the tile
    // layer without a distance limit; touchPoint is the hit point, or zero.
    Visual::TilePresenter* RaycastTile(Engine::Vec3 screenPos, Engine::Vec3& touchPoint) const;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override { Input(); }
};

}  // namespace Orvik::Game
