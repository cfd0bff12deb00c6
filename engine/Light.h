#pragma once
// The directional light of a scene (sunlight): it shines along its entity's
// forward (+z), with a colour and an intensity, and it carries the scene's
// ambient colour, the light that reaches faces turned away from it. The
// render list takes the first light created of those switched on; without
// one, the ambient colour is white and lit meshes show their plain colours.

#include "engine/Color.h"
#include "engine/RenderView.h"

namespace Engine {

class Light final : public RenderView {
public:
    Light() : RenderView(RenderViewKind::Light) {}

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    Color Ambient() const { return ambient_; }
    void SetAmbient(Color ambient) { ambient_ = ambient; }

    // Where the light travels, in world space (unit length).
    Vec3 Direction() const { return GetTransform().Forward(); }

private:
    Color color_ = Color::White();
    float intensity_ = 1.0f;
    Color ambient_ = Color(0.4f, 0.4f, 0.4f);
};

}  // namespace Engine
