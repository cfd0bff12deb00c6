#include "platform/gles/Shaders.h"

namespace Engine::Gles::Shaders {

namespace {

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

out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

#if defined(WATER)
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uTime;
uniform vec3 uCameraPosition;
uniform bool uHasHaze;
uniform vec2 uHazeRange;
// The highlight, added over the lit colour; how far the haze has turned
// this point toward the haze colour.
out vec3 vGlint;
out float vHaze;

// Water is lit at its vertices, not its pixels: the sea covers most of the
// screen, and its light varies slowly across a facet. Slow ripples of light
// run across the surface, with a highlight where the light glints toward the
// camera.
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
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
#if defined(WATER)
    vec3 normal = normalize(vNormal);
    vColor.rgb = aColor.rgb * WaterLight(world.xyz, normal);
    vGlint = WaterGlint(world.xyz, normal);
    vHaze = uHasHaze ? smoothstep(uHazeRange.x, uHazeRange.y, distance(uCameraPosition, world.xyz)) : 0.0;
#endif
    // Texture rows are uploaded from the top; uv (0, 0) is the picture's
    // bottom-left corner, as on UI quads.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    gl_Position = uViewProjection * world;
}
)";

constexpr std::string_view MESH_FRAGMENT = R"(
precision mediump float;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;

uniform vec4 uColor;
// White where the view has no texture.
uniform sampler2D uTexture;
// The way the light travels, in world space, unit length.
uniform highp vec3 uLightDirection;
uniform highp vec3 uLightColor;
uniform highp vec3 uAmbient;
uniform highp vec3 uCameraPosition;
// Where the water is stirred up, for surfaces that take it (a ship's plume);
// w = 0 and a zero position when nobody set it.
uniform vec4 _StartPosition;
uniform bool uHasStartPosition;
// The backdrop's distance haze: surfaces turn toward uHazeColor between the
// near and the far distance from the camera (uHazeRange).
uniform bool uHasHaze;
uniform vec3 uHazeColor;
uniform highp vec2 uHazeRange;

#if defined(WATER)
in vec3 vGlint;
in float vHaze;
#endif

out vec4 fragColor;

vec3 Lit(vec3 albedo, vec3 normal) {
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    return albedo * (uAmbient + uLightColor * diffuse);
}

void main() {
#if defined(WATER)
    // Lit at the vertices already.
    vec4 base = vColor * uColor;
    base.rgb += vGlint;
    if (uHasStartPosition) {
        // Foam fades with the distance from the point that stirs it.
        float d = distance(vWorldPosition.xz, _StartPosition.xz);
        float foam = exp(-d * 1.5);
        base.rgb = mix(base.rgb, vec3(1.0), 0.5 * foam);
        base.a *= clamp(0.25 + foam, 0.0, 1.0);
    }
    base.rgb = mix(base.rgb, uHazeColor, vHaze);
#else
    vec4 base = vColor * uColor * texture(uTexture, vUv);
#if defined(LIT)
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    base.rgb = Lit(base.rgb, normal);
#endif
    if (uHasHaze) {
        float far = smoothstep(uHazeRange.x, uHazeRange.y, distance(uCameraPosition, vWorldPosition));
        base.rgb = mix(base.rgb, uHazeColor, far);
    }
#endif
    fragColor = base;
}
)";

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

constexpr std::string_view LINE_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec4 vColor;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = vColor * uColor; }
)";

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
std::string WithMaterial(MaterialKind material, std::string_view body) {
    std::string source = "#version 300 es\n";
    if (material == MaterialKind::Lit) source += "#define LIT 1\n";
    if (material == MaterialKind::Water) source += "#define WATER 1\n";
    source += body;
    return source;
}
}  // namespace

std::string MeshVertex(MaterialKind material) { return WithMaterial(material, MESH_VERTEX); }
std::string MeshFragment(MaterialKind material) { return WithMaterial(material, MESH_FRAGMENT); }

std::string PresenceUniform(std::string_view property) {
    while (!property.empty() && property.front() == '_') property.remove_prefix(1);
    return "uHas" + std::string(property);
}

std::string_view LineVertex() { return LINE_VERTEX; }
std::string_view LineFragment() { return LINE_FRAGMENT; }
std::string_view UiVertex() { return UI_VERTEX; }
std::string_view UiFragment() { return UI_FRAGMENT; }

}  // namespace Engine::Gles::Shaders
