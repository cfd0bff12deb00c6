/*
 * Turns the switched-on views into one frame's draw items in a single pass over them, in the order
 * the render world keeps. Mesh items are filled in place over last frame's, while lines and trails
 * append their points to one shared array and record only their range in it. The main camera is
 * read before the pass, and the light and the backdrop each come from the first view of their
 * kind.
 */
#include "engine/RenderList.h"

#include "engine/Camera.h"
#include "engine/Entity.h"
#include "engine/Light.h"
#include "engine/LineView.h"
#include "engine/MeshView.h"
#include "engine/RenderView.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/TrailView.h"
#include "engine/WorldMatrix.h"

namespace Engine {

namespace {

// The next item of a list refilled in place: existing elements are reused, so
// their strings and vectors keep their storage from frame to frame.
template <class T>
T& NextItem(std::vector<T>& items, std::size_t& used) {
    // Growing may move the elements, so a returned reference holds only until the next call for
    // the same list. A reused item still carries last frame's values, and the caller has to
    // overwrite each field.
    if (used == items.size()) items.emplace_back();
    return items[used++];
}

// Works in two passes, because a point's colour depends on the total length, which is known only
// after the last point. The caller makes sure of at least two points, which keeps the division by
// points.size() - 1 below from being one by zero.
void AppendLine(const LineView& line, std::vector<RibbonPoint>& out) {
    std::span<const Vec3> points = line.Points();
    Matrix4 toWorld = line.WorldSpace() ? Matrix4::Identity() : LocalToWorldMatrix(line.GetTransform());
    std::size_t base = out.size();
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec3 p = line.WorldSpace() ? points[i] : toWorld.TransformPoint(points[i]);
        // Measured between world positions, so the entity's scale counts towards the length. From
        // the second point on, out.back() is the previous point of this same line.
        if (i > 0) length += Vec3::Distance(p, out.back().position);
        // The distance so far goes into the width slot until the colours are known.
        out.push_back({p, Color(), length});
    }
    // Points at 0, 1 and 4 along an axis left 0, 1 and 4 in the width slots, so t becomes 0, 0.25
    // and 1. Three points on one spot give 0, 0.5 and 1 by index. The slot must be read before the
    // real width replaces it.
    for (std::size_t i = base; i < out.size(); ++i) {
        // By distance along the line; a line folded onto one point goes by index.
        float t = length > 0 ? out[i].width / length
                             : static_cast<float>(i - base) / static_cast<float>(points.size() - 1);
        out[i].color = Color::Lerp(line.StartColor(), line.EndColor(), t);
        out[i].width = line.Width();
    }
}

}  // namespace

void CollectRenderList(Runtime& runtime, RenderList& out) {
    // The single values go back to their defaults, so a camera, light or backdrop that is gone
    // does not linger from the last frame. The item lists are not cleared here; the counters below
    // track how much of each is reused.
    out.camera.reset();
    out.light.reset();
    out.ambient = Color::White();
    out.clearColor.reset();
    out.haze.reset();
    out.ribbonPoints.clear();
    std::size_t meshes = 0, lines = 0, trails = 0;

    if (const Camera* camera = runtime.Cameras().Main()) {
        CameraView view = camera->View();
        out.camera = CameraSetup{view.ViewMatrix(), view.ProjectionMatrix(), camera->GetTransform().WorldPosition(),
                                 camera->ScreenSize()};
    }

    bool backdropFound = false;
    float now = runtime.Time().Elapsed();
    for (RenderView* view : runtime.Render().Views()) {
        // Destroyed this frame: gone for the game, though freed only at the end of it.
        if (view->GetEntity().IsBeingDestroyed()) continue;
        switch (view->Kind()) {
            case RenderViewKind::Mesh: {
                const auto& mesh = static_cast<const MeshView&>(*view);
                if (!mesh.GetMesh()) break;
                MeshDraw& draw = NextItem(out.meshes, meshes);
                draw.view = &mesh;
                draw.world = LocalToWorldMatrix(mesh.GetTransform());
                draw.mesh = mesh.GetMesh();
                draw.tint = mesh.Tint();
                draw.texture = mesh.Texture();
                draw.material = mesh.Material();
                draw.properties = mesh.Properties().Items();
                break;
            }
            case RenderViewKind::Line:
            case RenderViewKind::Trail: {
                std::size_t first = out.ribbonPoints.size();
                if (view->Kind() == RenderViewKind::Line) {
                    const auto& line = static_cast<const LineView&>(*view);
                    if (line.PointCount() >= 2) AppendLine(line, out.ribbonPoints);
                } else {
                    static_cast<const TrailView&>(*view).AppendRibbon(out.ribbonPoints, now);
                }
                std::size_t count = out.ribbonPoints.size() - first;
                if (count < 2) {
                    // Takes back a lone point a trail may have added, so that the shared array
                    // holds only points some ribbon refers to.
                    out.ribbonPoints.resize(first);
                    break;
                }
                bool isLine = view->Kind() == RenderViewKind::Line;
                RibbonDraw& draw = isLine ? NextItem(out.lines, lines) : NextItem(out.trails, trails);
                // Stores an index and a count rather than a pointer, since later ribbons may make
                // the point array reallocate.
                draw = RibbonDraw{view, first, count};
                break;
            }
            case RenderViewKind::Light: {
                // The ambient colour comes with the light that is used; without a light it stays
                // white.
                if (out.light) break;
                const auto& light = static_cast<const Light&>(*view);
                out.light = DirectionalLight{light.Direction(), light.GetColor(), light.Intensity()};
                out.ambient = light.Ambient();
                break;
            }
            case RenderViewKind::Backdrop: {
                // The flag ties both values to one backdrop, so a later one can replace neither.
                if (backdropFound) break;
                backdropFound = true;
                const auto& backdrop = static_cast<const Backdrop&>(*view);
                out.clearColor = backdrop.ClearColor();
                out.haze = backdrop.Haze();
                break;
            }
        }
    }
    // Cuts off what a fuller frame left behind: with five meshes last time and three now, the last
    // two go.
    out.meshes.resize(meshes);
    out.lines.resize(lines);
    out.trails.resize(trails);
}

}  // namespace Engine
