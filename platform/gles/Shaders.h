#pragma once
// The GLSL ES 3.00 sources of the backend's programs.
//
// Mesh programs share one vertex shader and one fragment shader; the material
// kind is chosen by a define at the top (LIT, WATER, or neither for an unlit
// surface). Lit surfaces are lit per pixel; water, which covers most of the
// screen, per vertex. Material vector properties of a view reach the shaders as
// uniforms of the same name ("_StartPosition" is `uniform vec4
// _StartPosition`); a program that does not declare one ignores it. A shader
// that must know whether a view set a property at all declares a bool named
// after it ("uHasStartPosition" for "_StartPosition"), which is true exactly
// for the views that set it. A mesh's uv (0, 0) is its texture's bottom-left
// corner, as on UI quads.

#include <string>
#include <string_view>

#include "engine/RenderMaterial.h"

namespace Engine::Gles::Shaders {

// The mesh program's sources for one material kind.
std::string MeshVertex(MaterialKind material);
std::string MeshFragment(MaterialKind material);
// The uniform that tells a shader whether a property was set:
// "uHasStartPosition" for "_StartPosition", "uHasTint" for "Tint".
std::string PresenceUniform(std::string_view property);

// Camera-facing line ribbons and trails: world positions with colours.
std::string_view LineVertex();
std::string_view LineFragment();

// UI images and texts: positions carried by uTransform, a texture times a
// colour (a plain rectangle samples a white texel).
std::string_view UiVertex();
std::string_view UiFragment();

}  // namespace Engine::Gles::Shaders
