#include "platform/gles/FrameRenderer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/UiSystem.h"
#include "platform/gles/ScenePainter.h"
#include "platform/gles/SpriteTextures.h"
#include "platform/gles/TextCache.h"
#include "platform/gles/UiPainter.h"

namespace Engine::Gles {

FrameRenderer::FrameRenderer(TextSource& texts)
    : sprites_(std::make_unique<SpriteTextures>()),
      scene_(std::make_unique<ScenePainter>(*sprites_)),
      texts_(std::make_unique<TextCache>(texts)),
      ui_(std::make_unique<UiPainter>(*texts_, *sprites_)),
      useSteadyLayer_(IsSoftwareRenderer()) {
    // Like the steady layer: where every pixel is the CPU's work.
    ui_->KeepStillScreenItems(useSteadyLayer_);
}

FrameRenderer::~FrameRenderer() {
    // The painters hold uploads of the caches: they go first.
    ui_.reset();
    scene_.reset();
    texts_.reset();
    sprites_.reset();
}

void FrameRenderer::Draw(Runtime& runtime, Vec2i drawable, std::string_view backend) {
    Collect(runtime, drawable);
    DrawCollected(runtime, drawable, backend);
}

float FrameRenderer::WaterClock(float ambientSeconds) {
    return Engine::TimeKeeper::StepTime(Engine::TimeKeeper::StepOf(ambientSeconds));
}

bool FrameRenderer::Collect(Runtime& runtime, Vec2i drawable) {
    Frame& frame = collected_;
    CollectRenderList(runtime, frame.renderList);
    frame.items = runtime.Ui().CollectDrawItems();
    frame.drawable = drawable;
    const bool water = std::any_of(frame.renderList.meshes.begin(), frame.renderList.meshes.end(),
                                   [](const MeshDraw& draw) { return draw.material == MaterialKind::Water; });
    frame.waterTime = water ? WaterClock(runtime.Time().AmbientElapsed()) : 0.0f;
    return !drawnValid_ || !(frame == drawn_);
}

void FrameRenderer::DrawCollected(Runtime& runtime, Vec2i drawable, std::string_view backend) {
    const RenderList& renderList = collected_.renderList;
    const UiDrawList& items = collected_.items;
    // A frame without a backdrop keeps the last one's colour.
    if (renderList.clearColor) clearColor_ = *renderList.clearColor;

    // The steady layer where it pays (see SteadyLayer.h), else the
    // multisampled target or the window's own framebuffer.
    SteadyLayer* layer = nullptr;
    if (useSteadyLayer_ && target_.Samples() == 0 && renderList.camera) {
        if (steady_.Begin(drawable)) {
            layer = &steady_;
        } else {
            useSteadyLayer_ = false;
            Log::Warning(std::string(backend) + " no framebuffer for the steady layer here; drawing every mesh each frame");
        }
    }
    if (!layer) target_.Begin(drawable);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, 1.0f);
    glClearDepthf(1.0f);
    glDepthMask(GL_TRUE);
    // Over the steady layer the scene clears only a frame it draws anew.
    if (!layer) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The world, the screen items under the world's, the world's own items,
    // then the screen items over everything.
    if (renderList.camera) scene_->Draw(renderList, runtime.Sprites(), collected_.waterTime, layer, clearColor_);
    ui_->DrawScreen(items, drawable, UiSpace::ScreenUnderWorld);
    if (renderList.camera) ui_->DrawWorld(items, renderList.camera->projection * renderList.camera->view);
    ui_->DrawScreen(items, drawable);
    if (layer)
        layer->Present();
    else
        target_.Resolve();
    std::swap(collected_, drawn_);
    drawnValid_ = true;

    // A GL error means a bug of the renderer; said once, not every frame.
    if (!errorChecks_)
        errorChecks_ = runtime.Prefs().GetInt(GL_ERROR_CHECKS_PREF, GL_ERROR_CHECKS_BY_DEFAULT ? 1 : 0) != 0;
    if (!*errorChecks_ || glErrorLogged_) return;
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        glErrorLogged_ = true;
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", error);
        Log::Error(std::string(backend) + " GL error " + code + " while drawing a frame");
    }
}

void FrameRenderer::EndFrame() {
    scene_->EndFrame();
    sprites_->Sweep();
    texts_->EndFrame();
}

std::string FrameRenderer::DescribeContext() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

std::optional<Vec2> MeasureText(TextSource& texts, std::string_view font, float size, std::string_view text) {
    TextKey key = TextKey::Make({}, font, size, LineAlign::Left);
    std::optional<Vec2i> measured = texts.Measure(font, key.pixelSize, text);
    if (!measured) return std::nullopt;
    // Rasterised at whole pixels; the measure scales back to the size asked.
    float scale = size > 0 ? size / static_cast<float>(key.pixelSize) : 0.0f;
    return Vec2{static_cast<float>(measured->x) * scale, static_cast<float>(measured->y) * scale};
}

}  // namespace Engine::Gles
