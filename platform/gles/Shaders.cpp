/*
 * Holds the GLSL ES sources as text and hands them out; nothing here calls GL. The line and UI
 * sources are complete, so their functions return views of the constants, while the mesh bodies
 * lack a version line and go through WithVariant, which puts that and the variant's defines in
 * front. The defines decide which outputs the vertex stage writes and which inputs the fragment
 * stage reads, so both stages of a program must be asked for with the same MeshVariant. A varying
 * added to one mesh body has to be added to the other under the same #if.
 */
#include "platform/gles/Shaders.h"

namespace Engine::Gles::Shaders {

namespace {

// Every surface is lit, tinted and hazed at its vertices, and its pixels only
// blend what the vertices worked out: meshes are flat-faceted (every vertex
// of a face carries the face's normal), so a directional light gives each
// face one colour either way, and the haze changes slowly across a facet.
// On a software renderer the pixels are most of a frame's cost, and a phone's
// GPU is glad of the saving too.
//
// Uniforms both stages read carry the same precision in both (GLSL ES
// requires it): highp, the vertex stage's default.
constexpr std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uViewProjection;
// The inverse transpose of the model matrix's turn and scale: normals stay
// square to their surfaces under any scale.
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
// The way the light travels, in world space, unit length.
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uTime;
// The backdrop's distance haze: surfaces turn toward uHazeColor between the
// near and the far distance from the camera (uHazeRange).
uniform bool uHasHaze;
uniform vec3 uHazeColor;
uniform vec2 uHazeRange;

// The surface's colour, lit and tinted; hazed too, except where a pixel
// still has work of its own (a texture, stirred water).
out vec4 vColor;
#if defined(TEXTURED)
// The haze's share of the final colour: vColor.rgb is already scaled down
// by what the haze takes, so a pixel adds this after its texel.
out vec3 vHaze;
out vec2 vUv;
#endif
#if defined(STIRRED)
out vec3 vWorldPosition;
out vec3 vGlint;
out float vHazeAmount;
#endif

#if defined(WATER)
// Slow ripples of light run across the surface, with a highlight where the
// light glints toward the camera.
vec3 WaterLight(vec3 world, vec3 normal) {
    float ripple = sin(uTime * 1.7 + world.x * 2.3 + world.z * 1.9) *
                   sin(uTime * 1.3 - world.x * 1.1 + world.z * 2.7);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    return (uAmbient + uLightColor * diffuse) * (1.0 + 0.06 * ripple);
}

vec3 WaterGlint(vec3 world, vec3 normal) {
    vec3 toCamera = normalize(uCameraPosition - world);
    vec3 halfway = normalize(toCamera - uLightDirection);
    return uLightColor * 0.25 * pow(max(dot(normal, halfway), 0.0), 48.0);
}
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vec4 base = aColor * uColor;
    vec3 glint = vec3(0.0);
#if defined(LIT)
    base.rgb *= uAmbient + uLightColor * max(dot(normal, -uLightDirection), 0.0);
#elif defined(WATER)
    base.rgb *= WaterLight(world.xyz, normal);
    glint = WaterGlint(world.xyz, normal);
#endif
    float haze = uHasHaze ? smoothstep(uHazeRange.x, uHazeRange.y, distance(uCameraPosition, world.xyz)) : 0.0;
#if defined(STIRRED)
    // The foam goes over the glint and under the haze, so the pixel mixes.
    vColor = base;
    vGlint = glint;
    vHazeAmount = haze;
    vWorldPosition = world.xyz;
#elif defined(TEXTURED)
    vColor = vec4(base.rgb * (1.0 - haze), base.a);
    vHaze = uHazeColor * haze;
#else
    vColor = vec4(mix(base.rgb + glint, uHazeColor, haze), base.a);
#endif
#if defined(TEXTURED)
    // Texture rows are uploaded from the top; uv (0, 0) is the picture's
    // bottom-left corner, as on UI quads.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
#endif
    gl_Position = uViewProjection * world;
}
)";

// The textured branch gets the same result as hazing after the texel: with base 0.8, texel 0.5,
// haze 0.25 and a haze colour of 1, the vertex stage sends 0.6 and 0.25, and 0.6 * 0.5 + 0.25 =
// 0.55, just as mix(0.4, 1, 0.25) gives. In the stirred branch foam is 1 at the stirring point,
// which turns the colour halfway to white and keeps the full alpha; far away foam nears 0 and the
// alpha falls to a quarter of the base's.
constexpr std::string_view MESH_FRAGMENT = R"(
precision mediump float;

in vec4 vColor;
#if defined(TEXTURED)
in vec3 vHaze;
in vec2 vUv;
uniform sampler2D uTexture;
#endif

#if defined(STIRRED)
in vec3 vWorldPosition;
in vec3 vGlint;
in float vHazeAmount;
uniform highp vec3 uHazeColor;
// Where the water is stirred up (a ship's plume); set on every view that
// gets this program.
uniform vec4 _StartPosition;
#endif

out vec4 fragColor;

void main() {
#if defined(STIRRED)
    // Foam fades with the distance from the point that stirs it.
    vec4 base = vColor;
    base.rgb += vGlint;
    float d = distance(vWorldPosition.xz, _StartPosition.xz);
    float foam = exp(-d * 1.5);
    base.rgb = mix(base.rgb, vec3(1.0), 0.5 * foam);
    base.a *= clamp(0.25 + foam, 0.0, 1.0);
    fragColor = vec4(mix(base.rgb, uHazeColor, vHazeAmount), base.a);
#elif defined(TEXTURED)
    vec4 texel = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * texel.rgb + vHaze, vColor.a * texel.a);
#else
    fragColor = vColor;
#endif
}
)";

// Positions arrive in world space, so there is no model matrix. The version directive must come
// before anything else in a GLSL ES 3.00 source, which is why the raw string opens with it on the
// same line, with no line break before it.
constexpr std::string_view LINE_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The uniform multiplies alpha as well as colour, so one value can tint or fade a whole strip
// whose vertices differ in colour.
constexpr std::string_view LINE_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec4 vColor;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = vColor * uColor; }
)";

// Passes uv through unflipped, unlike the mesh vertex shader: AddQuad in UiGeometry.cpp has
// already turned v over, and a second flip here would show pictures upside down.
constexpr std::string_view UI_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uTransform;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

// The product lets one program draw everything in the UI: a white texel leaves uColor itself, and
// a white glyph pixel with half coverage in alpha gives uColor at half its alpha.
constexpr std::string_view UI_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; }
)";

}  // namespace

namespace {
// Builds a complete source for one stage. An unlit material gets neither LIT nor WATER, so the
// vertex shader leaves its base colour as it is.
std::string WithVariant(const MeshVariant& variant, std::string_view body) {
    // Has to stay the first line of the result; the defines follow it and must precede the body,
    // whose #if blocks test them. Each one ends in a line break because a directive runs to the
    // end of its line.
    std::string source = "#version 300 es\n";
    if (variant.material == MaterialKind::Lit) source += "#define LIT 1\n";
    if (variant.material == MaterialKind::Water) source += "#define WATER 1\n";
    // Water shows no texture; stirring is water's only.
    if (variant.textured && variant.material != MaterialKind::Water) source += "#define TEXTURED 1\n";
    // The two material tests keep TEXTURED and STIRRED from being defined together. With both, the
    // vertex shader would take its STIRRED branch and leave vHaze unwritten. A stirred flag on a
    // lit surface is simply ignored.
    if (variant.stirred && variant.material == MaterialKind::Water) source += "#define STIRRED 1\n";
    source += body;
    return source;
}
}  // namespace

// Builds a new string on each call, so keep the result rather than ask for it again every frame.
std::string MeshVertex(const MeshVariant& variant) { return WithVariant(variant, MESH_VERTEX); }
std::string MeshFragment(const MeshVariant& variant) { return WithVariant(variant, MESH_FRAGMENT); }

// These four views point at constants that live as long as the program, so they can be kept
// without copying the text.
std::string_view LineVertex() { return LINE_VERTEX; }
std::string_view LineFragment() { return LINE_FRAGMENT; }
std::string_view UiVertex() { return UI_VERTEX; }
std::string_view UiFragment() { return UI_FRAGMENT; }

}  // namespace Engine::Gles::Shaders
