#pragma once
// The GLSL ES 3.00 sources of the backend's programs.
//
// Mesh programs share one vertex shader and one fragment shader; the kind of
// surface is chosen by a define at the top (LIT, WATER, or neither for an
// unlit surface). Material vector properties of a renderer reach the shaders
// as uniforms of the same name ("_StartPosition" is `uniform vec4
// _StartPosition`); a program that does not declare one ignores it.

#include <string>
#include <string_view>

namespace Engine::Sdl::Shaders {

enum class MeshSurface { Lit, Unlit, Water };

// The mesh program's sources for one kind of surface.
std::string MeshVertex();
std::string MeshFragment(MeshSurface surface);

// Camera-facing line ribbons and trails: world positions with colours.
std::string_view LineVertex();
std::string_view LineFragment();

// UI images and texts: positions carried by uTransform, a texture times a
// colour (a plain rectangle samples a white texel).
std::string_view UiVertex();
std::string_view UiFragment();

}  // namespace Engine::Sdl::Shaders
