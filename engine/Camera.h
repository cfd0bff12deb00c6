#pragma once
// The perspective camera of a scene. It looks along its entity's forward (+z)
// from the entity's world position (scale plays no part) onto the screen the
// platform reports, and answers the questions input and tools ask of it:
// which ray lies under a screen point, and where a world point shows.
//
// Camera::Main() is the main camera of the live scenes: of the cameras marked
// main (all are, unless told otherwise) that are enabled on active entities,
// the one enabled first.

#include <cstddef>
#include <vector>

#include "engine/CameraView.h"
#include "engine/Component.h"
#include "engine/Matrix4.h"
#include "engine/Shapes.h"

namespace Engine {

class CameraRegistry;

class Camera final : public Component {
public:
    Camera() = default;
    explicit Camera(CameraLens lens) : lens_(lens) {}
    ~Camera() override;

    // The main camera, or nullptr when no live scene has one.
    static Camera* Main();

    const CameraLens& Lens() const { return lens_; }
    void SetLens(CameraLens lens) { lens_ = lens; }
    float VerticalFov() const { return lens_.verticalFov; }
    void SetVerticalFov(float degrees) { lens_.verticalFov = degrees; }

    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }

    // The camera as it stands now, on the current screen size.
    CameraView View() const;
    Vec2 ScreenSize() const;

    Ray RayFromScreen(Vec2 point) const { return View().RayFromScreen(point); }
    Ray RayFromScreen(Vec3 point) const { return RayFromScreen(Vec2{point.x, point.y}); }
    // x, y in pixels (origin bottom-left), z the depth in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const { return View().WorldToScreen(point); }
    Matrix4 ViewMatrix() const { return View().ViewMatrix(); }
    Matrix4 ProjectionMatrix() const { return View().ProjectionMatrix(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraLens lens_;
    bool main_ = true;
    CameraRegistry* registry_ = nullptr;  // while enabled
};

// The enabled cameras of a runtime, in the order they were enabled.
class CameraRegistry {
public:
    CameraRegistry() = default;
    CameraRegistry(const CameraRegistry&) = delete;
    CameraRegistry& operator=(const CameraRegistry&) = delete;

    Camera* Main() const;
    const std::vector<Camera*>& Enabled() const { return cameras_; }

    void Add(Camera& camera);
    void Remove(Camera& camera);

private:
    std::vector<Camera*> cameras_;
};

}  // namespace Engine
