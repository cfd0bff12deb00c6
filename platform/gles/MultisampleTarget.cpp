/*
 * Draws a frame into multisampled renderbuffers and copies the averaged colour into framebuffer 0.
 * A frame runs from Begin through the drawing to Resolve, and the sample count decides in both
 * whether the extra framebuffer takes part. A change of count or size takes effect in Begin, which
 * rebuilds the storage.
 */
#include "platform/gles/MultisampleTarget.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <GLES3/gl3.h>

#include "engine/Log.h"

namespace Engine::Gles {

void MultisampleTarget::SetSamples(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // With a limit of 4, asking for 8 gives 4, and asking for 1 gives 0.
    const int wanted = samples > 1 ? std::min(samples, static_cast<int>(most)) : 0;
    if (wanted == samples_) return;
    // A context whose limit is 1 would leave a count of 1 here, which means no multisampling and
    // is stored as 0.
    samples_ = wanted > 1 ? wanted : 0;
    size_ = {0, 0};  // remade at the next frame
}

void MultisampleTarget::Begin(Vec2i size) {
    if (samples_ == 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (size != size_ || !framebuffer_) {
        size_ = size;
        framebuffer_ = MakeFramebuffer();
        color_ = MakeRenderbuffer();
        depth_ = MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, color_.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Id());
        // Colour and depth need the same sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.Id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("[Gl] no multisampled framebuffer of " + std::to_string(samples_) +
                         " samples here; drawing without anti-aliasing");
            // With the count at 0, this frame's Resolve and the frames after it go straight to the
            // window, without trying again until SetSamples asks anew.
            samples_ = 0;
            framebuffer_.Reset();
            color_.Reset();
            depth_.Reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
}

void MultisampleTarget::Resolve() {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A multisampled source allows no scaling, so both rectangles are the same. Only colour is
    // copied; the depth is not needed after the frame.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // This has to follow the blit, which still reads the samples, and precede the rebinding, which
    // would take the target off GL_READ_FRAMEBUFFER.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool IsSoftwareRenderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (std::strstr(renderer, software)) return true;
    return false;
}

int DefaultMultisamples() { return IsSoftwareRenderer() ? 0 : 4; }

}  // namespace Engine::Gles
