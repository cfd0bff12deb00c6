/*
 * Describes flat shapes as functions that give a point's distance to the edge: negative inside,
 * zero on the edge, positive outside. The basic shapes build such a function together with a box
 * around it, and the operators wrap copies of existing functions in a new one, so a shape never
 * changes and does not depend on the shapes it was made from. Moving, turning and scaling work by
 * mapping the asked point back to the original shape.
 */
#include "Scenes/Art/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Orvik::Scenes::Art {

using Engine::Box2;
using Engine::Vec2;

namespace {

Box2 Around(Vec2 centre, Vec2 half) { return {centre - half, centre + half}; }

Box2 Expanded(const Box2& box, float amount) {
    return {box.min - Vec2{amount, amount}, box.max + Vec2{amount, amount}};
}

// Needs at least one point; Polygon and Polyline check their lists before they call it.
Box2 BoxOf(const std::vector<Vec2>& points) {
    Box2 box{points.front(), points.front()};
    for (Vec2 p : points) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

Box2 Joined(const Box2& a, const Box2& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Box2 Overlap(const Box2& a, const Box2& b) {
    Box2 box{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
             {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    // Shapes that do not meet keep an empty box at the first one's corner.
    if (box.max.x < box.min.x || box.max.y < box.min.y) return {a.min, a.min};
    return box;
}

// Clamping `t` keeps the nearest point on the segment. From (0, 0) to (10, 0), the point (13, 4)
// is measured from the end and gives 5. A segment without length counts as its start point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float len2 = ab.SqrLength();
    const float t = len2 > 0 ? Engine::Clamp01(Vec2::Dot(ap, ab) / len2) : 0.0f;
    return (ap - ab * t).Length();
}

// Turns counter-clockwise about the origin for positive angles.
Vec2 Turn(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The first corner points straight up at zero turn and the rest follow counter-clockwise; four
// corners come out as up, left, down, right.
std::vector<Vec2> Ring(Vec2 centre, int count, float turnDegrees, const std::function<float(int)>& radius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) {
        const float a = (90.0f + turnDegrees) * Engine::DegToRad +
                        2.0f * Engine::Pi * static_cast<float>(i) / static_cast<float>(count);
        const float r = radius(i);
        corners.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return corners;
}

}  // namespace

Shape2D::Shape2D(DistanceFunction distance, Box2 bounds) : distance_(std::move(distance)), bounds_(bounds) {}

Shape2D Shape2D::Circle(Vec2 centre, float radius) {
    return {[centre, radius](Vec2 p) { return (p - centre).Length() - radius; }, Around(centre, {radius, radius})};
}

Shape2D Shape2D::Ellipse(Vec2 centre, Vec2 radii) {
    // A close estimate of the true distance (exact on the edge), which is all
    // the painter needs for smooth coverage.
    return {[centre, radii](Vec2 p) {
                const Vec2 q = p - centre;
                const float k0 = Vec2{q.x / radii.x, q.y / radii.y}.Length();
                const float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Length();
                // At the centre both lengths are zero, so the formula would divide zero by zero;
                // the smaller radius is the true depth there.
                if (k1 <= 0) return -std::min(radii.x, radii.y);
                return k0 * (k0 - 1.0f) / k1;
            },
            Around(centre, radii)};
}

Shape2D Shape2D::RoundedRect(Vec2 min, Vec2 max, float radius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // A radius above half the shorter side is cut down to it, which gives half-circle ends.
    const float r = Engine::Clamp(radius, 0.0f, std::min(half.x, half.y));
    return {[centre, half, r](Vec2 p) {
                // `q` is measured from the centre of the nearest corner's arc. With halves (10, 5)
                // and r = 2, a point (11, 7) off the centre gives q = (3, 4) and a distance of 5 -
                // 2 = 3. Inside, the larger of the two negative parts picks the nearest side.
                const Vec2 q{std::abs(p.x - centre.x) - half.x + r, std::abs(p.y - centre.y) - half.y + r};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            Around(centre, half)};
}

Shape2D Shape2D::Polygon(std::vector<Vec2> corners) {
    if (corners.size() < 3) throw std::invalid_argument("Shape2D::Polygon needs three corners");
    // Taken before the corners are moved into the function, which leaves the list here unusable.
    const Box2 bounds = BoxOf(corners);
    return {[corners = std::move(corners)](Vec2 p) {
                // Distance to the nearest edge; the sign flips for every edge a
                // ray to the right of p crosses, so inside comes out negative.
                float nearest = (p - corners[0]).SqrLength();
                bool inside = false;
                // `j` trails `i` and starts at the last corner, so the closing edge is included.
                for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                    const Vec2 a = corners[i], b = corners[j];
                    const Vec2 e = b - a, w = p - a;
                    // The tiny minimum keeps repeated corners from dividing by zero.
                    const float t = Engine::Clamp01(Vec2::Dot(w, e) / std::max(e.SqrLength(), 1e-12f));
                    nearest = std::min(nearest, (w - e * t).SqrLength());
                    // One end of the edge counts and the other does not, so a ray through a shared
                    // corner is not counted twice. The two cases below cover rising and falling
                    // edges, so the corners may run either way round.
                    const bool c0 = p.y >= a.y, c1 = p.y<b.y, c2 = e.x * w.y> e.y * w.x;
                    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) inside = !inside;
                }
                const float d = std::sqrt(nearest);
                return inside ? -d : d;
            },
            bounds};
}

Shape2D Shape2D::Segment(Vec2 a, Vec2 b, float width) { return Polyline({a, b}, width); }

// Ends and joints are round, since all points within half the width belong to the line; a single
// point gives a disc.
Shape2D Shape2D::Polyline(std::vector<Vec2> points, float width) {
    if (points.empty()) throw std::invalid_argument("Shape2D::Polyline needs a point");
    const float half = width * 0.5f;
    const Box2 bounds = Expanded(BoxOf(points), half);
    return {[points = std::move(points), half](Vec2 p) {
                float d = (p - points[0]).Length();
                for (std::size_t i = 1; i < points.size(); ++i)
                    d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
                return d - half;
            },
            bounds};
}

Shape2D Shape2D::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    // The arc runs counter-clockwise from the first angle to the second, through zero if needed:
    // 270 to 110 gives -160, and so a span of 200.
    float span = std::fmod(toDegrees - fromDegrees, 360.0f);
    if (span < 0) span += 360.0f;
    const float half = width * 0.5f;
    const Vec2 start = centre + Turn({radius, 0}, fromDegrees * Engine::DegToRad);
    const Vec2 end = centre + Turn({radius, 0}, toDegrees * Engine::DegToRad);
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                float a = std::atan2(q.y, q.x) * Engine::RadToDeg - fromDegrees;
                a = std::fmod(a, 360.0f);
                if (a < 0) a += 360.0f;
                if (a <= span) return std::abs(q.Length() - radius) - half;
                // Beyond the span the nearer end decides, which rounds off both ends.
                return std::min((p - start).Length(), (p - end).Length()) - half;
            },
            Around(centre, {radius + half, radius + half})};
}

Shape2D Shape2D::Star(Vec2 centre, float outerRadius, float innerRadius, int points, float turnDegrees) {
    if (points < 2) throw std::invalid_argument("Shape2D::Star needs two tips");
    // Tips and notches alternate, so there are twice as many corners as tips, beginning with a
    // tip.
    return Polygon(
        Ring(centre, points * 2, turnDegrees, [=](int i) { return i % 2 == 0 ? outerRadius : innerRadius; }));
}

Shape2D Shape2D::RegularPolygon(Vec2 centre, float radius, int corners, float turnDegrees) {
    return Polygon(Ring(centre, corners, turnDegrees, [radius](int) { return radius; }));
}

Shape2D Shape2D::operator|(const Shape2D& other) const {
    return {[a = distance_, b = other.distance_](Vec2 p) { return std::min(a(p), b(p)); },
            Joined(bounds_, other.bounds_)};
}

// Cutting away cannot make the first shape larger, so its box still holds.
Shape2D Shape2D::operator-(const Shape2D& other) const {
    return {[a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

Shape2D Shape2D::operator&(const Shape2D& other) const {
    return {[a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); },
            Overlap(bounds_, other.bounds_)};
}

// A negative amount shrinks the shape but keeps the old box, which is then merely roomier than
// needed.
Shape2D Shape2D::Grown(float amount) const {
    return {[d = distance_, amount](Vec2 p) { return d(p) - amount; }, Expanded(bounds_, std::max(amount, 0.0f))};
}

// The band lies half inside and half outside the old edge.
Shape2D Shape2D::Outline(float width) const {
    const float half = width * 0.5f;
    return {[d = distance_, half](Vec2 p) { return std::abs(d(p)) - half; }, Expanded(bounds_, half)};
}

Shape2D Shape2D::Moved(Vec2 offset) const {
    return {[d = distance_, offset](Vec2 p) { return d(p - offset); }, {bounds_.min + offset, bounds_.max + offset}};
}

Shape2D Shape2D::Turned(float degrees, Vec2 about) const {
    const float radians = degrees * Engine::DegToRad;
    std::vector<Vec2> corners;
    for (Vec2 c : bounds_.Corners()) corners.push_back(about + Turn(c - about, radians));
    // The point is turned backwards to meet the unturned shape; the box is drawn anew around the
    // turned corners.
    return {[d = distance_, radians, about](Vec2 p) { return d(about + Turn(p - about, -radians)); }, BoxOf(corners)};
}

Shape2D Shape2D::Scaled(float factor, Vec2 about) const {
    // Written this way round, the test also rejects NaN.
    if (!(factor > 0)) throw std::invalid_argument("Shape2D::Scaled needs a positive factor");
    // The result is multiplied back so it stays a distance on the canvas: a circle of radius 3
    // doubled about its centre gives (5 - 3) * 2 = 4 for a point 10 away.
    return {[d = distance_, factor, about](Vec2 p) { return d(about + (p - about) / factor) * factor; },
            {about + (bounds_.min - about) * factor, about + (bounds_.max - about) * factor}};
}

// Mirroring swaps left and right, so the new left edge comes from the old right one: 0 to 10 about
// 20 becomes 30 to 40.
Shape2D Shape2D::MirroredX(float axisX) const {
    return {[d = distance_, axisX](Vec2 p) {
                return d({2 * axisX - p.x, p.y});
            },
            {{2 * axisX - bounds_.max.x, bounds_.min.y}, {2 * axisX - bounds_.min.x, bounds_.max.y}}};
}

}  // namespace Orvik::Scenes::Art
