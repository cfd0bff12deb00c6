#pragma once
// Anti-aliasing as a setting of the renderer rather than of the window: the
// frame is drawn into a multisampled framebuffer of its own and resolved into
// the window's at the end. The window itself is opened without samples, so
// the choice can be made once the context says what renders (a software
// renderer pays for every sample on the CPU and gets none by default), and
// changed without opening the window again. After the resolve the samples
// are declared invalid, so a tiling GPU (a phone's) never writes them out.

#include "engine/Math.h"
#include "platform/gles/GlObjects.h"

namespace Engine::Gles {

class MultisampleTarget {
public:
    // Samples asked for: 0 or 1 is none; more is clamped to what the context
    // offers.
    void SetSamples(int samples);
    int Samples() const { return samples_; }

    // Binds the target for a frame of `size` pixels (remade when the size
    // changed); the window's framebuffer stays bound when there are no samples.
    void Begin(Vec2i size);
    // Resolves the frame into the window's framebuffer and leaves that bound.
    void Resolve();

private:
    int samples_ = 0;
    Vec2i size_{0, 0};
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
};

// What a context does by default: no samples on a software renderer, four on
// a GPU.
int DefaultMultisamples();
bool IsSoftwareRenderer();

}  // namespace Engine::Gles
