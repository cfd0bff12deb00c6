#pragma once
// The geometry of the UI: where every element of a canvas lies.
//
// Each element has a rectangle in its own local frame, whose origin is the
// element's pivot, and a 2D affine map from that frame to its canvas's output:
// screen pixels for a screen-space canvas, the canvas's own units (reference
// pixels, origin at its centre) for a world-space one. A child's map is its
// parent's map times its own placement, so moving, turning or scaling a parent
// carries its children along.
//
// An element's placement inside its parent's rectangle (see UiRect):
//   anchor box = the part of the parent's rectangle between anchorMin and
//                anchorMax (fractions of the parent's size);
//   size       = the anchor box's size + UiRect::size (never below zero);
//   pivot point = anchorMin corner + (anchor box size * pivot)
//                 + anchoredPosition + the entity's local position (x, y);
//   then the entity's local rotation and scale turn and scale it about its
//   pivot. A rotation about the screen axis (roll) turns it in the screen's
//   plane, positive counter-clockwise; other rotations foreshorten it.
// An entity without a UiRect fills its parent's rectangle (anchors 0..1, size
// 0, pivot in the middle); its local position, rotation and scale still apply.

#include <array>
#include <optional>

#include "engine/Math.h"

namespace Engine {

class Entity;
class UiCanvas;

// An axis-aligned box.
struct Box2 {
    Vec2 min, max;
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> Corners() const { return {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}; }
    bool operator==(const Box2&) const = default;
};

// p -> (a x + c y + tx, b x + d y + ty): the columns (a, b) and (c, d) are
// where the local x and y axes go.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Scaling(float s) { return {s, 0, 0, s, 0, 0}; }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (A * B) applies B first.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Nothing when the map squashes the plane flat (a zero scale, for one).
    std::optional<Affine2> Inverse() const;
    // Output units per local unit along the local x and y axes.
    Vec2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

struct UiFrame {
    const UiCanvas* canvas = nullptr;  // the outermost canvas above the element
    Affine2 toOutput;                  // local frame -> the canvas's output units
    Box2 rect;                         // the element's rectangle in its local frame

    std::array<Vec2, 4> OutputCorners() const;
    // Whether an output point falls on the rectangle (never for a flat one).
    bool Covers(Vec2 outputPoint) const;
};

namespace UiLayout {
// The frame of a canvas's own entity on a screen of this size.
UiFrame CanvasFrame(const UiCanvas& canvas, Vec2i screen);
// The frame of `child`, placed in its parent's frame.
UiFrame ChildFrame(const UiFrame& parent, const Entity& child);
// The frame of any entity on a canvas, computed down from its outermost
// canvas; nothing when no canvas is above it. Activation plays no part.
std::optional<UiFrame> FrameOf(const Entity& entity, Vec2i screen);
// The outermost canvas at or above this entity, or nullptr.
const UiCanvas* OutermostCanvas(const Entity& entity);
}  // namespace UiLayout

}  // namespace Engine
