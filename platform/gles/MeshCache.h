#pragma once
// Meshes on the GPU. Each engine mesh is uploaded the first time it is drawn
// and kept while the engine still holds it (see UploadCache.h); the renderer
// calls Sweep() once a frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Mesh.h"
#include "platform/gles/GlObjects.h"
#include "platform/gles/UploadCache.h"

namespace Engine::Gles {

// Vertex attribute locations shared by every mesh shader.
enum MeshAttribute : GLuint { ATTRIBUTE_POSITION = 0, ATTRIBUTE_NORMAL = 1, ATTRIBUTE_COLOR = 2, ATTRIBUTE_UV = 3 };

struct GpuMesh {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
    bool translucent = false;  // some vertex colour is not opaque

    void Draw() const;
};

// Interleaved position, normal, colour and texture coordinate of one vertex,
// as the mesh shaders read it.
struct MeshVertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

// The vertices as uploaded: missing normals point up, missing colours are
// white, missing texture coordinates are zero (a mesh may leave them empty).
std::vector<MeshVertex> InterleaveMesh(const Mesh& mesh);

class MeshCache {
public:
    // The uploaded mesh, uploading it now if needed; nullptr for an empty mesh.
    const GpuMesh* Get(const MeshRef& mesh);
    // Frees the uploads of meshes nobody holds any more.
    void Sweep() { uploads_.Sweep(); }
    std::size_t Size() const { return uploads_.Size(); }

private:
    UploadCache<Mesh, std::unique_ptr<GpuMesh>> uploads_;
};

}  // namespace Engine::Gles
