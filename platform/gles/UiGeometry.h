#pragma once
// Where the UI draw list's images and texts land, as triangles: the geometry
// half of the UI renderer, free of GL so it can be tested without a window.
//
// Positions are in the item's own units (screen pixels, or a world canvas's
// units). Texture coordinates are GL's for pictures uploaded top row first:
// t = 0 is the picture's top row.

#include <array>
#include <vector>

#include "engine/UiDrawList.h"
#include "platform/gles/TextLayout.h"

namespace Engine::Gles {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

// The visible part of an image (its fill) as triangles, three vertices each.
// A sprite with borders is 9-sliced: the corners keep their size (a sprite
// pixel is a reference pixel, scaled like the rest of the element) and the
// edges and the middle stretch; borders wider than the element shrink
// together until they fit.
std::vector<UiVertex> ImageTriangles(const UiDrawItem& item);

// A rectangle given by its four corners (bottom-left, bottom-right, top-right,
// top-left) as two triangles showing a whole picture.
std::vector<UiVertex> QuadTriangles(const std::array<Vec2, 4>& corners);

// The pixel size a text is rasterised at: its size in item units, which are
// screen pixels on screen canvases (so texts are crisp) and reference pixels
// on world canvases.
float TextRasterSize(const UiDrawItem& item);
LineAlign LineAlignOf(const UiDrawItem& item);

// Where a text's picture (`picture` pixels, rasterised at `rasterSize`)
// lies in the item's rectangle by its alignment. Texts are neither wrapped
// nor clipped: a long text runs past its rectangle, centred or from the
// aligned edge.
std::array<Vec2, 4> TextCorners(const UiDrawItem& item, Vec2i picture, int rasterSize);

// The bounding box of `count` vertices from `first`.
Box2 BoundsOf(const std::vector<UiVertex>& vertices, std::size_t first, std::size_t count);

// Rectangles of whole pixels inside a `screen` that cover every one of
// `boxes` and do not overlap: boxes that overlap or touch are merged into
// their bounding box, which may then meet others, until none do. Boxes
// outside the screen or without area are left out.
std::vector<Box2> MergedCover(const std::vector<Box2>& boxes, Vec2i screen);

}  // namespace Engine::Gles
