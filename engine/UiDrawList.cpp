/*
 * Cuts an image's rectangle and its sprite coordinates by the same fractions, so a partial fill
 * crops the sprite instead of squeezing it.
 */
#include "engine/UiDrawList.h"

namespace Engine {

UiQuad UiDrawItem::Visible() const {
    UiQuad quad{corners, {{0, 0}, {1, 1}}};
    const float f = fillAmount;
    if (kind != Kind::Image || f >= 1.0f) return quad;
    // Interpolating along the edges keeps the cut right for turned rectangles too.
    auto at = [](Vec2 from, Vec2 to, float t) { return from + (to - from) * t; };
    const auto& [bl, br, tr, tl] = corners;
    if (fillDirection == FillDirection::Horizontal) {
        // With f = 0.25 the span is 0 to 0.25, or 0.75 to 1 with fillFromEnd.
        const float start = fillFromEnd ? 1.0f - f : 0.0f;
        const float end = fillFromEnd ? 1.0f : f;
        quad.corners = {at(bl, br, start), at(bl, br, end), at(tl, tr, end), at(tl, tr, start)};
        quad.uv = {{start, 0}, {end, 1}};
    } else {
        const float start = fillFromEnd ? 1.0f - f : 0.0f;
        const float end = fillFromEnd ? 1.0f : f;
        quad.corners = {at(bl, tl, start), at(br, tr, start), at(br, tr, end), at(bl, tl, end)};
        quad.uv = {{0, start}, {1, end}};
    }
    return quad;
}

}  // namespace Engine
