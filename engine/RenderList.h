#pragma once
// One frame of the 3D world as the backend draws it, gathered from the live
// scenes without any knowledge of GL: the main camera, the light, the
// backdrop (clear colour and distance haze), and a draw item for every mesh,
// line and trail, in the views' creation order.
//
// A backend keeps one RenderList and refills it every frame with
// CollectRenderList: the arrays keep their storage, so a steady scene costs no
// allocation. Ribbons (lines and trails) arrive fully resolved: world-space
// points, each with its colour and width, ready to be extruded toward the
// camera. The screen-space UI is drawn from its own list, after this one.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Backdrop.h"
#include "engine/Color.h"
#include "engine/Matrix4.h"
#include "engine/Mesh.h"
#include "engine/RenderMaterial.h"

namespace Engine {

class Component;
class MeshView;
class Runtime;

struct CameraSetup {
    Matrix4 view;        // GL matrices, see Camera
    Matrix4 projection;
    Vec3 position;       // world space, for facing ribbons and lighting
    Vec2 screenSize;     // pixels
    bool operator==(const CameraSetup&) const = default;
};

struct DirectionalLight {
    Vec3 direction;  // where the light travels, unit length
    Color color;
    float intensity = 1;
    bool operator==(const DirectionalLight&) const = default;
};

struct MeshDraw {
    const MeshView* view = nullptr;  // who asked for it; an identity for this frame only
    Matrix4 world;                   // LocalToWorldMatrix of the view's entity
    MeshRef mesh;
    Color tint;
    std::string texture;             // sprite name, empty for none
    MaterialKind material = MaterialKind::Lit;
    std::vector<VectorProperty> properties;
    bool operator==(const MeshDraw&) const = default;
};

struct RibbonPoint {
    Vec3 position;  // world space
    Color color;
    float width = 0;
    bool operator==(const RibbonPoint&) const = default;
};

struct RibbonDraw {
    const Component* view = nullptr;  // the LineView or TrailView; an identity for this frame only
    std::size_t first = 0;            // into RenderList::ribbonPoints
    std::size_t count = 0;            // at least 2
    bool operator==(const RibbonDraw&) const = default;
};

struct RenderList {
    std::optional<CameraSetup> camera;  // nothing: no main camera, no 3D picture
    std::optional<DirectionalLight> light;
    Color ambient = Color::White();
    // From the scene's backdrop; nothing when it has none (see Backdrop.h).
    std::optional<Color> clearColor;
    std::optional<DistanceHaze> haze;
    std::vector<MeshDraw> meshes;
    std::vector<RibbonDraw> lines;
    std::vector<RibbonDraw> trails;
    std::vector<RibbonPoint> ribbonPoints;

    // Equal lists draw equal pictures (the views' identities included), which
    // lets a backend skip a frame that would show what is on the screen.
    bool operator==(const RenderList&) const = default;

    std::span<const RibbonPoint> PointsOf(const RibbonDraw& ribbon) const {
        return std::span<const RibbonPoint>(ribbonPoints).subspan(ribbon.first, ribbon.count);
    }
};

// Refills `out` with the runtime's switched-on views as they stand now.
// Meshes without a mesh and ribbons of fewer than two points draw nothing and
// are left out.
void CollectRenderList(Runtime& runtime, RenderList& out);

}  // namespace Engine
