/*
 * Turns engine meshes into vertex arrays ready to draw and hands out pointers to them. A first
 * request interleaves the mesh's separate arrays, filters its indices and fills the buffers; later
 * requests are answered by the upload cache. The cache keeps ownership, so a returned pointer must
 * not be used after a sweep has dropped its mesh.
 */
#include "platform/gles/MeshCache.h"

#include <cstdint>

namespace Engine::Gles {

std::vector<MeshVertex> InterleaveMesh(const Mesh& mesh) {
    // The positions alone set the vertex count; a shorter array is filled up from its end with the
    // default.
    std::vector<MeshVertex> out(mesh.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        Vec3 p = mesh.positions[i];
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3::Up();
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
        out[i] = MeshVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    return out;
}

void GpuMesh::Draw() const {
    glBindVertexArray(vertexArray.Id());
    // The null pointer is offset 0 into the index buffer that the vertex array remembers.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

namespace {

std::unique_ptr<GpuMesh> Upload(const Mesh& mesh) {
    auto gpu = std::make_unique<GpuMesh>();
    std::vector<MeshVertex> vertices = InterleaveMesh(mesh);
    // Indices past the last vertex would read outside the buffer on the GPU.
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // Leftover indices that make no whole triangle are dropped: 7 indices give two triangles.
    // Adding to i, rather than subtracting from the size, keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < vertices.size() && b < vertices.size() && c < vertices.size()) indices.insert(indices.end(), {a, b, c});
    }
    gpu->vertexArray = MakeVertexArray();
    gpu->vertices = MakeBuffer();
    gpu->indices = MakeBuffer();
    // Counted after the filtering, so the draw call matches what the buffer holds.
    gpu->indexCount = static_cast<GLsizei>(indices.size());
    for (const MeshVertex& v : vertices) gpu->translucent = gpu->translucent || v.color[3] < 1.0f;

    glBindVertexArray(gpu->vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);

    auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // The pointer call records the buffer bound to GL_ARRAY_BUFFER at this moment, so the
        // vertex buffer must be bound before the attributes are set.
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(ATTRIBUTE_POSITION, 3, offsetof(MeshVertex, position));
    attribute(ATTRIBUTE_NORMAL, 3, offsetof(MeshVertex, normal));
    attribute(ATTRIBUTE_COLOR, 4, offsetof(MeshVertex, color));
    attribute(ATTRIBUTE_UV, 2, offsetof(MeshVertex, uv));
    glBindVertexArray(0);
    return gpu;
}

}  // namespace

const GpuMesh* MeshCache::Get(const MeshRef& mesh) {
    if (!mesh || mesh->Empty()) return nullptr;
    return uploads_.Get(mesh, Upload).get();
}

}  // namespace Engine::Gles
