#pragma once
// Draws a mesh at its entity's world pose: the vertex colours times a tint,
// optionally with a texture (a sprite, by name), with one of the material
// kinds the backend knows. Its vector properties belong to this view alone,
// like a material instance of its own: two views of one mesh keep their own
// values.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Mesh.h"
#include "engine/RenderMaterial.h"
#include "engine/RenderView.h"

namespace Engine {

class MeshView final : public RenderView {
public:
    MeshView() : RenderView(RenderViewKind::Mesh) {}
    explicit MeshView(MeshRef mesh, MaterialKind material = MaterialKind::Lit);

    const MeshRef& GetMesh() const { return mesh_; }
    // A mesh that is not well formed (engine/Mesh.h) is refused with an error
    // in the log and the view draws nothing, rather than have the backend
    // read past its arrays.
    void SetMesh(MeshRef mesh);

    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // The sprite drawn over the mesh through its uvs; empty for none.
    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string spriteName) { texture_ = std::move(spriteName); }

    MaterialKind Material() const { return material_; }
    void SetMaterial(MaterialKind material) { material_ = material; }

    void SetVectorProperty(std::string_view name, Vec4 value) { properties_.Set(name, value); }
    // Nothing when this view never set it (the shader's own default applies).
    std::optional<Vec4> GetVectorProperty(std::string_view name) const { return properties_.Get(name); }
    const MaterialProperties& Properties() const { return properties_; }

private:
    MeshRef mesh_;
    Color tint_ = Color::White();
    std::string texture_;
    MaterialKind material_ = MaterialKind::Lit;
    MaterialProperties properties_;
};

}  // namespace Engine
