#include "platform/gles/UiPainter.h"

#include "platform/gles/Shaders.h"

namespace Engine::Gles {

UiPainter::UiPainter(TextCache& texts, SpriteTextures& sprites)
    : texts_(texts),
      sprites_(sprites),
      program_("ui", Shaders::UiVertex(), Shaders::UiFragment()),
      world_(MakePass()),
      screen_(MakePass()),
      underWorld_(MakePass()) {
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
}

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
        glBindBuffer(GL_ARRAY_BUFFER, pass.buffer.Id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        const GLint transformAt = program_.Uniform("uTransform");
        const GLint colorAt = program_.Uniform("uColor");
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
    glDepthMask(GL_TRUE);
}

void UiPainter::DrawScreen(const UiDrawList& items, Vec2i screen, UiSpace space) {
    if (screen.x <= 0 || screen.y <= 0) return;
    // Screen pixels (origin bottom-left, y up) to GL's -1..1.
    const Matrix4 toClip = Matrix4::Translation({-1, -1, 0}) *
                           Matrix4::Scaling({2.0f / static_cast<float>(screen.x), 2.0f / static_cast<float>(screen.y), 1});
    for (const UiDrawItem& item : items)
        if (item.space == space) QueueItem(item, toClip);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawQueued(space == UiSpace::ScreenUnderWorld ? underWorld_ : screen_);
}

}  // namespace Engine::Gles
