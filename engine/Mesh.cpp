#include "engine/Mesh.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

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
    // One statement per vertex: the order of function arguments is up to the
    // compiler, and the vertices must come out in the same order everywhere.
    std::uint32_t ia = AddVertex(a, n, color);
    std::uint32_t ib = AddVertex(b, n, color);
    std::uint32_t ic = AddVertex(c, n, color);
    AddTriangle(ia, ib, ic);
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

namespace {
// A face whose corners collapse has no direction of its own; up is the least
// surprising light for it, and no normal is ever of zero length.
Vec3 UnitOrUp(Vec3 v) {
    Vec3 n = v.Normalized();
    return n.SqrLength() > 0 ? n : Vec3::Up();
}

void RequireIndicesInRange(const Mesh& mesh, const char* what) {
    for (std::uint32_t i : mesh.indices)
        if (i >= mesh.positions.size())
            throw std::out_of_range(std::string(what) + ": index " + std::to_string(i) + " past the " +
                                    std::to_string(mesh.positions.size()) + " vertices");
}
}  // namespace

void Mesh::ComputeFlatNormals() {
    RequireIndicesInRange(*this, "Mesh::ComputeFlatNormals");
    Mesh flat;
    flat.positions.reserve(indices.size());
    flat.normals.reserve(indices.size());
    flat.colors.reserve(indices.size());
    if (!uvs.empty()) flat.uvs.reserve(indices.size());
    flat.indices.reserve(indices.size());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::uint32_t corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
        Vec3 a = positions[corner[0]], b = positions[corner[1]], c = positions[corner[2]];
        Vec3 n = UnitOrUp(Vec3::Cross(b - a, c - a));
        for (std::uint32_t i : corner) {
            flat.indices.push_back(static_cast<std::uint32_t>(flat.positions.size()));
            flat.positions.push_back(positions[i]);
            flat.normals.push_back(n);
            flat.colors.push_back(i < colors.size() ? colors[i] : Color::White());
            if (!uvs.empty()) flat.uvs.push_back(uvs[i]);
        }
    }
    *this = std::move(flat);
}

void Mesh::ComputeSmoothNormals() {
    // The cross product's length is twice the triangle's area, so summing
    // unnormalised face normals weights each face by its size.
    RequireIndicesInRange(*this, "Mesh::ComputeSmoothNormals");
    auto key = [](Vec3 p) { return std::make_tuple(p.x, p.y, p.z); };
    std::map<std::tuple<float, float, float>, Vec3> sums;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
        Vec3 face = Vec3::Cross(b - a, c - a);
        for (Vec3 p : {a, b, c}) sums[key(p)] += face;
    }
    normals.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto it = sums.find(key(positions[i]));
        normals[i] = UnitOrUp(it != sums.end() ? it->second : Vec3::Zero());
    }
}

bool Mesh::IsWellFormed() const {
    std::size_t n = positions.size();
    if (normals.size() != n || colors.size() != n || (!uvs.empty() && uvs.size() != n)) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

}  // namespace Engine
