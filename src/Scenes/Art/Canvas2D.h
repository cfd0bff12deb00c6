#pragma once
// A small painter for the game's 2D art: flat shapes (Shape2D) laid one over
// the other on a transparent canvas, each edge anti-aliased from the shape's
// distance, with soft shadows and rims. The result becomes an Engine::Sprite.
//
// Coordinates are drawing units with the origin at the bottom-left corner and
// y up; a unit is one pixel unless the canvas is made with another scale, so
// one drawing can be painted at several sizes (the app icon). A pixel's colour
// is taken at its centre. Colours blend with their alpha, as layers of paint
// would.

#include <string>
#include <vector>

#include "Scenes/Art/Paint2D.h"
#include "Scenes/Art/Shape2D.h"
#include "engine/Sprite.h"

namespace Orvik::Scenes::Art {

class Canvas2D {
public:
    // A transparent canvas of width x height pixels, `scale` pixels to a
    // drawing unit; sizes and the scale must be positive.
    Canvas2D(int width, int height, float scale = 1.0f);

    // In pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // In drawing units.
    Engine::Vec2 Size() const { return Engine::Vec2{static_cast<float>(width_), static_cast<float>(height_)} / scale_; }
    Engine::Vec2 Centre() const { return Size() * 0.5f; }

    // Paints the shape over what is there.
    void Fill(const Shape2D& shape, Engine::Color color);
    void Fill(const Shape2D& shape, const Paint& paint);
    // A soft shadow of the shape, moved by `offset`, its edge blurred over
    // `softness` units each way; `color`'s alpha is the shadow's darkness.
    void Shadow(const Shape2D& shape, Engine::Color color, Engine::Vec2 offset, float softness);
    // Shading inside the shape along its edge, fading out `width` units in:
    // the rim that makes a flat disc read as a button.
    void InnerRim(const Shape2D& shape, Engine::Color color, float width);
    // Shade cast inside the shape by its own edge, as if the shape were a
    // hollow pressed into the surface: `offset` points the way the light
    // falls (down: the shade lies under the top edge).
    void InnerShadow(const Shape2D& shape, Engine::Color color, Engine::Vec2 offset, float softness);
    // An outline band of `width` units centred on the shape's edge.
    void Stroke(const Shape2D& shape, float width, Engine::Color color) { Fill(shape.Outline(width), color); }

    // The colour of a pixel, x from the left and y from the bottom, with its
    // own (not premultiplied) alpha.
    Engine::Color At(int x, int y) const;

    // The picture as a sprite (rows from the top, as sprites store them).
    Engine::Sprite ToSprite(std::string name, Engine::SpriteBorders borders = {}) const;

private:
    // Adds coverage-weighted paint to the pixels the box touches.
    template <class Coverage>
    void Paint(const Engine::Box2& box, const Coverage& coverage, const Art::Paint* paint, Engine::Color color);
    void Blend(std::size_t index, Engine::Color color, float coverage);

    int width_, height_;
    float scale_;
    std::vector<Engine::Color> pixels_;  // premultiplied, rows from the bottom
};

}  // namespace Orvik::Scenes::Art
