/*
 * Turns UI draw items into triangles and pixel rectangles, without calling GL. Geometry is worked
 * out in an element's own 0..1 space and mapped through a Frame built from its corners, so turned
 * elements need no special case. Images are cut into up to nine cells and clipped to their visible
 * part, texts get a quad sized from their rasterised picture, and BoundsOf and MergedCover reduce
 * vertices to the screen areas they touch.
 */
#include "platform/gles/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Gles {

namespace {

// The axes are whole edges, not unit vectors, so At(0.5, 0.5) is the element's centre whatever its
// size or turn.
struct Frame {
    Vec2 origin;  // bottom-left corner
    Vec2 x;       // to the bottom-right corner
    Vec2 y;       // to the top-left corner
    Vec2 At(float u, float v) const { return origin + x * u + y * v; }
};

// Corners run bottom-left, bottom-right, top-right, top-left. The third is not read: the element
// is taken as a parallelogram, where it follows from the others.
Frame FrameOf(const std::array<Vec2, 4>& c) { return {c[0], c[1] - c[0], c[3] - c[0]}; }

// Adds two triangles, six vertices, for the part `param` of the element. Both boxes have v growing
// upward, while texture row 0 is the picture's top, hence the 1 - tv.
void AddQuad(std::vector<UiVertex>& out, const Frame& frame, Box2 param, Box2 uv) {
    auto vertex = [&](float pu, float pv, float tu, float tv) {
        out.push_back({frame.At(pu, pv), {tu, 1.0f - tv}});
    };
    vertex(param.min.x, param.min.y, uv.min.x, uv.min.y);
    vertex(param.max.x, param.min.y, uv.max.x, uv.min.y);
    vertex(param.max.x, param.max.y, uv.max.x, uv.max.y);
    vertex(param.min.x, param.min.y, uv.min.x, uv.min.y);
    vertex(param.max.x, param.max.y, uv.max.x, uv.max.y);
    vertex(param.min.x, param.max.y, uv.min.x, uv.max.y);
}

// The lines of a 9-slice grid along one axis: where they fall on the element
// (0..1) and on the sprite (0..1).
struct SliceLines {
    std::array<float, 4> param;
    std::array<float, 4> uv;
};

// For an element 200 long at scale 1, with a 64-pixel sprite and borders of 16, param is {0, 0.08,
// 0.92, 1} and uv is {0, 0.25, 0.75, 1}: the borders keep their size and the middle stretches.
SliceLines Slices(float length, float unitScale, int spriteSize, int low, int high) {
    // With these lines the outer slices have no width and the middle one spans everything, which
    // makes a plain quad.
    if (spriteSize <= 0 || (low <= 0 && high <= 0) || length <= 0) return {{0, 0, 1, 1}, {0, 0, 1, 1}};
    float pLow = static_cast<float>(std::max(0, low)) * unitScale / length;
    float pHigh = static_cast<float>(std::max(0, high)) * unitScale / length;
    // Borders too big for the element shrink in proportion: 0.9 and 0.6 become 0.6 and 0.4, and
    // the middle vanishes. The uv lines stay, so the borders are squeezed, not cut.
    if (pLow + pHigh > 1.0f) {
        float shrink = 1.0f / (pLow + pHigh);
        pLow *= shrink;
        pHigh *= shrink;
    }
    const float size = static_cast<float>(spriteSize);
    return {{0, pLow, 1.0f - pHigh, 1}, {0, static_cast<float>(low) / size, 1.0f - static_cast<float>(high) / size, 1}};
}

}  // namespace

std::vector<UiVertex> QuadTriangles(const std::array<Vec2, 4>& corners) {
    std::vector<UiVertex> out;
    AddQuad(out, FrameOf(corners), {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}});
    return out;
}

// Gives at most 54 vertices, six for each of nine cells, and none when the fill is empty.
std::vector<UiVertex> ImageTriangles(const UiDrawItem& item) {
    std::vector<UiVertex> out;
    // The fill, in the element's 0..1 space (the plain quad's coordinates).
    const Box2 visible = item.Visible().uv;
    if (visible.Width() <= 0 || visible.Height() <= 0) return out;
    const Frame frame = FrameOf(item.corners);

    SliceLines across{{0, 0, 1, 1}, {0, 0, 1, 1}};
    SliceLines up{{0, 0, 1, 1}, {0, 0, 1, 1}};
    if (item.sprite && item.sprite->borders.Any()) {
        const SpriteBorders& b = item.sprite->borders;
        across = Slices(frame.x.Length(), item.unitScale.x, item.sprite->width, b.left, b.right);
        up = Slices(frame.y.Length(), item.unitScale.y, item.sprite->height, b.bottom, b.top);
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Box2 cell{{across.param[i], up.param[j]}, {across.param[i + 1], up.param[j + 1]}};
            // Skips the empty slices and also keeps uvAt from dividing by zero.
            if (cell.Width() <= 0 || cell.Height() <= 0) continue;
            // Clipping cuts the picture instead of squeezing it. With the lines of 0.08 to 0.92
            // and 0.25 to 0.75, a half fill ends the middle cell at 0.5, and uvAt gives 0.5 there.
            Box2 shown{{std::max(cell.min.x, visible.min.x), std::max(cell.min.y, visible.min.y)},
                       {std::min(cell.max.x, visible.max.x), std::min(cell.max.y, visible.max.y)}};
            if (shown.Width() <= 0 || shown.Height() <= 0) continue;
            // The sprite coordinates run linearly across each cell.
            auto uvAt = [&](Vec2 p) {
                float tu = (p.x - cell.min.x) / cell.Width();
                float tv = (p.y - cell.min.y) / cell.Height();
                return Vec2{across.uv[i] + (across.uv[i + 1] - across.uv[i]) * tu,
                            up.uv[j] + (up.uv[j + 1] - up.uv[j]) * tv};
            };
            AddQuad(out, frame, shown, {uvAt(shown.min), uvAt(shown.max)});
        }
    }
    return out;
}

float TextRasterSize(const UiDrawItem& item) { return item.textSize; }

// Aligns the lines inside the picture; TextCorners uses the same setting to place the picture in
// the element.
LineAlign LineAlignOf(const UiDrawItem& item) {
    switch (item.alignment.horizontal) {
        case HorizontalAlign::Left: return LineAlign::Left;
        case HorizontalAlign::Center: return LineAlign::Center;
        case HorizontalAlign::Right: return LineAlign::Right;
    }
    return LineAlign::Center;
}

// Undoes the rounding of the raster size: a text of size 13.6 rasterised at 14 with a picture 140
// wide comes out 136 wide, before any stretch.
std::array<Vec2, 4> TextCorners(const UiDrawItem& item, Vec2i picture, int rasterSize) {
    const Frame frame = FrameOf(item.corners);
    const float width = frame.x.Length();
    const float height = frame.y.Length();
    // An element with no width or height still gives its text a direction, without a division by
    // zero.
    const Vec2 xAxis = width > 0 ? frame.x / width : Vec2{1, 0};
    const Vec2 yAxis = height > 0 ? frame.y / height : Vec2{0, 1};
    // Item units per picture pixel: the text's size over the size it was
    // rasterised at, stretched along x as the element is.
    const float perPixel = rasterSize > 0 ? item.textSize / static_cast<float>(rasterSize) : 0.0f;
    const float stretch = item.unitScale.y > 0 ? item.unitScale.x / item.unitScale.y : 1.0f;
    const float w = static_cast<float>(picture.x) * perPixel * stretch;
    const float h = static_cast<float>(picture.y) * perPixel;

    float left = 0;
    switch (item.alignment.horizontal) {
        case HorizontalAlign::Left: left = 0; break;
        // A picture wider than its element gives a negative offset and sticks out equally on both
        // sides: 140 in 100 starts at -20.
        case HorizontalAlign::Center: left = (width - w) * 0.5f; break;
        case HorizontalAlign::Right: left = width - w; break;
    }
    float bottom = 0;
    switch (item.alignment.vertical) {
        case VerticalAlign::Top: bottom = height - h; break;
        case VerticalAlign::Middle: bottom = (height - h) * 0.5f; break;
        case VerticalAlign::Bottom: bottom = 0; break;
    }
    const Vec2 bl = frame.origin + xAxis * left + yAxis * bottom;
    // Same corner order as FrameOf expects, so the result can go to QuadTriangles.
    return {bl, bl + xAxis * w, bl + xAxis * w + yAxis * h, bl + yAxis * h};
}

// Needs a count of at least 1 and a range inside the vector, since the first vertex seeds the box.
Box2 BoundsOf(const std::vector<UiVertex>& vertices, std::size_t first, std::size_t count) {
    Box2 box{vertices[first].position, vertices[first].position};
    for (std::size_t i = first + 1; i < first + count; ++i) {
        const Vec2 p = vertices[i].position;
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

// Rounds boxes outward to whole pixels, clips them to the screen and joins those that meet, so the
// returned rectangles neither overlap nor touch. A span of 0.2 to 10.4 becomes 0 to 11. A joined
// rectangle may also cover pixels that no box did.
std::vector<Box2> MergedCover(const std::vector<Box2>& boxes, Vec2i screen) {
    const float width = static_cast<float>(screen.x), height = static_cast<float>(screen.y);
    std::vector<Box2> cover;
    for (const Box2& box : boxes) {
        Box2 pixels{{std::max(0.0f, std::floor(box.min.x)), std::max(0.0f, std::floor(box.min.y))},
                    {std::min(width, std::ceil(box.max.x)), std::min(height, std::ceil(box.max.y))}};
        if (pixels.min.x >= pixels.max.x || pixels.min.y >= pixels.max.y) continue;
        // Swallow every rectangle this one meets, growing it, until it meets none.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < cover.size(); ++i) {
                const Box2& other = cover[i];
                // Strict comparisons make rectangles that merely share an edge or corner count as
                // meeting.
                if (other.min.x > pixels.max.x || pixels.min.x > other.max.x || other.min.y > pixels.max.y ||
                    pixels.min.y > other.max.y)
                    continue;
                pixels = {{std::min(pixels.min.x, other.min.x), std::min(pixels.min.y, other.min.y)},
                          {std::max(pixels.max.x, other.max.x), std::max(pixels.max.y, other.max.y)}};
                // `other` refers to the element erased here, so the union has to be taken first.
                // The search then starts over, because the grown rectangle may meet ones already
                // passed; it ends since each round removes one.
                cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(i));
                grew = true;
                break;
            }
        }
        cover.push_back(pixels);
    }
    return cover;
}

}  // namespace Engine::Gles
