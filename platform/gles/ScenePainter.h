#pragma once
// Draws the 3D part of a frame from the engine's render list: meshes with
// their material kind (lit, unlit, water), tint, texture and vector
// properties, then the lines and trails as ribbons facing the camera.
//
// Each view is drawn with the mesh program of its variant (Shaders.h): its
// material, whether it has a texture, whether its water is stirred.
//
// Opaque meshes go first, in list order, writing depth, opaque water last of
// them: the sea lies under everything and fills the screen, and drawn after
// the board it is shaded only where nothing covers it. (Over a steady layer,
// the meshes that move go after the water: the layer keeps the water too.) Meshes that are not
// fully opaque (a tint or a vertex colour with alpha below 1, a texture with
// transparent pixels) follow, blended and depth-tested without writing depth,
// then the ribbons likewise. Back faces are culled: meshes list their
// triangles clockwise seen from the front, and the view matrix keeps them
// clockwise on the screen.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/RenderList.h"
#include "platform/gles/GlProgram.h"
#include "platform/gles/MeshCache.h"
#include "platform/gles/Ribbon.h"
#include "platform/gles/Shaders.h"
#include "platform/gles/SteadyLayer.h"
#include "platform/gles/SpriteTextures.h"

namespace Engine::Gles {

class ScenePainter {
public:
    explicit ScenePainter(SpriteTextures& sprites);

    // `sprites` resolves the meshes' textures; `time` (seconds) moves water.
    // Without a `layer` the caller clears the frame. With one (bound by the
    // caller), the opaque meshes that did not move and the opaque water are
    // copied from it where they can be, and the frame is cleared to `clear`
    // where they cannot.
    void Draw(const RenderList& list, SpriteRegistry& sprites, float time, SteadyLayer* layer = nullptr,
              Color clear = Color::Black());
    // Frees uploads of meshes that are gone.
    void EndFrame() { meshes_.Sweep(); }

    MeshCache& Meshes() { return meshes_; }

private:
    const GlProgram& ProgramFor(const Shaders::MeshVariant& variant) const;
    void SetFrame(const RenderList& list, float time);
    void DrawMesh(const MeshDraw& draw, const GpuMesh& gpu, GLuint texture);
    void DrawRibbons(const RenderList& list);
    void DrawOpaqueOverLayer(const RenderList& list, SteadyLayer& layer, Color clear, float time);

    // A mesh whose drawing waits for a later pass of the frame.
    struct Pending {
        const MeshDraw* draw;
        const GpuMesh* gpu;
        GLuint texture;
    };

    static bool SameDraws(const std::vector<Pending>& now, const std::vector<MeshDraw>& kept);
    static void Remember(const std::vector<Pending>& drawn, std::vector<MeshDraw>& kept);

    SpriteTextures& sprites_;
    // One per entry of MESH_VARIANTS (ScenePainter.cpp), in its order.
    std::vector<GlProgram> meshPrograms_;
    GlProgram line_;
    MeshCache meshes_;
    GlVertexArray ribbonArray_;
    GlBuffer ribbonBuffer_;
    std::set<std::string, std::less<>> missingTextures_;  // warned about once each
    // Refilled every frame, keeping their storage.
    std::vector<Pending> opaque_;
    std::vector<Pending> laterWater_;
    std::vector<Pending> blended_;
    std::vector<Pending> steady_;
    std::vector<Pending> moving_;
    // The opaque meshes of the frame before, and what the kept layer shows:
    // the steady meshes, in what light, seen how.
    struct SteadyScene {
        CameraSetup camera;
        std::optional<DirectionalLight> light;
        Color ambient;
        std::optional<DistanceHaze> haze;
        Color clear;
        bool operator==(const SteadyScene&) const = default;
    };
    std::vector<MeshDraw> previousOpaque_;
    std::vector<MeshDraw> keptDraws_;
    SteadyScene keptScene_;
    // The opaque water over them, at its clock's time.
    std::vector<MeshDraw> keptWater_;
    float keptWaterTime_ = 0;
    struct Strip {
        GLint first;
        GLsizei count;
    };
    std::vector<RibbonVertex> ribbonVertices_;
    std::vector<Strip> ribbonStrips_;
};

}  // namespace Engine::Gles
