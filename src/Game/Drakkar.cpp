#include "Game/Drakkar.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Game/PointyHexMap.h"
#include "Game/TileAnimation.h"
#include "Game/Visual/TilePresenter.h"
#include "engine/Collider.h"
#include "engine/Time.h"

namespace Orvik::Game {

void Drakkar::Move() {
    // A voyage still under way ends first: two routines would sail one ship.
    Stop();
    const std::uint32_t voyage = voyageId;
    const Engine::RoutineHandle handle = StartRoutine(MoveRoutine(voyage));
    // The first step has run; a stop inside it (or a handler that stopped
    // the ship) leaves nothing to remember.
    if (voyageId == voyage && IsRoutineRunning(handle)) {
        moveRoutine = handle;
        moving = true;
    }
    UpdateRaycasts();
}

void Drakkar::Stop() {
    ++voyageId;
    if (!moveRoutine.IsNone()) StopRoutine(moveRoutine);
    moveRoutine = {};
    moving = false;
}

void Drakkar::ResetState() {
    Stop();
    backTile = nullptr;
    centerTile = nullptr;
    frontTileTraced = nullptr;
    destinationPathTile.reset();
    // Forgotten as well, so a restarted voyage first heads for the start
    // tile's centre and examines every tile its bow reaches, as the first did.
    destinateCenter = false;
    frontTile = nullptr;
    tailTile = nullptr;
}

Engine::Vec3 Drakkar::GetDestinationPoint() const {
    if (!destinateCenter) return GetDestinationPoint(currentPathTile.position, Core::Transition::Center);
    if (destinationPathTile) return GetDestinationPoint(destinationPathTile->position, Core::Transition::Center);
    return GetDestinationPoint(currentPathTile.position, currentPathTile.originTo);
}

Engine::Vec3 Drakkar::GetDestinationPoint(Engine::Vec2i position, Core::Transition transition) const {
    if (!map) throw std::logic_error("The ship has no board");
    const Visual::PathPointSide point = map->Tiles().At(position).GetPoint(transition);
    if (point.IsEmpty()) {
        const auto name = Core::TransitionName(transition);
        throw std::runtime_error("The tile at (" + std::to_string(position.x) + ", " + std::to_string(position.y) +
                                 ") has no route point " +
                                 (name ? std::string(*name) : std::to_string(Core::ToInt(transition))));
    }
    return point.position->WorldPosition();
}

void Drakkar::MoveTo(Engine::Vec3 point) {
    const float dt = Engine::Time::Delta();
    Engine::Transform& transform = GetTransform();
    const Engine::Vec3 position = Engine::Vec3::StepToward(transform.WorldPosition(), point, drakkarSpeed * dt);
    transform.SetWorldPosition(position);
    const Engine::Vec3 d = point - position;
    // On the point itself there is no direction to head for: the ship keeps
    // its heading instead of swinging round to face +x.
    if (d.x * d.x + d.z * d.z <= 1e-12f) return;
    const float yaw = 90.0f - std::atan2(d.z, d.x) * Engine::RadToDeg;
    const Engine::Quat wanted = Engine::Quat::FromEuler(0.0f, yaw, 0.0f);
    transform.SetWorldRotation(
        Engine::Quat::TurnToward(transform.WorldRotation(), wanted, drakkarSpeed * drakkarRotation * dt));
}

void Drakkar::UpdateRaycasts() {
    backTile = backTrace ? RaycastTile(backTrace->WorldPosition()) : nullptr;
    centerTile = centerTrace ? RaycastTile(centerTrace->WorldPosition()) : nullptr;
    frontTileTraced = frontTrace ? RaycastTile(frontTrace->WorldPosition()) : nullptr;
}

Visual::TilePresenter* Drakkar::RaycastTile(Engine::Vec3 position) const {
    Engine::Vec3 unused;
    return RaycastTile(position, unused);
}

Visual::TilePresenter* Drakkar::RaycastTile(Engine::Vec3 position, Engine::Vec3& touchPoint) const {
    const auto hit = Engine::Physics::CastRay(position, {0.0f, -1.0f, 0.0f}, RAYCAST_DISTANCE, tileLayer);
    if (!hit) {
        touchPoint = Engine::Vec3::Zero();
        return nullptr;
    }
    touchPoint = hit->point;
    return hit->collider->Get<Visual::TilePresenter>();
}

bool Drakkar::RaiseAndContinue(Engine::OwnedEvent<Drakkar, Engine::Vec2i>& event, Engine::Vec2i position, std::uint32_t voyage) {
    event.Raise(position);
    return voyageId == voyage;
}

void Drakkar::StopShort(std::uint32_t voyage) {
    OnStoped.Raise(currentPathTile.position);
    if (voyageId != voyage) return;  // a handler already ended or restarted the voyage
    ++voyageId;
    moveRoutine = {};
    moving = false;
}

Engine::Routine Drakkar::MoveRoutine(std::uint32_t voyage) {
    if (!RaiseAndContinue(OnTileCenter, currentPathTile.position, voyage)) co_return;
    while (true) {
        const Engine::Vec3 target = GetDestinationPoint();
        MoveTo(target);

        // Arrival at the point headed for.
        if (Engine::Vec3::Distance(GetTransform().WorldPosition(), target) < ARRIVAL_DISTANCE) {
            if (!destinationPathTile && destinateCenter) {
                StopShort(voyage);
                co_return;
            }
            destinateCenter = true;
            if (!RaiseAndContinue(OnTileCenter, currentPathTile.position, voyage)) co_return;
        }

        // The bow reaches a tile not yet handled.
        if (frontTileTraced && frontTileTraced != centerTile && frontTileTraced != frontTile) {
            frontTile = frontTileTraced;
            if (frontTile->Animation().AnimationPlaying() || !destinationPathTile) {
                StopShort(voyage);
                co_return;
            }
            if (!RaiseAndContinue(OnTileEnter, frontTile->Data().position, voyage)) co_return;
        }

        // The middle crosses into the next tile. The bow check makes sure a
        // next tile is set by then; should it not be (a bow trace that missed
        // the tile), the ship has nowhere to go and stops short.
        if (centerTile && centerTile->Data().position != currentPathTile.position) {
            if (!destinationPathTile) {
                StopShort(voyage);
                co_return;
            }
            destinateCenter = false;
            frontTile = nullptr;
            tailTile = backTile;
            currentPathTile = *destinationPathTile;
            destinationPathTile.reset();
            if (!RaiseAndContinue(OnTileMiddleEnter, centerTile->Data().position, voyage)) co_return;
        }

        // The stern has left the tile it was on.
        if (backTile && backTile == centerTile && tailTile && backTile != tailTile) {
            if (!RaiseAndContinue(OnTileExit, tailTile->Data().position, voyage)) co_return;
            tailTile = backTile;
        }

        co_await Engine::NextFrame();
    }
}

}  // namespace Orvik::Game
