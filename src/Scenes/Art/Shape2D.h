#pragma once
// Flat shapes for the game's 2D art, described by their signed distance: how
// far a point lies outside the shape's edge, in pixels (negative inside). A
// painter turns the distance into smooth, anti-aliased coverage, soft shadows
// and outlines of any width from the same description, at any size.
//
// Coordinates are the canvas's pixels with the origin at the bottom-left
// corner and y up, as on the screen. Distances of combined shapes are exact at
// the edges and good enough away from them, which is all painting needs.
//
// Every shape carries a box that holds it, so painting only visits the pixels
// that can be touched.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/UiLayout.h"

namespace Orvik::Scenes::Art {

class Shape2D {
public:
    using DistanceFunction = std::function<float(Engine::Vec2)>;

    // A shape from its distance function and a box it lies in.
    Shape2D(DistanceFunction distance, Engine::Box2 bounds);

    static Shape2D Circle(Engine::Vec2 centre, float radius);
    static Shape2D Ellipse(Engine::Vec2 centre, Engine::Vec2 radii);
    // A rectangle with rounded corners; the radius is clamped to fit.
    static Shape2D RoundedRect(Engine::Vec2 min, Engine::Vec2 max, float radius);
    static Shape2D Rect(Engine::Vec2 min, Engine::Vec2 max) { return RoundedRect(min, max, 0); }
    // Any simple polygon, corners in either winding.
    static Shape2D Polygon(std::vector<Engine::Vec2> corners);
    // A thick line with round ends.
    static Shape2D Segment(Engine::Vec2 a, Engine::Vec2 b, float width);
    // A thick line through the points, with round joins and ends.
    static Shape2D Polyline(std::vector<Engine::Vec2> points, float width);
    // A thick circular arc with round ends, from `fromDegrees` counter-clockwise
    // to `toDegrees` (0 degrees points along +x).
    static Shape2D Arc(Engine::Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
    // A star of `points` tips; the first tip points up (turned by `turnDegrees`).
    static Shape2D Star(Engine::Vec2 centre, float outerRadius, float innerRadius, int points, float turnDegrees = 0);
    // A regular polygon; the first corner points up (turned by `turnDegrees`).
    static Shape2D RegularPolygon(Engine::Vec2 centre, float radius, int corners, float turnDegrees = 0);

    float DistanceAt(Engine::Vec2 p) const { return distance_(p); }
    const Engine::Box2& Bounds() const { return bounds_; }

    // Both shapes.
    Shape2D operator|(const Shape2D& other) const;
    // This shape without the other.
    Shape2D operator-(const Shape2D& other) const;
    // Where both overlap.
    Shape2D operator&(const Shape2D& other) const;

    // Grown outward by `amount` pixels (shrunk when negative); corners round off.
    Shape2D Grown(float amount) const;
    // A band of `width` pixels centred on the edge.
    Shape2D Outline(float width) const;
    Shape2D Moved(Engine::Vec2 offset) const;
    // Turned counter-clockwise about a point.
    Shape2D Turned(float degrees, Engine::Vec2 about) const;
    // Scaled about a point.
    Shape2D Scaled(float factor, Engine::Vec2 about) const;
    // Mirrored left to right about the vertical line x = `axisX`.
    Shape2D MirroredX(float axisX) const;

private:
    DistanceFunction distance_;
    Engine::Box2 bounds_;
};

}  // namespace Orvik::Scenes::Art
