/*
 * Keeps each enabled camera listed in its runtime's registry and picks the main one by scanning
 * that list in order. A view is built on every call from the current pose, lens and screen size,
 * so there is no cached state to refresh.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Entity.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

Camera::~Camera() {
    // Without this, a camera freed while still enabled would leave a dangling pointer in the
    // registry.
    if (registry_) registry_->Remove(*this);
}

Camera* Camera::Main() { return Runtime::Current().Cameras().Main(); }

CameraView Camera::View() const {
    const Transform& t = GetTransform();
    return CameraView(t.WorldPosition(), t.WorldRotation(), lens_, ScreenSize());
}

Vec2 Camera::ScreenSize() const {
    Vec2i size = Screen::Size();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Camera::OnEnable() {
    registry_ = &GetEntity().GetScene().GetRuntime().Cameras();
    registry_->Add(*this);
}

void Camera::OnDisable() {
    if (registry_) registry_->Remove(*this);
    registry_ = nullptr;
}

Camera* CameraRegistry::Main() const {
    // Re-enabling appends: with A and B listed, switching A off and on makes B main.
    for (Camera* camera : cameras_)
        if (camera->IsMain() && !camera->GetEntity().IsBeingDestroyed()) return camera;
    return nullptr;
}

void CameraRegistry::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) {
    auto it = std::find(cameras_.begin(), cameras_.end(), &camera);
    if (it != cameras_.end()) cameras_.erase(it);
}

}  // namespace Engine
