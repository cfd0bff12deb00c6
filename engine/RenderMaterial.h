#pragma once
// What a view asks of the backend's shaders: a small set of material kinds the
// backend maps to its programs, and named vector values each view keeps for
// itself (its own material instance), which the shaders read by name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Matrix4.h"

namespace Engine {

enum class MaterialKind {
    Lit,    // vertex colours times tint, lit by the directional light and the ambient colour
    Unlit,  // vertex colours times tint, as they are
    Water,  // lit, with the water program's own motion; reads "_StartPosition"
};

struct VectorProperty {
    std::string name;
    Vec4 value;
    bool operator==(const VectorProperty&) const = default;
};

// A handful of named vectors in the order they were first set. Materials hold
// two or three, so a flat list beats a map.
class MaterialProperties {
public:
    void Set(std::string_view name, Vec4 value);
    std::optional<Vec4> Get(std::string_view name) const;
    const std::vector<VectorProperty>& Items() const { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<VectorProperty> items_;
};

}  // namespace Engine
