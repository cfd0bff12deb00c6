/*
 * Keeps a world-space canvas with an icon and a number square to the camera, with its text
 * readable from afar. Each late frame rebuilds the pose from homeLocal: rotation and scale first,
 * then the pinned place, then the lift. SetMirrored really moves the canvas's pieces, while
 * ScreenBounds works out the box for a given mirroring and lift without applying either.
 */
#include "Game/RotatedBanner.h"

#include <algorithm>
#include <cmath>

#include "Game/PointyHexMap.h"
#include "engine/Camera.h"
#include "engine/CameraView.h"
#include "engine/Services.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"

namespace Orvik::Game {

void RotatedBanner::SetVisible(bool value) {
    visible = value;
    // Turning visibility off hides the banner at once; turning it on only permits a later Show.
    if (!value && GetEntity().ActiveSelf()) Hide();
}

void RotatedBanner::Show() {
    if (visible) GetEntity().SetActive(true);
}

void RotatedBanner::Hide() { GetEntity().SetActive(false); }

void RotatedBanner::StorePosition() { worldPos = GetTransform().WorldPosition(); }

void RotatedBanner::SetIcon(std::string_view sprite) {
    if (iconImage) iconImage->sprite = std::string(sprite);
}

void RotatedBanner::SetValue(int value) {
    if (valueText) valueText->text = std::to_string(value);
}

std::string RotatedBanner::Icon() const { return iconImage ? iconImage->sprite : std::string(); }

std::string RotatedBanner::ValueText() const { return valueText ? valueText->text : std::string(); }

// The raw pointer is handed out only while the camera entity's lifetime token is alive. An empty
// token counts as expired, so having found no camera gives null too.
Engine::Camera* RotatedBanner::MainCamera() const { return mainCameraLife.expired() ? nullptr : mainCamera; }

void RotatedBanner::OnBegin() {
    mainCamera = Engine::Camera::Main();
    mainCameraLife = mainCamera ? mainCamera->GetEntity().Lifetime() : std::weak_ptr<const void>();
    if (canvas) canvas->SetWorldCamera(mainCamera);
    if (const PointyHexMap* board = Services().Find<PointyHexMap>()) SetVisible(board->ContentAvailable());
}

void RotatedBanner::KeepLegible(const Engine::Camera& camera) {
    // Written as a negated comparison so that a NaN minimum also leaves the scale alone.
    if (!(minTextPixels > 0.0f) || !canvas || !valueText) return;
    Engine::Transform& transform = GetTransform();
    const Engine::CameraView view = camera.View();
    // Depth is measured along the view direction, not as distance to the camera. At zero or below,
    // the division that follows would fail or change sign.
    const float depth = Engine::Vec3::Dot(transform.WorldPosition() - view.Position(), view.Rotation() * Engine::Vec3::Forward());
    if (depth <= 0.0f) return;
    // Screen pixels per world unit at the banner's depth.
    const float perUnit =
        view.ScreenSize().y / (2.0f * depth * std::tan(view.VerticalFov() * 0.5f * Engine::DegToRad));
    // For example, a view 1080 pixels high with a 60 degree field of view shows about 93.5 pixels
    // per unit at depth 10. Text of size 20 at 0.01 units per pixel is then 18.7 pixels high, and
    // a minimum of 24 gives a scale of about 1.28. Text already large enough keeps scale 1.
    const float textPixels = valueText->size * canvas->worldUnitsPerPixel * perUnit;
    const float scale = textPixels > 0.0f ? std::max(1.0f, minTextPixels / textPixels) : 1.0f;
    transform.SetLocalScale(Engine::Vec3::One() * scale);
}

void RotatedBanner::OnCreate() { homeLocal = GetTransform().LocalPosition(); }

void RotatedBanner::OnLateFrame() { FaceCamera(); }

void RotatedBanner::FaceCamera() {
    Engine::Transform& transform = GetTransform();
    // From the owner's place each time, so a lift never adds up.
    transform.SetLocalPosition(homeLocal);
    const Engine::Camera* camera = MainCamera();
    if (camera) {
        // Looking along the camera's own forward (not at the camera) keeps every
        // banner square to the screen, wherever it stands in the view.
        const Engine::Transform& view = camera->GetTransform();
        transform.SetWorldRotation(Engine::Quat::LookAlong(view.Forward(), view.Up()));
        KeepLegible(*camera);
    }
    // A pinned banner takes x and z from the last StorePosition, while its height still follows
    // the parent.
    if (!moveBanner) {
        const Engine::Vec3 now = transform.WorldPosition();
        transform.SetWorldPosition({worldPos.x, now.y, worldPos.z});
    }
    // Applied last, because the pinning above would overwrite the x and z parts of the lift.
    if (camera && lift != 0.0f)
        transform.SetWorldPosition(transform.WorldPosition() + camera->GetTransform().Up() * lift);
}

void RotatedBanner::SetMirrored(bool value) {
    // Mirroring twice restores the layout, so a repeated call with the same value must not reach
    // the loop.
    if (value == mirrored) return;
    mirrored = value;
    // Every piece of the sign swaps sides about the badge's middle.
    const Engine::Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        auto* rect = transform.Child(i).GetEntity().Get<Engine::UiRect>();
        if (!rect) continue;
        // Saved because the next line overwrites it: anchors 0.1 to 0.4 become 0.6 to 0.9. With
        // mirrorAxis 30, a piece at 50 moves to 10.
        const float min = rect->anchorMin.x;
        rect->anchorMin.x = 1.0f - rect->anchorMax.x;
        rect->anchorMax.x = 1.0f - min;
        rect->pivot.x = 1.0f - rect->pivot.x;
        rect->anchoredPosition.x = 2.0f * mirrorAxis - rect->anchoredPosition.x;
    }
}

Engine::Box2 RotatedBanner::ScreenBounds(const Engine::CameraView& view, bool asMirrored, float asLift) const {
    if (!canvas) return {};
    const Engine::Vec2 half = canvas->worldSize * 0.5f;
    // Mirroring carries the canvas's middle from 0 to twice the axis: with axis 30 and half width
    // 50, the span -50 to 50 becomes 10 to 110.
    const float shift = asMirrored ? 2.0f * mirrorAxis : 0.0f;
    const Engine::Matrix4 toWorld = canvas->CanvasToWorld();
    // Only the difference from the current lift is added, since the banner's transform already
    // carries that one.
    const Engine::Vec3 raise = view.Rotation() * Engine::Vec3::Up() * (asLift - lift);
    // Starts inside out, so the first corner sets both ends.
    Engine::Box2 box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (float x : {shift - half.x, shift + half.x})
        for (float y : {-half.y, half.y}) {
            const Engine::Vec3 p = view.WorldToScreen(toWorld.TransformPoint({x, y, 0}) + raise);
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
    return box;
}

float RotatedBanner::WorldHeight() const {
    if (!canvas) return 0.0f;
    const Engine::Matrix4 toWorld = canvas->CanvasToWorld();
    return toWorld.TransformDirection({0, canvas->worldSize.y, 0}).Length();
}

}  // namespace Orvik::Game
