/*
 * Sets up a UI rectangle's anchors and turns its laid-out frame into corners or a box. Each query
 * asks UiLayout for a new frame at the current screen size, so nothing is cached here, and gives
 * nothing when there is no frame or the canvas is in the other space.
 */
#include "engine/UiRect.h"

#include <algorithm>

#include "engine/Entity.h"
#include "engine/Platform.h"
#include "engine/UiCanvas.h"

namespace Engine {

UiRect& UiRect::AnchorAt(Vec2 point) {
    anchorMin = anchorMax = pivot = point;
    return *this;
}

UiRect& UiRect::Fill(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    // Size is added to the anchors' span, so both margins come off it: with a margin of 10 in a
    // parent 200 wide, -20 leaves 180, centred by the middle pivot.
    size = {-2.0f * margin, -2.0f * margin};
    return *this;
}

std::optional<std::array<Vec2, 4>> UiRect::ScreenCorners() const {
    std::optional<UiFrame> frame = UiLayout::FrameOf(GetEntity(), Screen::Size());
    if (!frame || frame->canvas->space != UiCanvas::Space::Screen) return std::nullopt;
    return frame->OutputCorners();
}

std::optional<Box2> UiRect::ScreenBounds() const { return Ui::ScreenBoundsOf(GetEntity()); }

std::optional<std::array<Vec3, 4>> UiRect::WorldCorners() const {
    std::optional<UiFrame> frame = UiLayout::FrameOf(GetEntity(), Screen::Size());
    if (!frame || frame->canvas->space != UiCanvas::Space::World) return std::nullopt;
    const Matrix4 toWorld = frame->canvas->CanvasToWorld();
    std::array<Vec3, 4> out;
    std::array<Vec2, 4> corners = frame->OutputCorners();
    for (std::size_t i = 0; i < 4; ++i) out[i] = toWorld.TransformPoint({corners[i].x, corners[i].y, 0});
    return out;
}

namespace Ui {
std::optional<Box2> ScreenBoundsOf(const Entity& entity) {
    std::optional<UiFrame> frame = UiLayout::FrameOf(entity, Screen::Size());
    if (!frame || frame->canvas->space != UiCanvas::Space::Screen) return std::nullopt;
    std::array<Vec2, 4> corners = frame->OutputCorners();
    // Starting from a real corner rather than zero keeps the origin out of the box.
    Box2 box{corners[0], corners[0]};
    for (const Vec2& p : corners) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}
}  // namespace Ui

}  // namespace Engine
