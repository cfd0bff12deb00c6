#pragma once
// Triangle meshes as plain data: what procedural art builds and the backend
// uploads. Meshes are immutable once shared with a view.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace Engine {

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // one per position
    std::vector<Color> colors;  // one per position
    std::vector<Vec2> uvs;      // empty, or one per position
    std::vector<std::uint32_t> indices;  // triangles, clockwise seen from the front

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
    Bounds ComputeBounds() const;

    // Adds one vertex and returns its index.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat-shaded triangle with its own three vertices (the low-poly look).
    void AddFlatTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    // A flat-shaded quad a-b-c-d given in winding order.
    void AddFlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    // Appends another mesh moved by a pose (scale, then rotation, then position).
    void Append(const Mesh& other, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3::One());
    // Recolours every vertex by multiplying with a tint.
    void Tint(Color tint);

    // Faceted shading: every triangle gets three vertices of its own (colours
    // and uvs copied) whose normal is the triangle's face normal. Both
    // throw std::out_of_range for an index past the vertices.
    void ComputeFlatNormals();
    // Soft shading: each vertex normal becomes the area-weighted mean of the
    // faces around its position. Vertices at one position share the normal
    // even when they are separate (a colour seam), so a seam shows no crease.
    void ComputeSmoothNormals();

    // Every index names a vertex, the triangles are whole and normals,
    // colours (and uvs, if any) match the positions one to one: what a
    // backend must know before it hands the arrays to the GPU.
    bool IsWellFormed() const;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace Engine
