#pragma once
// Draws the UI draw list: images (sprites uploaded from the engine's sprite
// registry the first time they show, or plain rectangles) and texts (through
// the text cache), tinted by their colours and alpha-blended in list order.
// Screen items are drawn over everything in screen pixels; world items with
// the 3D scene, depth-tested against it but not hiding each other.
//
// Each pass gathers the triangles of all its items first and hands them to GL
// in one upload, then draws them item by item: a software renderer finishes
// the frame drawn so far before a buffer it still reads is filled again, so
// one upload per item would split the frame into dozens of small ones.
//
// On a software renderer the screen items over everything (the heads-up bars,
// the buttons) can be kept: once the last of them in drawing order stood
// still over a frame, those are drawn into a picture of their own,
// premultiplied by their alpha, and laid over each later frame as a few
// rectangles that cover them, until they change. A pixel then costs one blend
// instead of one per item over it, and a frame one draw instead of dozens.
// The items before them that keep changing (a snowfall under the bars) are
// drawn as ever, under the picture.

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
    // The screen-space items of one space: those under the world's items
    // (drawn before DrawWorld) or those over everything.
    void DrawScreen(const UiDrawList& items, Vec2i screen, UiSpace space = UiSpace::Screen);
    // Whether the screen items over everything are kept while they stand still.
    void KeepStillScreenItems(bool keep) { keepScreen_ = keep; }

private:
    // One item's share of a pass: a run of the pass's vertices.
    struct Batch {
        GLint first;
        GLsizei count;
        GLuint texture;
        Color color;
        Matrix4 transform;
    };
    // A vertex array over its own buffer, so that the two passes of a frame
    // never refill a buffer the frame still reads.
    struct Pass {
        GlVertexArray array;
        GlBuffer buffer;
    };

    // The screen items over everything, kept as one picture.
    struct KeptScreen {
        Vec2i size{0, 0};
        GlTexture picture;
        GlFramebuffer framebuffer;
        UiDrawList items;     // the screen items of the frame before
        std::size_t shown = 0;  // how many of the last items the picture shows; 0: none
        std::vector<Box2> cover;  // where they show, in screen pixels
    };

    Pass MakePass() const;
    void QueueScreen(const UiDrawList& items, UiSpace space, const Matrix4& toClip);
    void QueueScreenRange(std::size_t first, std::size_t end, const Matrix4& toClip);
    // False where the picture cannot be made here.
    bool MakePicture(Vec2i screen);
    void DrawKeptScreen(const UiDrawList& items, Vec2i screen, const Matrix4& toClip);
    void QueueItem(const UiDrawItem& item, const Matrix4& transform);
    void Queue(const std::vector<UiVertex>& vertices, GLuint texture, Color color, const Matrix4& transform);
    // Uploads what was queued and draws it in order.
    void DrawQueued(const Pass& pass);

    TextCache& texts_;
    SpriteTextures& sprites_;
    GlProgram program_;
    Pass world_;
    Pass screen_;
    Pass underWorld_;
    Pass overlay_;  // the kept picture laid over the frame
    bool keepScreen_ = false;
    KeptScreen kept_;
    std::vector<Box2> boxes_;
    std::vector<const UiDrawItem*> screenItems_;
    // Refilled every pass, keeping their storage.
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace Engine::Gles
