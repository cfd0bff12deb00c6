/*
 * Draws meshes, sprites and text into one buffer of samples, several per final pixel edge, and
 * averages them into a PNG. Row 0 of the buffer is the bottom of the picture, so the methods that
 * take a y from the top flip it. The order of calls matters: Clear a viewport, Draw into it,
 * FlushTransparent, then Image, Rect and Text, which ignore depth and cover whatever is there.
 * WritePng comes last and sees only what has reached the buffer, not triangles still queued.
 */
#include "PreviewRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The PNG writer's code lives in this file only, with internal linkage, so it
// never clashes with another part of the program that writes PNGs too.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_easy_font.h>

namespace ArtPreview {

using Engine::Color;
using Engine::Vec3;

namespace {
// Nearest depth kept in camera space. It keeps the divisions by z in toSample finite: 1 / depth is
// at most 20.
constexpr float NEAR_CLIP = 0.05f;
const Color BACK_FACE{1.0f, 0.0f, 1.0f, 1.0f};

// Alpha passes through unclamped; only the colour channels are limited.
Color Clamped(Color c) { return {Engine::Clamp01(c.r), Engine::Clamp01(c.g), Engine::Clamp01(c.b), c.a}; }

// Twice the signed area of the triangle a, b, p: zero on the line through a and b, with opposite
// signs on its two sides. For a (0,0), b (4,0), p (0,3) it gives 4 * 3 - 0 = 12, twice the area of
// 6.
float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}
}  // namespace

// The sample sizes are computed from ss_, so the members must stay declared in this order. A
// supersample below 1 counts as 1; a 720 by 1280 picture at 2 holds 1440 by 2560 samples.
PreviewRenderer::PreviewRenderer(int width, int height, int supersample)
    : width_(width), height_(height), ss_(std::max(1, supersample)), sw_(width * ss_), sh_(height * ss_),
      color_(static_cast<std::size_t>(sw_ * sh_), Color::Black()), depth_(static_cast<std::size_t>(sw_ * sh_), 0.0f) {}

// Leaves the queue of transparent triangles alone: those queued before a Clear are still drawn by
// the next FlushTransparent.
void PreviewRenderer::Clear(const Viewport& view, Color bottom, Color top) {
    for (int y = view.y * ss_; y < (view.y + view.height) * ss_ && y < sh_; ++y) {
        // Height within the view in final pixels, as a fraction from the bottom. With a height of
        // 100 and two samples per pixel edge, sample row 100 of the view gives 0.5 and the last
        // row, 199, gives 0.995.
        float t = (static_cast<float>(y) / ss_ - static_cast<float>(view.y)) / static_cast<float>(view.height);
        Color c = Color::Lerp(bottom, top, Engine::Clamp01(t));
        for (int x = view.x * ss_; x < (view.x + view.width) * ss_ && x < sw_; ++x) {
            auto i = static_cast<std::size_t>(y * sw_ + x);
            color_[i] = c;
            // Zero is the inverse of an infinite distance, so whatever is drawn first passes the
            // depth test in Fill.
            depth_[i] = 0;
        }
    }
}

// Takes each triangle through three spaces: world for lighting and facing, camera for near
// clipping, samples for filling. One normal and one colour, those of the first vertex, serve the
// whole triangle, which gives the flat facets.
void PreviewRenderer::Draw(const Engine::Mesh& mesh, const Engine::CameraView& camera, const Viewport& view,
                           const Lighting& lighting, Vec3 position, Engine::Quat rotation, Vec3 scale,
                           bool showBackFaces) {
    const Engine::Quat toCamera = camera.Rotation().Inverse();
    const Vec3 eye = camera.Position();
    // Half the height of the visible area at depth 1; toSample multiplies it by the depth.
    const float tanHalf = std::tan(camera.Lens().verticalFov * Engine::DegToRad * 0.5f);
    const float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
    const Vec3 toLight = -lighting.direction.Normalized();
    // Normals scale by the inverse to stay perpendicular to a stretched surface. With scale
    // (2,1,1), normal (1,1,0) becomes (0.5,1,0) and the surface direction (1,-1,0) becomes
    // (2,-1,0); their dot product is still 0. A zero scale gives 0 instead of a division by zero.
    const Vec3 inverseScale{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, scale.z != 0 ? 1 / scale.z : 0};
    const Viewport clip{view.x * ss_, view.y * ss_, view.width * ss_, view.height * ss_};

    // Needs a positive z, which the near clipping below ensures. With tanHalf 0.5, a point 1 up at
    // depth 4 has ndcY 0.5 and lands at 0.75 of the view's height.
    auto toSample = [&](Vec3 local) {
        float ndcX = local.x / (local.z * tanHalf * aspect), ndcY = local.y / (local.z * tanHalf);
        return Vertex{static_cast<float>(clip.x) + (ndcX + 1) * 0.5f * static_cast<float>(clip.width),
                      static_cast<float>(clip.y) + (ndcY + 1) * 0.5f * static_cast<float>(clip.height), 1.0f / local.z};
    };

    // One or two leftover indices at the end are ignored, and an empty mesh draws nothing.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t idx[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        Vec3 world[3];
        for (int k = 0; k < 3; ++k) world[k] = rotation * Vec3::Scale(mesh.positions[idx[k]], scale) + position;
        const Vec3 normal = (rotation * Vec3::Scale(mesh.normals[idx[0]], inverseScale)).Normalized();
        const Vec3 centroid = (world[0] + world[1] + world[2]) / 3.0f;
        // Facing comes from the mesh's normal against the ray from the eye, not from the order of
        // the indices, since Fill accepts both windings. A face seen exactly edge-on counts as
        // front.
        const bool back = Vec3::Dot(normal, centroid - eye) > 0;
        if (back && !showBackFaces) continue;

        Color albedo = mesh.colors[idx[0]];
        Color shaded;
        if (back) {
            shaded = Color::Lerp(BACK_FACE, albedo, 0.5f);
        } else {
            const float diffuse = std::max(0.0f, Vec3::Dot(normal, toLight));
            shaded = albedo * Color{lighting.ambient.r + lighting.light.r * diffuse,
                                    lighting.ambient.g + lighting.light.g * diffuse,
                                    lighting.ambient.b + lighting.light.b * diffuse, 1.0f};
            const float distance = Vec3::Distance(centroid, eye);
            // With fogStart 8 and fogEnd 40, a face 24 away gets half of fogAmount. The two
            // distances must differ, or this divides by zero.
            const float fog =
                lighting.fogAmount * Engine::Clamp01((distance - lighting.fogStart) / (lighting.fogEnd - lighting.fogStart));
            // Clamped before the fog is mixed in, or excess light would wash it out: a channel of
            // 1.6 mixed half with a fog of 0.5 gives 0.75 this way, but 1.05 unclamped.
            shaded = Color::Lerp(Clamped(shaded), lighting.fog, fog);
            // Fog must not change how transparent a face is; the choice between queueing and
            // filling below reads this alpha.
            shaded.a = albedo.a;
        }

        // Clip against the near plane in camera space, then fan the polygon.
        Vec3 in[3], poly[4];
        for (int k = 0; k < 3; ++k) in[k] = toCamera * (world[k] - eye);
        int count = 0;
        // Walks the three edges, keeping the points in front. One vertex in front leaves a
        // triangle, two leave a quad, three leave the triangle as it was, so four slots are
        // enough.
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = in[k], b = in[(k + 1) % 3];
            const bool aIn = a.z >= NEAR_CLIP, bIn = b.z >= NEAR_CLIP;
            if (aIn) poly[count++] = a;
            // The ends lie on different sides of the plane, so the divisor is never zero. From z
            // -0.95 to 1.05 the crossing is at (0.05 + 0.95) / 2 = 0.5 of the edge.
            if (aIn != bIn && count < 4) poly[count++] = Vec3::Lerp(a, b, (NEAR_CLIP - a.z) / (b.z - a.z));
        }
        if (count < 3) continue;
        const Vertex v0 = toSample(poly[0]);
        for (int k = 1; k + 1 < count; ++k) {
            const Vertex v1 = toSample(poly[k]), v2 = toSample(poly[k + 1]);
            // Transparent faces wait until the opaque ones behind them are in the buffer. Each is
            // queued with its clip, because FlushTransparent is not told the viewport.
            if (shaded.a < 0.999f) transparent_.push_back({v0, v1, v2, shaded, clip});
            else Fill(v0, v1, v2, shaded, clip, false, true);
        }
    }
}

// Blends in the order of the queue, without sorting by distance, so where transparent faces
// overlap the order of the Draw calls decides. They are tested against the opaque depth but write
// none, so one never hides another. The queue is emptied, which makes a second call harmless.
void PreviewRenderer::FlushTransparent() {
    for (const Pending& p : transparent_) Fill(p.a, p.b, p.c, p.color, p.clip, true, false);
    transparent_.clear();
}

// The clip, in samples, must lie inside the buffer: it is the only limit on the indices used here.
void PreviewRenderer::Fill(const Vertex& a, const Vertex& b, const Vertex& c, Color color, const Viewport& clip,
                           bool blend, bool writeDepth) {
    const float area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    // A triangle seen edge-on covers no samples, and its area is a divisor below.
    if (std::fabs(area) < 1e-9f) return;
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(clip.x + clip.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(clip.y + clip.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
        // Coverage is tested at the sample's centre, hence the half.
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Each weight is the area opposite its vertex over the whole, so it is 1 at that
            // vertex. Dividing by the signed area makes the weights positive inside for either
            // winding.
            const float w0 = Edge(b.x, b.y, c.x, c.y, px, py) / area;
            const float w1 = Edge(c.x, c.y, a.x, a.y, px, py) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // 1 / depth varies linearly across the picture, while depth does not. Halfway between
            // depths 2 and 4 it is 0.375, a depth of about 2.67 rather than 3.
            const float inv = w0 * a.invDepth + w1 * b.invDepth + w2 * c.invDepth;
            const auto i = static_cast<std::size_t>(y * sw_ + x);
            // A larger inverse is nearer. On a tie the earlier triangle keeps the sample.
            if (inv <= depth_[i]) continue;
            if (blend) color_[i] = Color::Lerp(color_[i], color, color.a);
            else color_[i] = color;
            if (writeDepth) depth_[i] = inv;
        }
    }
}

// The font library turns the text into small rectangles, which are painted here straight into the
// samples, without blending or a depth test.
void PreviewRenderer::Text(const std::string& text, int x, int yFromTop, Color color, int scale) {
    // The library takes a writable, null-terminated string, so the text is copied.
    std::vector<char> chars(text.begin(), text.end());
    chars.push_back('\0');
    // A quad takes 64 bytes, four vertices of 16, so this leaves room for about four quads per
    // character.
    std::vector<unsigned char> buffer(text.size() * 270 + 64);
    unsigned char rgba[4] = {255, 255, 255, 255};
    const int quads = stb_easy_font_print(0, 0, chars.data(), rgba, buffer.data(), static_cast<int>(buffer.size()));
    const float* v = reinterpret_cast<const float*>(buffer.data());
    const int stride = 4;  // floats per vertex: x, y, z and the packed colour
    for (int q = 0; q < quads; ++q) {
        const float* quad = v + q * 4 * stride;
        // The smallest and largest corners give the rectangle whatever order the vertices come in.
        float qx0 = quad[0], qy0 = quad[1], qx1 = quad[0], qy1 = quad[1];
        for (int k = 1; k < 4; ++k) {
            qx0 = std::min(qx0, quad[k * stride]);
            qx1 = std::max(qx1, quad[k * stride]);
            qy0 = std::min(qy0, quad[k * stride + 1]);
            qy1 = std::max(qy1, quad[k * stride + 1]);
        }
        // Font units to samples: at scale 2 with two samples per pixel edge, one unit is 4
        // samples. Edges are rounded, not sizes, so rectangles that touch in the font still touch
        // here.
        const auto pixel = [&](float v) { return static_cast<int>(std::lround(v * static_cast<float>(scale * ss_))); };
        for (int sy = pixel(qy0); sy < pixel(qy1); ++sy) {
            const int row = sh_ - 1 - (yFromTop * ss_ + sy);
            if (row < 0 || row >= sh_) continue;
            for (int sx = pixel(qx0); sx < pixel(qx1); ++sx) {
                const int col = x * ss_ + sx;
                if (col >= 0 && col < sw_) color_[static_cast<std::size_t>(row * sw_ + col)] = color;
            }
        }
    }
}

namespace {
// Where a target position along one axis reads the sprite: 9-slice borders
// keep their size (shrinking together when the target is smaller than both).
float SliceSource(float t, float target, float source, float border0, float border1) {
    // Without borders the sprite is stretched evenly. The target must be above zero; Image returns
    // early for empty rectangles.
    if (border0 + border1 <= 0) return t * source / target;
    // Borders of 10 and 10 in a target of 10 give a fit of 0.5, so t = 2 reads the source at 4.
    const float fit = std::min(1.0f, target / (border0 + border1));
    const float b0 = border0 * fit, b1 = border1 * fit;
    if (t < b0) return t / fit;
    if (t > target - b1) return source - (target - t) / fit;
    const float middle = target - b0 - b1;
    // With a source of 30, borders of 10 and a target of 50, t = 25 is halfway through the middle
    // 30 and reads 10 + 0.5 * 10 = 15. When the borders fill the target there is no middle to
    // divide by.
    return border0 + (middle > 0 ? (t - b0) / middle : 0.0f) * (source - border0 - border1);
}
}  // namespace

void PreviewRenderer::Rect(int x, int yFromTop, int width, int height, Color color) {
    for (int py = 0; py < height * ss_; ++py) {
        const int row = sh_ - 1 - (yFromTop * ss_ + py);
        if (row < 0 || row >= sh_) continue;
        for (int px = 0; px < width * ss_; ++px) {
            const int col = x * ss_ + px;
            if (col < 0 || col >= sw_) continue;
            Color& d = color_[static_cast<std::size_t>(row * sw_ + col)];
            // The alpha of the new colour goes in as the mix; its own alpha is set to 1 so that an
            // opaque picture stays opaque.
            d = Color::Lerp(d, {color.r, color.g, color.b, 1}, color.a);
        }
    }
}

// No ss_ here: the result is in final pixels, so it is the same at any supersampling.
int PreviewRenderer::TextWidth(const std::string& text, int scale) {
    std::vector<char> chars(text.begin(), text.end());
    chars.push_back('\0');
    return stb_easy_font_width(chars.data()) * scale;
}

// Works backwards from each covered sample to the place in the sprite that it shows, so enlarging
// leaves no holes.
void PreviewRenderer::Image(const Engine::Sprite& sprite, int x, int yFromTop, int width, int height, float borderScale,
                            Color tint, const Viewport* clip) {
    if (width <= 0 || height <= 0) return;
    const auto texel = [&](int sx, int sy) {
        // Reading past an edge repeats the edge texel, which the filter below needs at the
        // borders. The sprite must be at least one pixel in each direction.
        sx = std::clamp(sx, 0, sprite.width - 1);
        sy = std::clamp(sy, 0, sprite.height - 1);
        return sprite.PixelAt(sx, sy);
    };
    const float w = static_cast<float>(width * ss_), h = static_cast<float>(height * ss_);
    const float ss = static_cast<float>(ss_);
    for (int py = 0; py < height * ss_; ++py) {
        const int row = sh_ - 1 - (yFromTop * ss_ + py);
        if (row < 0 || row >= sh_) continue;
        // Clip rows are final pixels from the bottom, like viewports.
        if (clip && (row < clip->y * ss_ || row >= (clip->y + clip->height) * ss_)) continue;
        // Measured in sprite pixels at the border's scale. For a height of 100, two samples per
        // pixel edge and a borderScale of 2, row 99 is at 99.5 / 2 / 2 = 24.875 of 50. The final
        // half puts whole numbers on texel centres.
        const float v = SliceSource((static_cast<float>(py) + 0.5f) / ss / borderScale, h / ss / borderScale,
                                    static_cast<float>(sprite.height), static_cast<float>(sprite.borders.top),
                                    static_cast<float>(sprite.borders.bottom)) - 0.5f;
        for (int px = 0; px < width * ss_; ++px) {
            const int col = x * ss_ + px;
            if (col < 0 || col >= sw_) continue;
            if (clip && (col < clip->x * ss_ || col >= (clip->x + clip->width) * ss_)) continue;
            const float u = SliceSource((static_cast<float>(px) + 0.5f) / ss / borderScale, w / ss / borderScale,
                                        static_cast<float>(sprite.width), static_cast<float>(sprite.borders.left),
                                        static_cast<float>(sprite.borders.right)) - 0.5f;
            const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
            const float fu = u - static_cast<float>(u0), fv = v - static_cast<float>(v0);
            // Bilinear in premultiplied colour, so transparent texels do not darken edges.
            float r = 0, g = 0, b = 0, a = 0;
            const auto add = [&](Color c, float weight) {
                const float alpha = c.a * tint.a * weight;
                r += c.r * tint.r * alpha;
                g += c.g * tint.g * alpha;
                b += c.b * tint.b * alpha;
                a += alpha;
            };
            // The four weights add up to 1: fu 0.25 and fv 0.5 give 0.375, 0.125, 0.375 and 0.125.
            add(texel(u0, v0), (1 - fu) * (1 - fv));
            add(texel(u0 + 1, v0), fu * (1 - fv));
            add(texel(u0, v0 + 1), (1 - fu) * fv);
            add(texel(u0 + 1, v0 + 1), fu * fv);
            Color& d = color_[static_cast<std::size_t>(row * sw_ + col)];
            // The sum already carries its alpha, so only the picture underneath is scaled down.
            d = {r + d.r * (1 - a), g + d.g * (1 - a), b + d.b * (1 - a), 1};
        }
    }
}

// Averages each block of ss_ by ss_ samples into one RGB pixel; the buffer's alpha is dropped.
bool PreviewRenderer::WritePng(const std::string& path) const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width_ * height_ * 3));
    const float samples = static_cast<float>(ss_ * ss_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float r = 0, g = 0, b = 0;
            for (int sy = 0; sy < ss_; ++sy)
                for (int sx = 0; sx < ss_; ++sx) {
                    const Color& c = color_[static_cast<std::size_t>((y * ss_ + sy) * sw_ + x * ss_ + sx)];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            // PNG rows run from the top; ours from the bottom.
            const auto o = static_cast<std::size_t>(((height_ - 1 - y) * width_ + x) * 3);
            pixels[o] = static_cast<unsigned char>(std::lround(Engine::Clamp01(r / samples) * 255));
            pixels[o + 1] = static_cast<unsigned char>(std::lround(Engine::Clamp01(g / samples) * 255));
            pixels[o + 2] = static_cast<unsigned char>(std::lround(Engine::Clamp01(b / samples) * 255));
        }
    }
    return stbi_write_png(path.c_str(), width_, height_, 3, pixels.data(), width_ * 3) != 0;
}

// The pixels go out unchanged, four bytes each, so they must be stored with the top row first.
bool PreviewRenderer::WritePng(const Engine::Sprite& sprite, const std::string& path) {
    return stbi_write_png(path.c_str(), sprite.width, sprite.height, 4, sprite.pixels.data(), sprite.width * 4) != 0;
}

}  // namespace ArtPreview
