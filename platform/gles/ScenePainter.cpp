/*
 * Paints a render list's meshes and ribbons in passes that depend on one another. Draw loads the
 * frame's uniforms into each program, sorts the meshes into opaque, opaque water and blended, and
 * draws these groups in turn, with the ribbons last. Given a layer, it splits the opaque meshes
 * into steady and moving ones and restores what has not changed instead of drawing it. The sorted
 * entries point into the render list and the mesh cache, so both must stay put until Draw returns;
 * what is compared with a later frame is copied.
 */
#include "platform/gles/ScenePainter.h"

#include <algorithm>
#include <array>

#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/MeshView.h"

namespace Engine::Gles {

namespace {

// The 3x3 that carries normals: the inverse transpose of the model's turn and
// scale (its plain 3x3 when it has no inverse, e.g. a flattened mesh).
void NormalMatrix(const Matrix4& model, float out[9]) {
    // The inverse keeps normals square to a surface under uneven scale: a mesh stretched by 2
    // along x has the x of its normals multiplied by 0.5. Reading the inverse with row and column
    // swapped transposes it, while the output is filled column by column as GL expects.
    std::optional<Matrix4> inverse = model.Inverse();
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            out[column * 3 + row] = inverse ? inverse->At(column, row) : model.At(row, column);
}

using Shaders::MeshVariant;

// The position in this table is also the index into the painter's programs. Each combination that
// VariantOf makes from the three materials needs an entry, since a variant not found is drawn with
// the first program.
constexpr std::array MESH_VARIANTS{
    MeshVariant{MaterialKind::Lit, false, false},   MeshVariant{MaterialKind::Lit, true, false},
    MeshVariant{MaterialKind::Unlit, false, false}, MeshVariant{MaterialKind::Unlit, true, false},
    MeshVariant{MaterialKind::Water, false, false}, MeshVariant{MaterialKind::Water, false, true},
};

const char* MaterialName(MaterialKind material) {
    switch (material) {
        case MaterialKind::Lit: return "lit";
        case MaterialKind::Unlit: return "unlit";
        case MaterialKind::Water: return "water";
    }
    return "?";
}

// Water takes no texture; only water is stirred, by a view that says where.
MeshVariant VariantOf(const MeshDraw& draw, bool textured) {
    const bool water = draw.material == MaterialKind::Water;
    const bool stirred = water && std::any_of(draw.properties.begin(), draw.properties.end(),
                                              [](const VectorProperty& p) { return p.name == "_StartPosition"; });
    return {draw.material, textured && !water, stirred};
}

}  // namespace

ScenePainter::ScenePainter(SpriteTextures& sprites)
    : sprites_(sprites),
      line_("line", Shaders::LineVertex(), Shaders::LineFragment()),
      ribbonArray_(MakeVertexArray()),
      ribbonBuffer_(MakeBuffer()) {
    // The programs are built in table order, because ProgramFor turns a table position straight
    // into an index.
    meshPrograms_.reserve(MESH_VARIANTS.size());
    for (const MeshVariant& variant : MESH_VARIANTS)
        meshPrograms_.emplace_back(std::string("mesh ") + MaterialName(variant.material) +
                                       (variant.textured ? " textured" : "") + (variant.stirred ? " stirred" : ""),
                                   Shaders::MeshVertex(variant), Shaders::MeshFragment(variant));
    glBindVertexArray(ribbonArray_.Id());
    // The attribute pointers below record this buffer in the vertex array, so later uploads can
    // replace the buffer's contents without describing the layout again.
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<const void*>(offsetof(RibbonVertex, color)));
    glBindVertexArray(0);
}

const GlProgram& ScenePainter::ProgramFor(const MeshVariant& variant) const {
    const auto found = std::find(MESH_VARIANTS.begin(), MESH_VARIANTS.end(), variant);
    return meshPrograms_[found == MESH_VARIANTS.end() ? 0 : static_cast<std::size_t>(found - MESH_VARIANTS.begin())];
}

// Loads what stays the same for the whole frame. Uniform values belong to a program, so each one
// must be in use while it is set, even if no mesh of this frame draws with it. The camera must be
// present, which Draw checks first.
void ScenePainter::SetFrame(const RenderList& list, float time) {
    const CameraSetup& camera = *list.camera;
    // The view applies first, then the projection, because the matrices multiply column vectors.
    const Matrix4 viewProjection = camera.projection * camera.view;
    // Without a light, lit meshes show their plain colours under the ambient one.
    Vec3 direction{0, -1, 0};
    Color light = Color::Black();
    if (list.light) {
        direction = list.light->direction.Normalized();
        if (direction.SqrLength() == 0) direction = {0, -1, 0};
        light = list.light->color * list.light->intensity;
    }
    for (const GlProgram& program : meshPrograms_) {
        program.Use();
        glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
        glUniform3f(program.Uniform("uLightDirection"), direction.x, direction.y, direction.z);
        glUniform3f(program.Uniform("uLightColor"), light.r, light.g, light.b);
        glUniform3f(program.Uniform("uAmbient"), list.ambient.r, list.ambient.g, list.ambient.b);
        glUniform3f(program.Uniform("uCameraPosition"), camera.position.x, camera.position.y, camera.position.z);
        glUniform1f(program.Uniform("uTime"), time);
        // The sampler reads unit 0, the unit on which DrawMesh binds its texture.
        glUniform1i(program.Uniform("uTexture"), 0);
        // Without haze its colour and range keep their old values, so this flag has to be written
        // on every frame.
        glUniform1i(program.Uniform("uHasHaze"), list.haze ? 1 : 0);
        if (list.haze) {
            glUniform3f(program.Uniform("uHazeColor"), list.haze->color.r, list.haze->color.g, list.haze->color.b);
            glUniform2f(program.Uniform("uHazeRange"), list.haze->nearDistance, list.haze->farDistance);
        }
    }
    line_.Use();
    glUniformMatrix4fv(line_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
    glUniform4f(line_.Uniform("uColor"), 1, 1, 1, 1);
}

// Draws one mesh with the program its material, texture and properties select. Depth, blending and
// culling are left as the calling pass set them, which lets the opaque and the blended passes
// share this method.
void ScenePainter::DrawMesh(const MeshDraw& draw, const GpuMesh& gpu, GLuint texture) {
    // A view whose sprite is missing draws with the white texel: plain.
    const bool textured = texture != sprites_.White().id;
    const GlProgram& program = ProgramFor(VariantOf(draw, textured));
    program.Use();
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, draw.world.Data());
    float normal[9];
    NormalMatrix(draw.world, normal);
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
    glUniform4f(program.Uniform("uColor"), draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
    if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // The view's own properties hold for this draw only: set, drawn, reset.
    for (const VectorProperty& property : draw.properties)
        glUniform4f(program.Uniform(property.name), property.value.x, property.value.y, property.value.z,
                    property.value.w);
    gpu.Draw();
    // Uniforms keep their values in the program, so the next mesh of the same variant would
    // otherwise inherit these. A name the program lacks has location -1, which GL ignores.
    for (const VectorProperty& property : draw.properties) glUniform4f(program.Uniform(property.name), 0, 0, 0, 0);
}

void ScenePainter::DrawRibbons(const RenderList& list) {
    // All of the frame's ribbons in one upload (see UiPainter.h for why),
    // each drawn as its own strip.
    ribbonVertices_.clear();
    ribbonStrips_.clear();
    for (const std::vector<RibbonDraw>* ribbons : {&list.lines, &list.trails}) {
        for (const RibbonDraw& ribbon : *ribbons) {
            std::vector<RibbonVertex> strip = BuildRibbon(list.PointsOf(ribbon), list.camera->position);
            if (strip.size() < 4) continue;
            // The start counts vertices in the shared buffer: a ribbon of 3 points followed by one
            // of 2 gives the strips {0, 6} and {6, 4}.
            ribbonStrips_.push_back({static_cast<GLint>(ribbonVertices_.size()), static_cast<GLsizei>(strip.size())});
            ribbonVertices_.insert(ribbonVertices_.end(), strip.begin(), strip.end());
        }
    }
    if (ribbonStrips_.empty()) return;
    line_.Use();
    glBindVertexArray(ribbonArray_.Id());
    // The vertex array does not hold the GL_ARRAY_BUFFER binding, so the buffer is bound again for
    // the upload.
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ribbonVertices_.size() * sizeof(RibbonVertex)),
                 ribbonVertices_.data(), GL_STREAM_DRAW);
    for (const Strip& strip : ribbonStrips_) glDrawArrays(GL_TRIANGLE_STRIP, strip.first, strip.count);
    glBindVertexArray(0);
}

void ScenePainter::DrawOpaqueOverLayer(const RenderList& list, SteadyLayer& layer, Color clear, float time) {
    // A mesh is steady when it is drawn exactly as it was the frame before
    // (meshes keep their places in the list while nothing is added or
    // removed); the moving ones go over the steady ones and the water.
    // Opaque meshes hide each other by depth alone, so the order between the
    // groups shows only where two surfaces lie at the very same depth.
    steady_.clear();
    moving_.clear();
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        // The comparison goes by position: a mesh inserted at the front shifts the rest, so for
        // that frame they count as moving unless equal draws happen to line up.
        const bool steady = i < previousOpaque_.size() && *opaque_[i].draw == previousOpaque_[i];
        (steady ? steady_ : moving_).push_back(opaque_[i]);
    }
    previousOpaque_.resize(opaque_.size());
    // Whole draws are copied because the pending entries only point into this frame's list. This
    // must come after the split above, which still needs the previous frame's draws.
    for (std::size_t i = 0; i < opaque_.size(); ++i) previousOpaque_[i] = *opaque_[i].draw;

    using Stage = SteadyLayer::Stage;
    // Equal draws still look different under another camera, light, ambient, haze or clear colour,
    // so these are compared as well.
    const SteadyScene scene{*list.camera, list.light, list.ambient, list.haze, clear};
    // For a still scene, the first frame finds no earlier draws and treats every opaque mesh as
    // moving. The second finds them all steady, but the kept list differs, so it draws and keeps
    // them. From the third on they can be restored, as long as the layer still has them.
    const bool sameStill = layer.HasKept(Stage::Still) && scene == keptScene_ && SameDraws(steady_, keptDraws_);
    // The water stage has the steady meshes beneath it, so it is only valid while they are. A
    // running clock changes the time and has the water drawn again over the restored meshes.
    const bool sameWater =
        sameStill && layer.HasKept(Stage::Water) && time == keptWaterTime_ && SameDraws(laterWater_, keptWater_);
    if (sameWater) {
        layer.Restore(Stage::Water);
    } else {
        if (sameStill) {
            layer.Restore(Stage::Still);
        } else {
            // The copy back would cover all of it; only a frame drawn anew is cleared.
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            for (const Pending& pending : steady_) DrawMesh(*pending.draw, *pending.gpu, pending.texture);
            // Kept before the water and the moving meshes are drawn, so that neither ends up in
            // this stage.
            layer.Keep(Stage::Still);
            keptScene_ = scene;
            Remember(steady_, keptDraws_);
        }
        for (const Pending& pending : laterWater_) DrawMesh(*pending.draw, *pending.gpu, pending.texture);
        layer.Keep(Stage::Water);
        keptWaterTime_ = time;
        Remember(laterWater_, keptWater_);
    }
    // These are drawn after the last Keep and so stay out of the layer, which would otherwise show
    // them at their old places.
    for (const Pending& pending : moving_) DrawMesh(*pending.draw, *pending.gpu, pending.texture);
}

bool ScenePainter::SameDraws(const std::vector<Pending>& now, const std::vector<MeshDraw>& kept) {
    // The sizes are compared first because std::equal takes its length from the first range and
    // would read past a shorter second one.
    return now.size() == kept.size() && std::equal(now.begin(), now.end(), kept.begin(),
                                                   [](const Pending& a, const MeshDraw& b) { return *a.draw == b; });
}

void ScenePainter::Remember(const std::vector<Pending>& drawn, std::vector<MeshDraw>& kept) {
    // Resizing rather than clearing lets the remaining elements reuse their storage when they are
    // assigned.
    kept.resize(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) kept[i] = *drawn[i].draw;
}

void ScenePainter::Draw(const RenderList& list, SpriteRegistry& sprites, float time, SteadyLayer* layer,
                        Color clear) {
    // Nothing is cleared or restored in this case, even when a layer is given.
    if (!list.camera) return;
    SetFrame(list, time);

    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a later surface at exactly the same depth replaces the earlier one.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    opaque_.clear();
    blended_.clear();
    laterWater_.clear();
    glDisable(GL_BLEND);
    // Depth writes must be on before the layer path runs, since glClear leaves the depth buffer
    // alone while they are masked off.
    glDepthMask(GL_TRUE);
    for (const MeshDraw& draw : list.meshes) {
        const GpuMesh* gpu = meshes_.Get(draw.mesh);
        if (!gpu) continue;
        SpriteTexture texture = sprites_.White();
        if (!draw.texture.empty()) {
            std::shared_ptr<const Sprite> sprite = sprites.Find(draw.texture);
            // Inserting reports whether the name is new, so a missing sprite is logged on the
            // first frame that wants it and not on each one after.
            if (!sprite && missingTextures_.insert(draw.texture).second)
                Log::Warning("[Gl] There is no sprite \"" + draw.texture + "\" for the mesh of \"" +
                             (draw.view ? draw.view->GetEntity().Name() : std::string("?")) + "\"");
            texture = sprites_.Get(sprite);
        }
        // Transparency is tested before the material: water with a tint alpha of 0.5 is blended
        // and does not enter the layer's water stage.
        if (draw.tint.a < 1.0f || gpu->translucent || texture.translucent)
            blended_.push_back({&draw, gpu, texture.id});
        else if (draw.material == MaterialKind::Water)
            laterWater_.push_back({&draw, gpu, texture.id});
        else
            opaque_.push_back({&draw, gpu, texture.id});
    }
    if (layer) {
        DrawOpaqueOverLayer(list, *layer, clear, time);
    } else {
        for (const Pending& pending : opaque_) DrawMesh(*pending.draw, *pending.gpu, pending.texture);
        for (const Pending& pending : laterWater_) DrawMesh(*pending.draw, *pending.gpu, pending.texture);
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by nearer opaque ones but leave no depth, so they do not
    // hide each other; they are laid over one another in list order.
    glDepthMask(GL_FALSE);
    for (const Pending& pending : blended_) DrawMesh(*pending.draw, *pending.gpu, pending.texture);

    // Ribbons have no front or back.
    glDisable(GL_CULL_FACE);
    DrawRibbons(list);
    // Put back because a masked depth buffer would also ignore the next frame's clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Engine::Gles
