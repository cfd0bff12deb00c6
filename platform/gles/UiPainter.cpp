/*
 * Turns the UI draw list into batches of textured triangles and draws them alpha-blended in list
 * order. Drawing takes two steps: QueueItem and Queue append to the shared vertices_ and batches_,
 * then DrawQueued uploads them into one pass's buffer, draws them and empties both, so each pass
 * must queue only its own items before it draws. DrawWorld and DrawScreen set the depth and blend
 * state that DrawQueued relies on. With keepScreen_ on, DrawKeptScreen paints the trailing items
 * that stood still into a texture and lays that over later frames.
 */
#include "platform/gles/UiPainter.h"

#include "platform/gles/Shaders.h"

namespace Engine::Gles {

// Needs a current GL context, since the program and the vertex arrays are made here. MakePass runs
// before the later members exist, so it must not read them.
UiPainter::UiPainter(TextCache& texts, SpriteTextures& sprites)
    : texts_(texts),
      sprites_(sprites),
      program_("ui", Shaders::UiVertex(), Shaders::UiFragment()),
      world_(MakePass()),
      screen_(MakePass()),
      underWorld_(MakePass()),
      overlay_(MakePass()) {
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
}

// glVertexAttribPointer stores the buffer bound at that moment in the vertex array, so the buffer
// has to be bound before the attributes are described.
UiPainter::Pass UiPainter::MakePass() const {
    Pass pass{MakeVertexArray(), MakeBuffer()};
    glBindVertexArray(pass.array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, pass.buffer.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glBindVertexArray(0);
    return pass;
}

void UiPainter::Queue(const std::vector<UiVertex>& vertices, GLuint texture, Color color, const Matrix4& transform) {
    if (vertices.empty() || color.a <= 0) return;
    // The batch starts where vertices_ ends now, so it is recorded before the insert: after one
    // quad of 6 vertices the next batch has first = 6. Only the texture's GL name is stored, so
    // the texture must live until DrawQueued.
    batches_.push_back({static_cast<GLint>(vertices_.size()), static_cast<GLsizei>(vertices.size()), texture, color,
                        transform});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void UiPainter::QueueItem(const UiDrawItem& item, const Matrix4& transform) {
    if (item.kind == UiDrawItem::Kind::Image) {
        Queue(ImageTriangles(item), sprites_.Get(item.sprite).id, item.color, transform);
        return;
    }
    if (item.text.empty()) return;
    TextKey key = TextKey::Make(item.text, item.font, TextRasterSize(item), LineAlignOf(item));
    const TextTexture* text = texts_.Get(key);
    if (!text) return;
    Queue(QuadTriangles(TextCorners(item, {text->width, text->height}, key.pixelSize)), text->texture.Id(), item.color,
          transform);
}

void UiPainter::DrawQueued(const Pass& pass) {
    if (!batches_.empty()) {
        program_.Use();
        glBindVertexArray(pass.array.Id());
        // The array buffer binding is not part of the vertex array, so it is set again for the
        // upload.
        glBindBuffer(GL_ARRAY_BUFFER, pass.buffer.Id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        const GLint transformAt = program_.Uniform("uTransform");
        const GLint colorAt = program_.Uniform("uColor");
        // Null for the first batch, which therefore sets transform, colour and texture whatever an
        // earlier pass left behind. Batches are not sorted by texture, because blending depends on
        // their order.
        const Batch* previous = nullptr;
        for (const Batch& batch : batches_) {
            // Screen items share one transform; most share their colour too.
            if (!previous || !(batch.transform == previous->transform))
                glUniformMatrix4fv(transformAt, 1, GL_FALSE, batch.transform.Data());
            if (!previous || !(batch.color == previous->color))
                glUniform4f(colorAt, batch.color.r, batch.color.g, batch.color.b, batch.color.a);
            if (!previous || batch.texture != previous->texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
            previous = &batch;
        }
        glBindVertexArray(0);
    }
    vertices_.clear();
    batches_.clear();
}

void UiPainter::DrawWorld(const UiDrawList& items, const Matrix4& viewProjection) {
    for (const UiDrawItem& item : items)
        if (item.space == UiSpace::World) QueueItem(item, viewProjection * item.toWorld);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawQueued(world_);
    // glClear obeys the depth mask too, so leaving it off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
}

void UiPainter::QueueScreen(const UiDrawList& items, UiSpace space, const Matrix4& toClip) {
    for (const UiDrawItem& item : items)
        if (item.space == space) QueueItem(item, toClip);
}

void UiPainter::DrawScreen(const UiDrawList& items, Vec2i screen, UiSpace space) {
    // Guards the divisions below. On a screen 1080 wide, x = 540 scales to 1 and is then moved to
    // 0, the middle of clip space.
    if (screen.x <= 0 || screen.y <= 0) return;
    // Screen pixels (origin bottom-left, y up) to GL's -1..1.
    const Matrix4 toClip = Matrix4::Translation({-1, -1, 0}) *
                           Matrix4::Scaling({2.0f / static_cast<float>(screen.x), 2.0f / static_cast<float>(screen.y), 1});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (space == UiSpace::Screen && keepScreen_) {
        DrawKeptScreen(items, screen, toClip);
        return;
    }
    QueueScreen(items, space, toClip);
    DrawQueued(space == UiSpace::ScreenUnderWorld ? underWorld_ : screen_);
}

// Leaves the new framebuffer bound, complete or not, so the caller has to restore the one it was
// drawing to.
bool UiPainter::MakePicture(Vec2i screen) {
    kept_.size = screen;
    kept_.picture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, kept_.picture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, screen.x, screen.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    kept_.framebuffer = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept_.picture.Id(), 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void UiPainter::QueueScreenRange(std::size_t first, std::size_t end, const Matrix4& toClip) {
    for (std::size_t i = first; i < end; ++i) QueueItem(*screenItems_[i], toClip);
}

void UiPainter::DrawKeptScreen(const UiDrawList& items, Vec2i screen, const Matrix4& toClip) {
    screenItems_.clear();
    for (const UiDrawItem& item : items)
        if (item.space == UiSpace::Screen) screenItems_.push_back(&item);
    // How many of the last items are as they were the frame before.
    const std::size_t count = screenItems_.size();
    std::size_t still = 0;
    // Counts from the back of both lists, so items added or removed at the front do not disturb
    // the match. With 40 changing flakes before 10 unchanged bars, `still` is 10.
    while (still < count && still < kept_.items.size() &&
           *screenItems_[count - 1 - still] == kept_.items[kept_.items.size() - 1 - still])
        ++still;
    if (still != count || count != kept_.items.size()) {
        // Copies, not pointers, because the next frame compares its own list against them.
        kept_.items.clear();
        for (const UiDrawItem* item : screenItems_) kept_.items.push_back(*item);
    }
    // The picture shows the last `shown` items as they were; it still does
    // while those stood still. Else it shows the ones that stand still now.
    if (kept_.shown > still || kept_.size != screen) kept_.shown = 0;
    // Repaints only when no usable picture is kept. If `still` later grows from 10 to 12, the
    // picture goes on showing 10 and the other two are drawn directly.
    if (kept_.shown == 0 && still > 0) {
        GLint frame = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frame);
        if ((kept_.size != screen || !kept_.framebuffer) && !MakePicture(screen)) {
            // Drawn every frame from now on, as on a GPU.
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
            keepScreen_ = false;
            kept_ = {};
            QueueScreenRange(0, count, toClip);
            DrawQueued(screen_);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, kept_.framebuffer.Id());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        QueueScreenRange(count - still, count, toClip);
        // Queued positions are not yet transformed, so these boxes are in screen pixels, as
        // MergedCover expects. They must be taken before DrawQueued empties the batches.
        boxes_.clear();
        for (const Batch& batch : batches_)
            boxes_.push_back(
                BoundsOf(vertices_, static_cast<std::size_t>(batch.first), static_cast<std::size_t>(batch.count)));
        kept_.cover = MergedCover(boxes_, screen);
        // Premultiplied: the picture's alpha says how much of the frame under
        // it still shows, as the items drawn one by one would leave it.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawQueued(screen_);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
        kept_.shown = still;
    }
    // The items before the picture's, drawn as they are; then the picture.
    QueueScreenRange(0, count - kept_.shown, toClip);
    DrawQueued(screen_);
    if (kept_.shown == 0) return;
    const Vec2 size{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    std::vector<UiVertex> quad;
    // The cover's boxes do not overlap, so no pixel gets the picture blended twice.
    for (const Box2& box : kept_.cover) {
        quad = QuadTriangles(box.Corners());
        // The picture's rows run from the bottom, as the screen's pixels.
        for (UiVertex& vertex : quad) vertex.uv = {vertex.position.x / size.x, vertex.position.y / size.y};
        Queue(quad, kept_.picture.Id(), Color::White(), toClip);
    }
    // The picture's colour is already multiplied by its alpha, so it is added in full: the white
    // above gives 0.5 + 0.5 * frame, as if drawn directly.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawQueued(overlay_);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Engine::Gles
