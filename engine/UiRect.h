#pragma once
// A UI element's rectangle, placed in its parent's rectangle by anchors, a
// pivot, an anchored position and a size (the rules are in UiLayout.h).
//
// Two positions add up: `anchoredPosition` is the layout's, the entity's local
// position (x, y, in reference pixels) is free for animation. A window that
// slides in tweens its local position from an off-screen offset to (0, 0, 0)
// and lands where its anchors put it, on any screen size.

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/UiLayout.h"

namespace Engine {

class UiRect final : public Component {
public:
    // Fractions of the parent's rectangle, (0, 0) its bottom-left corner.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The point of this rectangle that the position places, as a fraction of
    // its size; also the point it turns and scales about.
    Vec2 pivot{0.5f, 0.5f};
    // The pivot's offset from its reference point among the anchors.
    Vec2 anchoredPosition;
    // Added to the anchors' span: with anchorMin == anchorMax it is the size;
    // with anchors apart, 0 fills the span and negative values leave margins.
    Vec2 size{100.0f, 100.0f};

    // Anchors and pivot at one point of the parent, e.g. (1, 1) for the top-right corner.
    UiRect& AnchorAt(Vec2 point);
    // Anchors over the whole parent with a margin on every side.
    UiRect& Fill(float margin = 0.0f);

    // Corners on the screen (bottom-left, bottom-right, top-right, top-left of
    // the rectangle, wherever turns put them), for elements of a screen-space
    // canvas; nothing elsewhere.
    std::optional<std::array<Vec2, 4>> ScreenCorners() const;
    // The screen box around those corners (the rectangle itself when nothing turns).
    std::optional<Box2> ScreenBounds() const;
    // Corners in the world, for elements of a world-space canvas.
    std::optional<std::array<Vec3, 4>> WorldCorners() const;
};

namespace Ui {
// The same for any entity on a screen-space canvas, with or without a UiRect.
std::optional<Box2> ScreenBoundsOf(const Entity& entity);
}  // namespace Ui

}  // namespace Engine
