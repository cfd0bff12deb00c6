/*
 * Turns shapes known by their signed distance into pixels. Each painting call boils down to a box
 * and a coverage function: Paint walks the pixels near the box, asks for the coverage at each
 * centre and hands the covered ones to Blend. Blend lays them over what earlier calls left, so the
 * order of calls is the order of layers. The buffer stays premultiplied throughout; At divides the
 * alpha out again, and ToSprite reads through it.
 */
#include "Scenes/Art/Canvas2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Orvik::Scenes::Art {

using Engine::Box2;
using Engine::Color;
using Engine::Vec2;

namespace {

// How much of a pixel a shape covers when its edge lies `distance` pixels
// from the pixel's centre: a one-pixel ramp across the edge.
float EdgeCoverage(float distance) { return Engine::Clamp01(0.5f - distance); }

// The edges must differ, or the division is by zero; callers ensure this by keeping their widths
// at half a pixel or more.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = Engine::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

}  // namespace

Canvas2D::Canvas2D(int width, int height, float scale) : width_(width), height_(height), scale_(scale) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Canvas2D needs a positive size");
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale > 0) || !std::isfinite(scale)) throw std::invalid_argument("Canvas2D needs a positive scale");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::Clear());
}

void Canvas2D::Blend(std::size_t index, Color color, float coverage) {
    const float a = color.a * coverage;
    if (a <= 0) return;
    Color& d = pixels_[index];
    const float keep = 1.0f - a;
    d = {color.r * a + d.r * keep, color.g * a + d.g * keep, color.b * a + d.b * keep, a + d.a * keep};
}

template <class Coverage>
void Canvas2D::Paint(const Box2& box, const Coverage& coverage, const Art::Paint* paint, Color color) {
    // The extra pixel on each side keeps the half of the edge ramp that lies outside the shape. A
    // box wholly off the canvas gives an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.min.x * scale_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.min.y * scale_)) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(box.max.x * scale_)) + 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(box.max.y * scale_)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The pixel's centre in drawing units.
            const Vec2 p = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} / scale_;
            const float c = coverage(p);
            if (c <= 0) continue;
            Blend(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x),
                  paint ? (*paint)(p) : color, c);
        }
    }
}

// Distances come in drawing units, so they are scaled to pixels to keep the ramp one pixel wide at
// any scale.
void Canvas2D::Fill(const Shape2D& shape, Color color) {
    Paint(
        shape.Bounds(), [&](Vec2 p) { return EdgeCoverage(shape.DistanceAt(p) * scale_); }, nullptr, color);
}

void Canvas2D::Fill(const Shape2D& shape, const Art::Paint& paint) {
    Paint(
        shape.Bounds(), [&](Vec2 p) { return EdgeCoverage(shape.DistanceAt(p) * scale_); }, &paint, Color::White());
}

void Canvas2D::Shadow(const Shape2D& shape, Color color, Vec2 offset, float softness) {
    const float s = std::max(softness, 0.5f / scale_);
    // Sampling at `p - offset` moves the shape by `+offset`, so the box moves along and grows by
    // `s`, where the shadow reaches zero.
    Box2 box = shape.Bounds();
    box = {box.min + offset - Vec2{s, s}, box.max + offset + Vec2{s, s}};
    Paint(
        box, [&](Vec2 p) { return 1.0f - SmoothStep(-s, s, shape.DistanceAt(p - offset)); }, nullptr, color);
}

void Canvas2D::InnerRim(const Shape2D& shape, Color color, float width) {
    const float w = std::max(width, 0.5f / scale_);
    Paint(
        shape.Bounds(),
        [&](Vec2 p) {
            const float d = shape.DistanceAt(p);
            // Strongest at the edge, gone `w` pixels in; cut at the edge itself.
            return EdgeCoverage(d * scale_) * SmoothStep(-w, 0.0f, d);
        },
        nullptr, color);
}

void Canvas2D::InnerShadow(const Shape2D& shape, Color color, Vec2 offset, float softness) {
    const float s = std::max(softness, 0.5f / scale_);
    Paint(
        shape.Bounds(),
        [&](Vec2 p) {
            // Shade falls where the moved copy of the shape does not reach: with an offset
            // pointing down, that is under the top edge.
            const float lit = 1.0f - SmoothStep(-s, s, shape.DistanceAt(p - offset));
            return EdgeCoverage(shape.DistanceAt(p) * scale_) * (1.0f - lit);
        },
        nullptr, color);
}

Color Canvas2D::At(int x, int y) const {
    const Color p =
        pixels_.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x));
    // An empty pixel has no colour to recover, and dividing by its alpha would be by zero.
    if (p.a <= 0) return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

Engine::Sprite Canvas2D::ToSprite(std::string name, Engine::SpriteBorders borders) const {
    Engine::Sprite sprite = Engine::Sprite::Filled(std::move(name), width_, height_, Color::Clear());
    for (int row = 0; row < height_; ++row)
        for (int x = 0; x < width_; ++x) sprite.SetPixel(x, row, At(x, height_ - 1 - row));
    sprite.borders = borders;
    return sprite;
}

}  // namespace Orvik::Scenes::Art
