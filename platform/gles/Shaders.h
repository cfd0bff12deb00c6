#pragma once
// The GLSL ES 3.00 sources of the backend's programs.
//
// Mesh programs share one vertex shader and one fragment shader; a few defines
// at the top choose the variant: the material kind (LIT, WATER, or neither for
// an unlit surface), TEXTURED for a view with a texture, STIRRED for water
// stirred up at a point (a view that sets "_StartPosition"). Surfaces are lit
// and hazed at their vertices, so an untextured surface's pixels only blend
// colours; stirred water mixes its foam per pixel. Material vector properties
// of a view reach the shaders as uniforms of the same name ("_StartPosition"
// is `uniform vec4 _StartPosition`); a program that does not declare one
// ignores it. A mesh's uv (0, 0) is its texture's bottom-left corner, as on UI
// quads.

#include <string>
#include <string_view>

#include "engine/RenderMaterial.h"

namespace Engine::Gles::Shaders {

// Which mesh program a view is drawn with.
struct MeshVariant {
    MaterialKind material = MaterialKind::Lit;
    bool textured = false;  // not for water, which shows no texture
    bool stirred = false;   // water only
    bool operator==(const MeshVariant&) const = default;
};

// The mesh program's sources for one variant.
std::string MeshVertex(const MeshVariant& variant);
std::string MeshFragment(const MeshVariant& variant);

// Camera-facing line ribbons and trails: world positions with colours.
std::string_view LineVertex();
std::string_view LineFragment();

// UI images and texts: positions carried by uTransform, a texture times a
// colour (a plain rectangle samples a white texel).
std::string_view UiVertex();
std::string_view UiFragment();

}  // namespace Engine::Gles::Shaders
