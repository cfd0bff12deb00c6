#pragma once
// What a perspective camera sees: its pose in the world, its lens and the
// screen it draws on. Pure maths, shared by the Camera component, the renderer
// and tools that need to aim at the board without a scene.
//
// Camera space is the camera's own left-handed frame: x right, y up, z the
// viewing direction. Screen space is in pixels, origin bottom-left, y up.

#include "engine/Math.h"
#include "engine/Matrix4.h"
#include "engine/Shapes.h"

namespace Engine {

struct CameraLens {
    float verticalFov = 60.0f;  // degrees, from the bottom edge of the screen to the top
    // Degrees from the left edge to the right that a narrow screen keeps at the
    // least: on a tall phone the vertical angle widens until this much is seen
    // across, so a scene framed for width is not cut at the sides. 0: off.
    float minHorizontalFov = 0.0f;
    float nearDistance = 0.3f;
    float farDistance = 1000.0f;
};

class CameraView {
public:
    // Scale plays no part in a view, so only position and rotation are taken.
    // A screen dimension below one pixel counts as one (a minimised window).
    CameraView(Vec3 position, Quat rotation, CameraLens lens, Vec2 screenSize);

    Vec3 Position() const { return position_; }
    Quat Rotation() const { return rotation_; }
    const CameraLens& Lens() const { return lens_; }
    // The vertical angle in force on this screen (the lens's, or wider; see
    // CameraLens::minHorizontalFov).
    float VerticalFov() const { return verticalFov_; }
    Vec2 ScreenSize() const { return screen_; }
    float Aspect() const { return screen_.x / screen_.y; }

    // The ray from the near plane through a screen point, any point on or off
    // the screen; its direction is unit length.
    Ray RayFromScreen(Vec2 point) const;
    // Where a world point shows on the screen: x, y in pixels, z its depth in
    // world units along the viewing direction (negative behind the camera,
    // where x and y mean nothing).
    Vec3 WorldToScreen(Vec3 point) const;

    // The matrices the GL renderer draws with. The view matrix carries the
    // world into GL's right-handed eye space by flipping z after undoing the
    // camera's pose, so the picture is not mirrored: what lies to the camera's
    // right shows on the right, and a clockwise turn looks clockwise.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

private:
    Vec3 position_;
    Quat rotation_;
    CameraLens lens_;
    Vec2 screen_;
    float verticalFov_;
    float tanHalfFov_;
};

}  // namespace Engine
