#pragma once
// Draws meshes, ribbons and textured quads in the 3D pass: one program per
// kind of surface, the frame's camera and light set once per frame.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Matrix4.h"
#include "engine/Mesh.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/MeshCache.h"
#include "platform/sdl/Ribbon.h"
#include "platform/sdl/Shaders.h"

namespace Engine::Sdl {

// What every mesh of a frame shares.
struct FrameSetup {
    Matrix4 view;
    Matrix4 projection;
    Vec3 cameraPosition;
    Vec3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels
    Color lightColor{1, 1, 1, 1};
    Color ambient{0.4f, 0.4f, 0.4f, 1};
    float time = 0;  // seconds, for surfaces that move
};

// Named vector values for a mesh's shader ("_StartPosition").
using VectorProperties = std::vector<std::pair<std::string, Vec4>>;

struct MeshDraw {
    MeshRef mesh;
    Matrix4 model;
    Color color{1, 1, 1, 1};
    Shaders::MeshSurface surface = Shaders::MeshSurface::Lit;
    GLuint texture = 0;  // 0: untextured
    const VectorProperties* properties = nullptr;
    bool transparent = false;
};

class MeshPainter {
public:
    MeshPainter();

    void BeginFrame(const FrameSetup& frame);
    void Draw(const MeshDraw& draw);
    // A strip of ribbon vertices, blended over what is drawn.
    void DrawRibbon(const std::vector<RibbonVertex>& vertices);
    // Frees uploads of meshes that are gone.
    void EndFrame() { meshes_.Sweep(); }

    MeshCache& Meshes() { return meshes_; }

private:
    const GlProgram& ProgramFor(Shaders::MeshSurface surface) const;

    GlProgram lit_;
    GlProgram unlit_;
    GlProgram water_;
    GlProgram line_;
    MeshCache meshes_;
    GlVertexArray ribbonArray_;
    GlBuffer ribbonBuffer_;
    FrameSetup frame_;
    Matrix4 viewProjection_;
};

}  // namespace Engine::Sdl
