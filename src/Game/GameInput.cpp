#include "Game/GameInput.h"

#include <cmath>

#include "Game/GameBehaviour.h"
#include "Game/Move.h"
#include "Game/PointyHexMap.h"
#include "Game/RewindController.h"
#include "Game/Visual/TilePresenter.h"
#include "Inputs/CI.h"
#include "Levels/TilesConfig.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Services.h"

namespace Orvik::Game {

void GameInput::OnCreate() {
    if (!mainCamera) mainCamera = Engine::Camera::Main();
    if (!driver) driver = Services().Find<GameBehaviour>();
    if (!rewind && driver) rewind = &driver->Rewind();
}

void GameInput::OnBegin() {
    // The scene's camera is switched on with the scene, which may come after
    // this component's creation.
    if (!mainCamera) mainCamera = Engine::Camera::Main();
}

void GameInput::Input() {
    Inputs::IDeviceInput& input = Inputs::CI::Input(Services());
    if (!input.WasTouch()) return;
    if (input.PointerOverUI()) return;
    if (rewind && rewind->Active()) return;
    if (input.Phase() != Inputs::TouchPhase::Began) return;

    screenTouch = input.Position();
    selectedTile = RaycastTile(screenTouch, tileTouchPoint);
    if (selectedTile && driver) driver->Play(Move::Turn(selectedTile->Position()));
}

Visual::TilePresenter* GameInput::RaycastTile(Engine::Vec3 screenPos, Engine::Vec3& touchPoint) const {
    touchPoint = Engine::Vec3::Zero();
    if (!mainCamera) return nullptr;
    const Engine::Ray ray = mainCamera->RayFromScreen(screenPos);
    if (Visual::TilePresenter* atRest = TileAtRest(ray, touchPoint)) return atRest;
    const auto hit = Engine::Physics::CastRay(ray, Engine::Unlimited, tileLayer);
    if (!hit) return nullptr;
    touchPoint = hit->point;
    return hit->collider->Get<Visual::TilePresenter>();
}

Visual::TilePresenter* GameInput::TileAtRest(const Engine::Ray& ray, Engine::Vec3& touchPoint) const {
    if (!driver || std::abs(ray.direction.y) < 1e-6f) return nullptr;
    const float along = (tileTopHeight - ray.origin.y) / ray.direction.y;
    if (along < 0.0f) return nullptr;
    const Engine::Vec3 point = ray.At(along);
    // A pointy-top hexagon of circumradius r about a tile's centre holds the
    // points with |dx| <= r sqrt(3)/2 and |dx| / sqrt(3) + |dz| <= r; a tile
    // turning or lifted keeps its centre across the board.
    const float r = Levels::TilesConfig::Of(Services()).tileSize.y * 0.5f;
    constexpr float SQRT3 = 1.7320508f;
    for (const auto& entry : driver->HexMap().Tiles()) {
        const Engine::Vec3 centre = entry.tile->GetTransform().WorldPosition();
        const float dx = std::abs(point.x - centre.x);
        const float dz = std::abs(point.z - centre.z);
        if (dx <= r * SQRT3 * 0.5f && dx / SQRT3 + dz <= r) {
            touchPoint = point;
            return entry.tile;
        }
    }
    return nullptr;
}

}  // namespace Orvik::Game
