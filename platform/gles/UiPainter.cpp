#include "platform/gles/UiPainter.h"

#include "platform/gles/Shaders.h"

namespace Engine::Gles {

UiPainter::UiPainter(TextCache& texts, SpriteTextures& sprites)
    : texts_(texts),
      sprites_(sprites),
      program_("ui", Shaders::UiVertex(), Shaders::UiFragment()),
      array_(MakeVertexArray()),
      buffer_(MakeBuffer()) {
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glBindVertexArray(0);
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
}

void UiPainter::DrawTriangles(const std::vector<UiVertex>& vertices, GLuint texture, Color color,
                              const Matrix4& transform) {
    if (vertices.empty() || color.a <= 0) return;
    glUniformMatrix4fv(program_.Uniform("uTransform"), 1, GL_FALSE, transform.Data());
    glUniform4f(program_.Uniform("uColor"), color.r, color.g, color.b, color.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void UiPainter::DrawItem(const UiDrawItem& item, const Matrix4& transform) {
    if (item.kind == UiDrawItem::Kind::Image) {
        DrawTriangles(ImageTriangles(item), sprites_.Get(item.sprite).id, item.color,
                      transform);
        return;
    }
    if (item.text.empty()) return;
    TextKey key = TextKey::Make(item.text, item.font, TextRasterSize(item), LineAlignOf(item));
    const TextTexture* text = texts_.Get(key);
    if (!text) return;
    DrawTriangles(QuadTriangles(TextCorners(item, {text->width, text->height}, key.pixelSize)), text->texture.Id(),
                  item.color, transform);
}

void UiPainter::DrawWorld(const UiDrawList& items, const Matrix4& viewProjection) {
    program_.Use();
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiDrawItem& item : items)
        if (item.space == UiSpace::World) DrawItem(item, viewProjection * item.toWorld);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void UiPainter::DrawScreen(const UiDrawList& items, Vec2i screen) {
    if (screen.x <= 0 || screen.y <= 0) return;
    program_.Use();
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Screen pixels (origin bottom-left, y up) to GL's -1..1.
    Matrix4 toClip = Matrix4::Translation({-1, -1, 0}) *
                     Matrix4::Scaling({2.0f / static_cast<float>(screen.x), 2.0f / static_cast<float>(screen.y), 1});
    for (const UiDrawItem& item : items)
        if (item.space == UiSpace::Screen) DrawItem(item, toClip);
    glBindVertexArray(0);
}

}  // namespace Engine::Gles
