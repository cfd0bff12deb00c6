#pragma once
// A small software renderer for looking at procedural art without a GPU:
// z-buffered, flat-shaded triangles under one directional light, seen through
// a perspective camera, written out as a PNG. It is a designer's aid, not the
// game's renderer: no textures, no shadows, just enough to judge shapes,
// colours and the low-poly look.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/CameraView.h"
#include "engine/Color.h"
#include "engine/Mesh.h"
#include "engine/Sprite.h"

namespace ArtPreview {

struct Lighting {
    Engine::Color light = Engine::Color::White();
    Engine::Vec3 direction{0.4f, -1.0f, 0.5f};  // from the light into the scene
    Engine::Color ambient{0.45f, 0.45f, 0.5f};
    Engine::Color fog = Engine::Color::White();
    float fogAmount = 0;
    float fogStart = 8, fogEnd = 40;  // distances from the camera
};

// A rectangle of the picture in final pixels, origin bottom-left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

class PreviewRenderer {
public:
    // `supersample` renders that many samples per pixel edge and averages them.
    PreviewRenderer(int width, int height, int supersample = 2);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Fills a viewport with a vertical gradient and clears its depth.
    void Clear(const Viewport& view, Engine::Color bottom, Engine::Color top);
    // Draws a mesh placed by a pose. With `showBackFaces` the faces turned
    // away from the camera are drawn tinted magenta instead of being skipped,
    // which makes a face wound the wrong way stand out (the tint keeps half
    // the face's own colour, to tell which part it belongs to).
    void Draw(const Engine::Mesh& mesh, const Engine::CameraView& camera, const Viewport& view, const Lighting& lighting,
              Engine::Vec3 position = {}, Engine::Quat rotation = {}, Engine::Vec3 scale = Engine::Vec3::One(),
              bool showBackFaces = false);
    // Draws the transparent triangles queued by Draw, blended over the picture.
    void FlushTransparent();
    // A line of text in final pixels (the built-in small font), its top-left corner at x, y from the top.
    void Text(const std::string& text, int x, int yFromTop, Engine::Color color, int scale = 2);

    // A sprite over the picture, blended by its alpha and tinted, stretched
    // to the rectangle (final pixels, its top-left corner at x, y from the
    // top); a sprite with borders stretches as a 9-slice, its borders
    // `borderScale` pixels per sprite pixel. With `clip`, only what falls in
    // it is drawn (an image shown in part).
    void Image(const Engine::Sprite& sprite, int x, int yFromTop, int width, int height, float borderScale = 1,
               Engine::Color tint = Engine::Color::White(), const Viewport* clip = nullptr);
    // A plain rectangle blended by the colour's alpha.
    void Rect(int x, int yFromTop, int width, int height, Engine::Color color);
    // How wide Text() writes a line, in final pixels.
    static int TextWidth(const std::string& text, int scale);

    // Writes the averaged picture; false when the file could not be written.
    bool WritePng(const std::string& path) const;
    // Writes a sprite as it is, its alpha kept; false as above.
    static bool WritePng(const Engine::Sprite& sprite, const std::string& path);

private:
    struct Vertex {
        float x, y, invDepth;  // sample pixels; 1 / depth for perspective-correct depth
    };
    struct Pending {
        Vertex a, b, c;
        Engine::Color color;
        Viewport clip;
    };
    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, Engine::Color color, const Viewport& clip,
              bool blend, bool writeDepth);

    int width_, height_, ss_;
    int sw_, sh_;  // sample buffer size
    std::vector<Engine::Color> color_;
    std::vector<float> depth_;  // 1 / depth; 0 is "nothing drawn"
    std::vector<Pending> transparent_;
};

}  // namespace ArtPreview
