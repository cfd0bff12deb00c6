/*
 * Derives a canvas's scale and size from the screen, and keeps the canvas registered with the
 * runtime's UiSystem from OnCreate until OnDestroy or the destructor, whichever comes first.
 */
#include "engine/UiCanvas.h"

#include <algorithm>

#include "engine/Entity.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/UiSystem.h"
#include "engine/WorldMatrix.h"

namespace Engine {

UiCanvas::~UiCanvas() { Leave(); }

float UiCanvas::ScaleFor(Vec2i screen) const {
    // A minimised window may report zero; a broken reference size must not
    // divide by zero either.
    const float width = static_cast<float>(std::max(1, screen.x));
    const float height = static_cast<float>(std::max(1, screen.y));
    // Negated comparisons send NaN to the fallback scale of 1 as well.
    if (!(referenceSize.x > 0.0f) || !(referenceSize.y > 0.0f)) return 1.0f;
    // A 1080 x 2400 screen with a 1080 x 1920 reference gives min(1, 1.25) = 1, and SizeFor then
    // returns 1080 x 2400.
    return std::min(width / referenceSize.x, height / referenceSize.y);
}

Vec2 UiCanvas::SizeFor(Vec2i screen) const {
    if (space == Space::World) return worldSize;
    const float scale = ScaleFor(screen);
    return Vec2{static_cast<float>(std::max(1, screen.x)), static_cast<float>(std::max(1, screen.y))} / scale;
}

Matrix4 UiCanvas::CanvasToWorld() const {
    return LocalToWorldMatrix(GetTransform()) * Matrix4::Scaling(Vec3::One() * worldUnitsPerPixel);
}

void UiCanvas::SetWorldCamera(Component* camera) {
    worldCamera_ = camera;
    worldCameraLife_ = camera ? camera->GetEntity().Lifetime() : std::weak_ptr<const void>{};
}

// The token is tested before the raw pointer is handed out; an empty token also counts as expired,
// which covers no camera being set.
Component* UiCanvas::WorldCamera() const { return worldCameraLife_.expired() ? nullptr : worldCamera_; }

void UiCanvas::OnCreate() {
    system_ = &GetEntity().GetScene().GetRuntime().Ui();
    system_->Register(*this);
}

void UiCanvas::OnDestroy() { Leave(); }

// Clearing system_ makes a second call do nothing, as does a canvas that was never created.
void UiCanvas::Leave() {
    if (!system_) return;
    system_->Unregister(*this);
    system_ = nullptr;
}

}  // namespace Engine
