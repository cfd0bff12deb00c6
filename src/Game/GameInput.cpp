#include "Game/GameInput.h"

#include "Game/GameBehaviour.h"
#include "Game/Move.h"
#include "Game/RewindController.h"
#include "Game/Visual/TilePresenter.h"
#include "Inputs/CI.h"
#include "engine/Camera.h"
#include "engine/Collider.h"

namespace Orvik::Game {

void GameInput::OnCreate() {
    if (!mainCamera) mainCamera = Engine::Camera::Main();
    if (!driver) driver = GameBehaviour::Instance();
    if (!rewind && driver) rewind = &driver->Rewind();
}

void GameInput::OnBegin() {
    // The scene's camera is switched on with the scene, which may come after
    // this component's creation.
    if (!mainCamera) mainCamera = Engine::Camera::Main();
}

void GameInput::Input() {
    Inputs::IDeviceInput& input = Inputs::CI::Input();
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
    const auto hit = Engine::Physics::CastRay(mainCamera->RayFromScreen(screenPos), Engine::Unlimited, tileLayer);
    if (!hit) return nullptr;
    touchPoint = hit->point;
    return hit->collider->Get<Visual::TilePresenter>();
}

}  // namespace Orvik::Game
