#pragma once
// What the UI looks like this frame, as plain data for a renderer: one item
// per image or text that shows, in drawing order. Nothing here knows of GL.
//
// Order: the items of screen-space canvases drawn under the world's (right
// over the 3D scene), then the world-space canvases' items (a renderer draws
// them with the 3D scene), then the other screen-space ones over everything;
// within each, canvases by ascending order and their elements in hierarchy
// order.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Matrix4.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "engine/UiLayout.h"
#include "engine/UiText.h"

namespace Engine {

class Entity;

// ScreenUnderWorld: screen pixels, like Screen, drawn before the world's items.
enum class UiSpace { Screen, World, ScreenUnderWorld };

// A part of an item's rectangle with the sprite coordinates it shows:
// (0, 0) is the sprite's bottom-left corner, (1, 1) its top-right.
struct UiQuad {
    std::array<Vec2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
    Box2 uv{{0, 0}, {1, 1}};
};

struct UiDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    UiSpace space = UiSpace::Screen;
    // The element's rectangle: bottom-left, bottom-right, top-right, top-left.
    // Screen items: screen pixels. World items: the canvas's own units, which
    // toWorld carries into the world (z = 0 on the canvas).
    std::array<Vec2, 4> corners;
    Matrix4 toWorld;
    // Item units per reference pixel along the element's x and y axes (how
    // big a sprite's 9-slice border or a font pixel comes out).
    Vec2 unitScale{1, 1};
    Color color;
    const Entity* entity = nullptr;  // whose element this is; valid during this frame

    // Images.
    std::shared_ptr<const Sprite> sprite;  // nullptr: a plain rectangle of `color`
    FillDirection fillDirection = FillDirection::Horizontal;
    bool fillFromEnd = false;
    float fillAmount = 1.0f;

    // Texts.
    std::string text;
    std::string font;
    float textSize = 0;  // in item units
    TextAlignment alignment;

    // What shows of an image: the whole rectangle, or its filled part.
    UiQuad Visible() const;

    bool operator==(const UiDrawItem&) const = default;
};

using UiDrawList = std::vector<UiDrawItem>;

}  // namespace Engine
