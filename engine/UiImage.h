#pragma once
// An image of a UI element: a sprite (or a plain rectangle) tinted by a colour
// over the element's rectangle, optionally shown only in part (a bar that
// drains). Images are what pointers hit: an image that is a raycast target
// takes a tap on its whole rectangle, filled part or not, even when fully
// transparent (an invisible hit area).

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace Engine {

enum class FillDirection { Horizontal, Vertical };

class Image final : public Component {
public:
    // The name in the sprite registry; empty: a plain rectangle of `color`.
    std::string sprite;
    Color color = Color::White();
    // The fill amount shows this much of the image along the direction, from
    // the left (or bottom) edge, or from the right (or top) with fillFromEnd.
    FillDirection fillDirection = FillDirection::Horizontal;
    bool fillFromEnd = false;
    bool raycastTarget = true;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; anything that is not a number counts as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Engine
