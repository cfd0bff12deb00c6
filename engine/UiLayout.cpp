/*
 * Builds frames from the canvas downwards: CanvasFrame makes the root, ChildFrame places one
 * element in its parent's frame, and FrameOf chains them for an arbitrary entity. A UiFrame then
 * maps its corners out to output units, or maps an output point back to test it against the
 * rectangle. Nothing is cached, so a frame holds only for the screen size and transforms it was
 * computed from.
 */
#include "engine/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/Entity.h"
#include "engine/UiCanvas.h"
#include "engine/UiRect.h"

namespace Engine {

namespace {
Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

std::optional<Affine2> Affine2::Inverse() const {
    const float det = a * d - b * c;
    // Relative to the axes' lengths, so a tiny but sound scale still inverts.
    const float scale = (a * a + b * b) + (c * c + d * d);
    // A uniform scale s gives det = s² and scale = 2s², a ratio of 0.5 whatever s is, while
    // parallel axes give a ratio near 0. The negated tests reject NaN too.
    if (!(scale > 0.0f) || !(std::fabs(det) > scale * 1e-7f)) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The last two entries are the inverted axes applied to (-tx, -ty), undoing the shift that
    // Apply adds last.
    return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

std::array<Vec2, 4> UiFrame::OutputCorners() const {
    std::array<Vec2, 4> corners = rect.Corners();
    for (Vec2& p : corners) p = toOutput.Apply(p);
    return corners;
}

bool UiFrame::Covers(Vec2 outputPoint) const {
    if (!(rect.Width() > 0.0f) || !(rect.Height() > 0.0f)) return false;
    std::optional<Affine2> inverse = toOutput.Inverse();
    if (!inverse) return false;
    // A little slack for the rounding of the inverse, so a point on an edge
    // stays on it.
    const Vec2 p = inverse->Apply(outputPoint);
    const float e = 1e-3f;
    return p.x >= rect.min.x - e && p.x <= rect.max.x + e && p.y >= rect.min.y - e && p.y <= rect.max.y + e;
}

namespace UiLayout {

UiFrame CanvasFrame(const UiCanvas& canvas, Vec2i screen) {
    UiFrame frame;
    frame.canvas = &canvas;
    const Vec2 size = canvas.SizeFor(screen);
    if (canvas.space == UiCanvas::Space::Screen) {
        frame.rect = {{0, 0}, size};
        frame.toOutput = Affine2::Scaling(canvas.ScaleFor(screen));
    } else {
        // The map stays the identity; a 100 x 100 canvas spans -50 to 50 on both axes.
        frame.rect = {size * -0.5f, size * 0.5f};
    }
    return frame;
}

UiFrame ChildFrame(const UiFrame& parent, const Entity& child) {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, anchored, extra;
    if (const UiRect* r = child.Get<UiRect>()) {
        anchorMin = r->anchorMin;
        anchorMax = r->anchorMax;
        pivot = r->pivot;
        anchored = r->anchoredPosition;
        extra = r->size;
    }
    const Vec2 span = parent.rect.Size();
    const Vec2 low = parent.rect.min + Times(span, anchorMin);
    const Vec2 high = parent.rect.min + Times(span, anchorMax);
    // In a parent 1080 wide with anchors 0 and 1, an extra width of -40 gives 1040, and -2000
    // gives 0 instead of an inverted rectangle.
    const Vec2 size{std::max(0.0f, high.x - low.x + extra.x), std::max(0.0f, high.y - low.y + extra.y)};

    const Transform& t = child.GetTransform();
    const Vec3 local = t.LocalPosition();
    const Vec2 origin = low + Times(high - low, pivot) + anchored + Vec2{local.x, local.y};
    const Vec3 scale = t.LocalScale();
    // Only x and y of the turned axes are kept, so a 60 degree turn about y halves the element's
    // width on the canvas.
    const Vec3 xAxis = t.LocalRotation() * Vec3{scale.x, 0, 0};
    const Vec3 yAxis = t.LocalRotation() * Vec3{0, scale.y, 0};
    const Affine2 placement{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};

    UiFrame frame;
    frame.canvas = parent.canvas;
    frame.toOutput = parent.toOutput * placement;
    // The pivot is the local origin: size 200 x 100 with pivot (0, 0.5) spans (0, -50) to (200,
    // 50).
    frame.rect = {Times(size, pivot) * -1.0f, Times(size, Vec2{1.0f - pivot.x, 1.0f - pivot.y})};
    return frame;
}

const UiCanvas* OutermostCanvas(const Entity& entity) {
    const UiCanvas* found = nullptr;
    // The walk goes on to the root, so a canvas found higher up replaces a nested one.
    for (const Entity* e = &entity; e; e = e->Parent())
        if (const UiCanvas* c = e->Get<UiCanvas>()) found = c;
    return found;
}

std::optional<UiFrame> FrameOf(const Entity& entity, Vec2i screen) {
    std::vector<const Entity*> chain;
    std::size_t canvasAt = 0;
    const UiCanvas* canvas = nullptr;
    for (const Entity* e = &entity; e; e = e->Parent()) {
        if (const UiCanvas* c = e->Get<UiCanvas>()) {
            canvas = c;
            canvasAt = chain.size();
        }
        chain.push_back(e);
    }
    if (!canvas) return std::nullopt;
    UiFrame frame = CanvasFrame(*canvas, screen);
    // Starts just below the canvas, whose frame is already made, and ends with the entity at index
    // 0; if the entity is that canvas, the loop doesn't run.
    for (std::size_t i = canvasAt; i-- > 0;) frame = ChildFrame(frame, *chain[i]);
    return frame;
}

}  // namespace UiLayout

}  // namespace Engine
