#include "Game/CameraRotator.h"

#include <algorithm>
#include <cmath>

#include "Game/PointyHexMap.h"
#include "Game/RotatedBanner.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "engine/Camera.h"

namespace Orvik::Game {

namespace {

// Distances the search for a fit stays within, in world units.
constexpr float NEAREST_DISTANCE = 0.5f;
constexpr float FARTHEST_DISTANCE = 2000.0f;
// Rounds of fitting the distance and then centring the picture; the picture's
// centre moves little once the distance is right, so a few suffice.
constexpr int CENTRING_ROUNDS = 4;

// Where a ray meets the level plane at this height, if ahead of it.
std::optional<Engine::Vec3> OnGround(const Engine::Ray& ray, float height) {
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    const float along = (height - ray.origin.y) / ray.direction.y;
    if (along < 0.0f) return std::nullopt;
    return ray.At(along);
}

}  // namespace

void CameraRotator::Init(const PointyHexMap& map) {
    boardPoints.clear();
    float left = 0, right = 0, near = 0, far = 0;
    bool first = true;
    for (const auto& entry : map.Tiles()) {
        const Engine::Vec3 centre = entry.tile->GetTransform().WorldPosition();
        // A pointy-top hex: corners at 30 + 60k degrees.
        for (int k = 0; k < 6; ++k) {
            const float a = (30.0f + 60.0f * static_cast<float>(k)) * Engine::DegToRad;
            const float x = centre.x + tileRadius * std::cos(a);
            const float z = centre.z + tileRadius * std::sin(a);
            for (float y : {tileHeights.Min(), tileHeights.Max()}) boardPoints.push_back({x, centre.y + y, z});
            left = first ? x : std::min(left, x);
            right = first ? x : std::max(right, x);
            near = first ? z : std::min(near, z);
            far = first ? z : std::max(far, z);
            first = false;
        }
        // A banner faces the camera, so its sign is framed as a box about its
        // centre across the ground and up and down.
        const RotatedBanner* banner = entry.tile->Content().Banner();
        if (!map.ContentAvailable() || !banner || !banner->GetEntity().ActiveSelf()) continue;
        const Engine::Vec3 at = banner->GetTransform().WorldPosition();
        for (float dx : {-bannerHalfSize.x, bannerHalfSize.x})
            for (float dy : {-bannerHalfSize.y, bannerHalfSize.y})
                for (float dz : {-bannerHalfSize.x, bannerHalfSize.x}) boardPoints.push_back(at + Engine::Vec3{dx, dy, dz});
    }
    // The pivot starts over the middle of the tiles as drawn; framing then
    // shifts it to centre the picture.
    boardCentre = {(left + right) / 2.0f, 0.0f, (near + far) / 2.0f};
    GetTransform().SetWorldPosition(boardCentre);
    SetStartRotation();
    const Engine::Camera* camera = cameraTransform ? cameraTransform->GetEntity().Get<Engine::Camera>() : nullptr;
    const Engine::Vec2 screen = camera ? camera->ScreenSize() : Engine::Vec2{1080.0f, 1920.0f};
    Frame({static_cast<int>(screen.x), static_cast<int>(screen.y)});
}

void CameraRotator::OnLateFrame() {
    const Engine::Camera* camera = cameraTransform ? cameraTransform->GetEntity().Get<Engine::Camera>() : nullptr;
    if (!camera || boardPoints.empty()) return;
    const Engine::Vec2i screen{static_cast<int>(camera->ScreenSize().x), static_cast<int>(camera->ScreenSize().y)};
    if (screen != framedFor) Frame(screen);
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

Engine::CameraView CameraRotator::ViewFrom(Engine::Vec3 pivot, float distance, Engine::Vec2i screen) const {
    const Engine::Quat rotation = GetTransform().WorldRotation();
    const Engine::Vec3 forward = rotation * Engine::Vec3::Forward();
    const Engine::Camera* camera = cameraTransform ? cameraTransform->GetEntity().Get<Engine::Camera>() : nullptr;
    const Engine::CameraLens lens = camera ? camera->Lens() : Engine::CameraLens{};
    return Engine::CameraView(pivot - forward * distance, Engine::Quat::LookAlong(forward, rotation * Engine::Vec3::Up()),
                              lens, {static_cast<float>(screen.x), static_cast<float>(screen.y)});
}

std::optional<Engine::Box2> CameraRotator::Picture(const Engine::CameraView& view) const {
    Engine::Box2 box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Engine::Vec3& point : boardPoints) {
        const Engine::Vec3 p = view.WorldToScreen(point);
        if (p.z <= view.Lens().nearDistance) return std::nullopt;
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

float CameraRotator::FitDistance(Engine::Vec3 pivot, const Engine::Box2& area, Engine::Vec2i screen) const {
    const auto fits = [&](float distance) {
        const std::optional<Engine::Box2> picture = Picture(ViewFrom(pivot, distance, screen));
        return picture && picture->min.x >= area.min.x && picture->max.x <= area.max.x &&
               picture->min.y >= area.min.y && picture->max.y <= area.max.y;
    };
    // The picture shrinks toward the pivot's as the camera backs away, so
    // "fits" turns true once and stays: bisect for where.
    float low = NEAREST_DISTANCE, high = NEAREST_DISTANCE * 2.0f;
    while (!fits(high) && high < FARTHEST_DISTANCE) high *= 2.0f;
    if (high >= FARTHEST_DISTANCE) return FARTHEST_DISTANCE;
    for (int i = 0; i < 30 && high - low > 1e-3f; ++i) {
        const float middle = (low + high) / 2.0f;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

void CameraRotator::Frame(Engine::Vec2i screen) {
    framedFor = screen;
    if (!cameraTransform) return;
    screen = {std::max(1, screen.x), std::max(1, screen.y)};
    Engine::Box2 area = viewArea ? viewArea(screen)
                                 : Engine::Box2{{0, 0}, {static_cast<float>(screen.x), static_cast<float>(screen.y)}};
    // A screen too small for the bars still shows the board, over them.
    if (area.Width() <= 1.0f || area.Height() <= 1.0f)
        area = Engine::Box2{{0, 0}, {static_cast<float>(screen.x), static_cast<float>(screen.y)}};

    Engine::Vec3 pivot = boardCentre;
    float distance = FitDistance(pivot, area, screen);
    if (!boardPoints.empty()) {
        // Perspective shows the near rows larger than the far ones, and the
        // bars leave the free part of the screen off its middle: move the
        // pivot across the board until the picture's centre is the area's.
        for (int round = 0; round < CENTRING_ROUNDS; ++round) {
            const Engine::CameraView view = ViewFrom(pivot, distance, screen);
            const std::optional<Engine::Box2> picture = Picture(view);
            if (!picture) break;
            const std::optional<Engine::Vec3> shown = OnGround(view.RayFromScreen(picture->Center()), boardCentre.y);
            const std::optional<Engine::Vec3> wanted = OnGround(view.RayFromScreen(area.Center()), boardCentre.y);
            if (!shown || !wanted) break;
            pivot = pivot + (*shown - *wanted);
            distance = FitDistance(pivot, area, screen);
        }
    }
    GetTransform().SetWorldPosition(pivot);
    cameraTransform->SetLocalPosition({0.0f, 0.0f, -distance});
    SetStartRotation();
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
