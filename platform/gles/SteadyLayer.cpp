/*
 * Moves whole frames between offscreen framebuffers by blitting. Begin comes first in each frame,
 * as it settles the size the blits use and binds the frame's target; Keep and Restore leave that
 * target bound so drawing can go on, and Present ends the frame.
 */
#include "platform/gles/SteadyLayer.h"

#include <utility>

#include <GLES3/gl3.h>

namespace Engine::Gles {

// Leaves the new framebuffer bound on success; Begin binds the frame's own afterwards.
std::optional<SteadyLayer::Target> SteadyLayer::MakeTarget(Vec2i size) {
    Target target{MakeFramebuffer(), MakeRenderbuffer(), MakeRenderbuffer()};
    glBindRenderbuffer(GL_RENDERBUFFER, target.color.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth.Id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return std::nullopt;
    }
    return target;
}

bool SteadyLayer::Begin(Vec2i size) {
    // The second test covers the first call and a retry after a failure, when size_ already
    // matches but no target exists.
    if (size != size_ || !frame_.framebuffer) {
        size_ = size;
        // The remade layers hold no picture yet, so HasKept must say false until Keep fills them.
        kept_ = {};
        frame_ = {};
        layers_ = {};
        std::optional<Target> frame = MakeTarget(size);
        std::array<std::optional<Target>, STAGES> layers;
        for (std::optional<Target>& layer : layers) {
            // If the frame failed, the layer stays empty and the next line returns, so the
            // dereferences below are reached only with every target made.
            if (frame) layer = MakeTarget(size);
            if (!layer) return false;
        }
        frame_ = std::move(*frame);
        for (std::size_t i = 0; i < STAGES; ++i) layers_[i] = std::move(*layers[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer.Id());
    return true;
}

void SteadyLayer::Copy(const Target& from, const Target& to, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer.Id());
    // GL allows depth to be blitted only with GL_NEAREST.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, buffers, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer.Id());
}

void SteadyLayer::Keep(Stage stage) {
    Copy(frame_, layers_[Index(stage)], GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    kept_[Index(stage)] = true;
}

void SteadyLayer::Restore(Stage stage) {
    Copy(layers_[Index(stage)], frame_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SteadyLayer::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine::Gles
