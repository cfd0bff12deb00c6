#include "Game/CameraRotator.h"

#include <algorithm>
#include <cmath>

#include "Game/MapGenerator.h"
#include "Game/PointyHexMap.h"

namespace Orvik::Game {

void CameraRotator::Init(const PointyHexMap& map) {
    const Engine::Vec2 size = MapGenerator::HexSizes();
    const auto [x, y] = FindMinMax(map.Tiles());
    const auto mid = [](const Utils::Types::MinMaxInt& range) {
        return (static_cast<float>(range.Min()) + static_cast<float>(range.Max())) / 2.0f;
    };
    // The grid indices are scaled as they are: the pivot sits over the middle
    // of the index ranges, not of the rows as the pointy layout shifts them.
    GetTransform().SetWorldPosition({mid(x) * size.x, 0.0f, mid(y) * size.y});
    const float dx = static_cast<float>(x.Max() - x.Min());
    const float dy = static_cast<float>(y.Max() - y.Min());
    if (cameraTransform) cameraTransform->SetLocalPosition({0.0f, 0.0f, -CameraDistance(dx, dy)});
    SetStartRotation();
}

std::pair<Utils::Types::MinMaxInt, Utils::Types::MinMaxInt> CameraRotator::FindMinMax(const TileIndex& tiles) {
    if (tiles.Empty()) return {{0, 0}, {0, 0}};
    Engine::Vec2i low = tiles[0].position;
    Engine::Vec2i high = low;
    for (const auto& entry : tiles) {
        low = {std::min(low.x, entry.position.x), std::min(low.y, entry.position.y)};
        high = {std::max(high.x, entry.position.x), std::max(high.y, entry.position.y)};
    }
    return {{low.x, high.x}, {low.y, high.y}};
}

float CameraRotator::CameraDistance(float dx, float dy) {
    const float wide = std::ceil(dx * 0.5f + 1.0f) * 3.5f;
    const float tall = std::ceil(dy * 0.5f + 1.0f) * 6.0f;
    // A board one tile wide divides by zero: +infinity, clamped to the tall
    // distance. A board of one tile (0 / 0) is a single row, framed by the
    // wide distance like every other single row.
    const float t = dx == 0.0f ? (dy == 0.0f ? 0.0f : 1.0f) : dy / dx;
    return wide + (tall - wide) * std::clamp(t, 0.0f, 1.0f);
}

void CameraRotator::SetStartRotation() {
    const float pitch = (rotateBorders.Min() + rotateBorders.Max()) / 2.0f;
    Engine::Transform& pivot = GetTransform();
    // Only the pitch is set: a rig placed with a yaw or a roll keeps them.
    const Engine::Vec3 angles = pivot.WorldRotation().ToEuler();
    pivot.SetWorldRotation(Engine::Quat::FromEuler(pitch, angles.y, angles.z));
    if (cameraTransform) cameraTransform->LookAt(pivot.WorldPosition(), pivot.Up());
}

}  // namespace Orvik::Game
