#pragma once
// One frame of the game on a GL ES 3 context (a desktop window, a phone, a
// WebGL 2 canvas): the 3D world from the engine's render list, then the UI
// draw list over it. Every backend with a GPU draws through this, so the
// desktop and the browser show the same pictures from the same code; the
// backend owns the context and the swap, and brings the texts' pixels.
//
// Create it with the context current and destroy it before the context: it
// holds GL objects.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/RenderList.h"
#include "engine/UiDrawList.h"
#include "platform/gles/MultisampleTarget.h"
#include "platform/gles/SteadyLayer.h"

namespace Engine {
class Runtime;
}

namespace Engine::Gles {

class ScenePainter;
class SpriteTextures;
class TextCache;
class TextSource;
class UiPainter;

class FrameRenderer {
public:
    explicit FrameRenderer(TextSource& texts);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the frame the runtime holds now into the current framebuffer,
    // `drawable` pixels large: Collect, then DrawCollected.
    void Draw(Runtime& runtime, Vec2i drawable, std::string_view backend);

    // Rendering on demand: gathers the frame the runtime holds now and says
    // whether it differs from the frame drawn last (its render and UI lists,
    // its size, the water's clock where water shows). A backend that gets
    // false may leave the screen as it is and present nothing.
    bool Collect(Runtime& runtime, Vec2i drawable);
    // Draws what the last Collect gathered. With error checks on, a GL error
    // after it is logged once, naming `backend` ("[Sdl]"), since it means a
    // bug of the renderer, not of a frame.
    void DrawCollected(Runtime& runtime, Vec2i drawable, std::string_view backend);
    // The screen's pixels were lost (a window shown again, uncovered): the
    // next Collect says the frame changed.
    void Invalidate() { drawnValid_ = false; }
    // After the frame was shown: frees the uploads nothing drew for a while.
    void EndFrame();

    // Anti-aliasing samples per pixel (0: none, the default); clamped to what
    // the context offers. See MultisampleTarget.
    void SetMultisamples(int samples) { target_.SetSamples(samples); }
    int Multisamples() const { return target_.Samples(); }

    // Asking for GL errors waits for the GPU to catch up with every call
    // before it (on WebGL, a round trip to the browser's GPU process), so a
    // frame asks only in debug builds, or where the preference
    // GL_ERROR_CHECKS_PREF (1 on, 0 off) says so; it is read at the first frame.
    static constexpr const char* GL_ERROR_CHECKS_PREF = "glErrorChecks";
#ifdef NDEBUG
    static constexpr bool GL_ERROR_CHECKS_BY_DEFAULT = false;
#else
    static constexpr bool GL_ERROR_CHECKS_BY_DEFAULT = true;
#endif

    // The water's clock: ambient time at the start of its step
    // (TimeKeeper::AMBIENT_STEPS_PER_SECOND). Its light ripples slowly (a
    // step moves it by about one part in a hundred), so at this rate it
    // looks as smooth as at the display's; a frame in which only the water
    // moves is drawn this often, and a software renderer keeps the lit water
    // between steps (SteadyLayer).
    static float WaterClock(float ambientSeconds);

    // "OpenGL ES 3.2 Mesa … on llvmpipe", for the start-up log line.
    static std::string DescribeContext();

private:
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<ScenePainter> scene_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<UiPainter> ui_;
    MultisampleTarget target_;
    // Only where every triangle is the CPU's work: a software renderer.
    SteadyLayer steady_;
    bool useSteadyLayer_;
    // A frame's content, for telling whether the next one differs.
    struct Frame {
        RenderList renderList;
        UiDrawList items;
        Vec2i drawable{0, 0};
        float waterTime = 0;  // only where water shows; else 0
        bool operator==(const Frame&) const = default;
    };
    // Both are refilled in turn, keeping their storage.
    Frame collected_;
    Frame drawn_;
    bool drawnValid_ = false;
    Color clearColor_{0.08f, 0.11f, 0.15f, 1.0f};  // until a scene has a backdrop
    std::optional<bool> errorChecks_;  // until the first frame read the preference
    bool glErrorLogged_ = false;
};

// The size a text takes at `size` pixels, measured as the renderer will
// rasterise it (at whole pixels, scaled back); nothing when the font is missing.
std::optional<Vec2> MeasureText(TextSource& texts, std::string_view font, float size, std::string_view text);

}  // namespace Engine::Gles
