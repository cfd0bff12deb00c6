#pragma once
// Draws the UI draw list: images (sprites uploaded from the engine's sprite
// registry the first time they show, or plain rectangles) and texts (through
// the text cache), tinted by their colours and alpha-blended in list order.
// Screen items are drawn over everything in screen pixels; world items with
// the 3D scene, depth-tested against it but not hiding each other.

#include <memory>

#include "engine/Matrix4.h"
#include "engine/UiDrawList.h"
#include "platform/gles/GlProgram.h"
#include "platform/gles/SpriteTextures.h"
#include "platform/gles/TextCache.h"
#include "platform/gles/UiGeometry.h"

namespace Engine::Gles {

class UiPainter {
public:
    UiPainter(TextCache& texts, SpriteTextures& sprites);

    // The world-space items, seen through the frame's camera.
    void DrawWorld(const UiDrawList& items, const Matrix4& viewProjection);
    // The screen-space items over everything.
    void DrawScreen(const UiDrawList& items, Vec2i screen);
private:
    void DrawItem(const UiDrawItem& item, const Matrix4& transform);
    void DrawTriangles(const std::vector<UiVertex>& vertices, GLuint texture, Color color, const Matrix4& transform);

    TextCache& texts_;
    SpriteTextures& sprites_;
    GlProgram program_;
    GlVertexArray array_;
    GlBuffer buffer_;
};

}  // namespace Engine::Gles
