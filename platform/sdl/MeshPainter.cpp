/*
 * Draws meshes and ribbons with four programs: one for each mesh surface and one for lines.
 * BeginFrame must run before a frame's draws, as it gives every program the values they share; GL
 * keeps those in the program, so Draw adds just what differs from mesh to mesh. Both drawing
 * methods put blending and depth writes back to off and on when they have changed them, so that
 * the next draw starts from a known state.
 */
#include "platform/sdl/MeshPainter.h"

namespace Engine::Sdl {

namespace {

// The 3x3 that carries normals: the inverse transpose of the model's turn and
// scale (its plain 3x3 when it has no inverse, e.g. a flattened mesh).
void NormalMatrix(const Matrix4& model, float out[9]) {
    // The output is column by column, as GL reads it: row 2 of column 1 lands in out[5]. Swapping
    // the indices of the inverse gives its transpose. A model that doubles x yields 0.5 there,
    // which keeps normals at right angles to the stretched surface.
    std::optional<Matrix4> inverse = model.Inverse();
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            out[column * 3 + row] = inverse ? inverse->At(column, row) : model.At(row, column);
}

void SetColor(GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

}  // namespace

MeshPainter::MeshPainter()
    : lit_("mesh lit", Shaders::MeshVertex(), Shaders::MeshFragment(Shaders::MeshSurface::Lit)),
      unlit_("mesh unlit", Shaders::MeshVertex(), Shaders::MeshFragment(Shaders::MeshSurface::Unlit)),
      water_("mesh water", Shaders::MeshVertex(), Shaders::MeshFragment(Shaders::MeshSurface::Water)),
      line_("line", Shaders::LineVertex(), Shaders::LineFragment()),
      ribbonArray_(MakeVertexArray()),
      ribbonBuffer_(MakeBuffer()) {
    // The vertex array records this layout once, position at 0 and colour at 1, so DrawRibbon has
    // only to refill the buffer.
    glBindVertexArray(ribbonArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, color)));
    glBindVertexArray(0);
}

const GlProgram& MeshPainter::ProgramFor(Shaders::MeshSurface surface) const {
    switch (surface) {
        case Shaders::MeshSurface::Lit: return lit_;
        case Shaders::MeshSurface::Unlit: return unlit_;
        case Shaders::MeshSurface::Water: return water_;
    }
    // Reached by a value outside the enum, which is drawn as lit.
    return lit_;
}

void MeshPainter::BeginFrame(const FrameSetup& frame) {
    frame_ = frame;
    // Matrices apply from right to left: a world point goes through the view first, then the
    // projection.
    viewProjection_ = frame.projection * frame.view;
    Vec3 light = frame.lightDirection.Normalized();
    // A direction without length would leave the shaders nothing to light by, so light falls
    // straight down instead.
    if (light.SqrLength() == 0) light = {0, -1, 0};
    for (const GlProgram* program : {&lit_, &unlit_, &water_}) {
        // The glUniform calls write to the program in use, so each one has to be made current
        // before its values are set.
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection_.Data());
        glUniform3f(program->Uniform("uLightDirection"), light.x, light.y, light.z);
        glUniform3f(program->Uniform("uLightColor"), frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
        glUniform3f(program->Uniform("uAmbient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
        glUniform3f(program->Uniform("uCameraPosition"), frame.cameraPosition.x, frame.cameraPosition.y,
                    frame.cameraPosition.z);
        glUniform1f(program->Uniform("uTime"), frame.time);
        // The sampler reads texture unit 0, the unit Draw binds to.
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    line_.Use();
    glUniformMatrix4fv(line_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection_.Data());
    SetColor(line_.Uniform("uColor"), Color::White());
}

void MeshPainter::Draw(const MeshDraw& draw) {
    // The first draw of a mesh uploads it here; an empty mesh draws nothing.
    const GpuMesh* gpu = meshes_.Get(draw.mesh);
    if (!gpu) return;
    const GlProgram& program = ProgramFor(draw.surface);
    program.Use();
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, draw.model.Data());
    float normal[9];
    NormalMatrix(draw.model, normal);
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
    SetColor(program.Uniform("uColor"), draw.color);
    // Texture 0 means none. The flag tells the shader so, since a texture from an earlier draw may
    // still be bound.
    glUniform1i(program.Uniform("uTextured"), draw.texture != 0 ? 1 : 0);
    if (draw.texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, draw.texture);
    }
    // Properties hold only for this renderer: reset those the programs know.
    glUniform4f(program.Uniform("_StartPosition"), 0, 0, 0, 0);
    glUniform1i(program.Uniform("uHasStartPosition"), 0);
    if (draw.properties) {
        for (const auto& [name, value] : *draw.properties) {
            GLint location = program.Uniform(name);
            // A property this program has no uniform for is skipped.
            if (location < 0) continue;
            glUniform4f(location, value.x, value.y, value.z, value.w);
            // Raises the matching flag if the program has one, dropping a leading underscore:
            // "_StartPosition" sets "uHasStartPosition".
            GLint has = program.Uniform("uHas" + (name.size() > 1 && name[0] == '_' ? name.substr(1) : name));
            if (has >= 0) glUniform1i(has, 1);
        }
    }
    // With depth writes off, a transparent mesh does not hide what is drawn behind it later. The
    // choice comes from the draw, not from the mesh's own translucent flag.
    if (draw.transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    gpu->Draw();
    if (draw.transparent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void MeshPainter::DrawRibbon(const std::vector<RibbonVertex>& vertices) {
    // Four vertices make the smallest strip with two triangles; a strip of n vertices has n - 2.
    if (vertices.size() < 4) return;
    line_.Use();
    glBindVertexArray(ribbonArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_.Id());
    // Replaces the buffer's whole store, so each ribbon may have a different length.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(RibbonVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // A ribbon can be seen from both sides. Culling is switched on again below, whatever it was
    // before, so mesh draws after a ribbon run with it enabled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertices.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace Engine::Sdl
