/*
 * Looks names up by a linear search for an exact match; setting a known name replaces its value in
 * place, so names stay unique.
 */
#include "engine/RenderMaterial.h"

namespace Engine {

void MaterialProperties::Set(std::string_view name, Vec4 value) {
    for (VectorProperty& item : items_)
        if (item.name == name) {
            item.value = value;
            return;
        }
    items_.push_back({std::string(name), value});
}

std::optional<Vec4> MaterialProperties::Get(std::string_view name) const {
    for (const VectorProperty& item : items_)
        if (item.name == name) return item.value;
    return std::nullopt;
}

}  // namespace Engine
