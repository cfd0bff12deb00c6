#pragma once
// The board input: turns the player's taps on the board into tile turns. Each
// frame it reads the pointer; a touch that has just begun, is not over an
// on-screen control and comes while no rewind plays, is cast from the main
// camera onto the tiles, and the level driver plays a turn of the tile it
// hits (a frozen tile ignores it). Holding or dragging a finger turns nothing
// more.
//
// The tile taken is the one drawn at rest under the finger: the ray meets
// the plane of the tiles' tops, and the tile whose hexagon holds that point
// is turned, even while a neighbour is lifted by its own turn and its
// collider stands in the way. Only where that plane holds no tile (a tap on
// the side of a tile at the board's edge) does the collider hit decide.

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
    // The height of the tiles' tops at rest, where a tap is taken.
    float tileTopHeight = 0.0f;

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

private:
    // The tile whose hexagon at rest holds the ray's point on the tops'
    // plane, or none.
    Visual::TilePresenter* TileAtRest(const Engine::Ray& ray, Engine::Vec3& touchPoint) const;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override { Input(); }
};

}  // namespace Orvik::Game
