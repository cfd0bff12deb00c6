#include "engine/Mesh.h"

#include <algorithm>

namespace Engine {

Bounds Mesh::ComputeBounds() const {
    if (positions.empty()) return {};
    Bounds b{positions.front(), positions.front()};
    for (const Vec3& p : positions) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
    auto index = static_cast<std::uint32_t>(positions.size());
    positions.push_back(position);
    normals.push_back(normal);
    colors.push_back(color);
    if (!uvs.empty() || uv != Vec2{}) {
        uvs.resize(positions.size() - 1);
        uvs.push_back(uv);
    }
    return index;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::AddFlatTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // Clockwise seen from the front in our left-handed space: the usual cross
    // product of the two edges points out of the front face.
    Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    AddTriangle(AddVertex(a, n, color), AddVertex(b, n, color), AddVertex(c, n, color));
}

void Mesh::AddFlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    std::uint32_t ia = AddVertex(a, n, color), ib = AddVertex(b, n, color);
    std::uint32_t ic = AddVertex(c, n, color), id = AddVertex(d, n, color);
    AddTriangle(ia, ib, ic);
    AddTriangle(ia, ic, id);
}

void Mesh::Append(const Mesh& other, Vec3 position, Quat rotation, Vec3 scale) {
    auto base = static_cast<std::uint32_t>(positions.size());
    bool withUvs = !uvs.empty() || !other.uvs.empty();
    if (withUvs) uvs.resize(positions.size());
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(rotation * Vec3::Scale(other.positions[i], scale) + position);
        // Non-uniform scale bends normals by the inverse scale.
        Vec3 inv{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, scale.z != 0 ? 1 / scale.z : 0};
        normals.push_back((rotation * Vec3::Scale(other.normals[i], inv)).Normalized());
        colors.push_back(other.colors[i]);
        if (withUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2{});
    }
    for (std::uint32_t idx : other.indices) indices.push_back(base + idx);
}

void Mesh::Tint(Color tint) {
    for (Color& c : colors) c = c * tint;
}

}  // namespace Engine
