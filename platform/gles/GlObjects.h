/*
 * Wraps GL object names in move-only handles. One template holds the name and its rules of
 * ownership, and a stateless deleter type picks the glDelete call, so a buffer handle cannot be
 * assigned to a texture handle. The Make functions generate a name and hand it straight to a
 * handle; from there it moves between owners until Reset or the destructor deletes it.
 */
#pragma once
// Owning handles of GL objects: each deletes its object when it goes, so a
// renderer's members clean up after themselves. They must die while the
// context that made them is current (the window outlives every renderer).

#include <utility>

#include <GLES3/gl3.h>

namespace Engine::Gles {

template <typename Deleter>
class GlObject {
public:
    GlObject() = default;
    // Takes ownership of the name: no other handle may hold it, or it would be deleted twice.
    explicit GlObject(GLuint id) : id_(id) {}
    ~GlObject() { Reset(); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // Without this check a self-move would delete the object and leave the handle empty.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }

    // Lends the name for GL calls; the handle still owns it, so the caller must not delete it.
    GLuint Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Zeroing the name makes a second Reset, or the destructor after it, do nothing.
    void Reset() {
        if (id_ != 0) Deleter{}(id_);
        id_ = 0;
    }

private:
    // 0 is never a generated name in GL, so it marks an empty handle.
    GLuint id_ = 0;
};

struct GlBufferDeleter {
    void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct GlVertexArrayDeleter {
    void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct GlTextureDeleter {
    void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
struct GlProgramDeleter {
    void operator()(GLuint id) const { glDeleteProgram(id); }
};
struct GlShaderDeleter {
    void operator()(GLuint id) const { glDeleteShader(id); }
};

struct GlFramebufferDeleter {
    void operator()(GLuint id) const { glDeleteFramebuffers(1, &id); }
};
struct GlRenderbufferDeleter {
    void operator()(GLuint id) const { glDeleteRenderbuffers(1, &id); }
};

using GlBuffer = GlObject<GlBufferDeleter>;
using GlVertexArray = GlObject<GlVertexArrayDeleter>;
using GlTexture = GlObject<GlTextureDeleter>;
using GlProgramName = GlObject<GlProgramDeleter>;
using GlShaderName = GlObject<GlShaderDeleter>;
using GlFramebuffer = GlObject<GlFramebufferDeleter>;
using GlRenderbuffer = GlObject<GlRenderbufferDeleter>;

inline GlBuffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
inline GlVertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
inline GlTexture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

inline GlFramebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return GlFramebuffer(id);
}
inline GlRenderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return GlRenderbuffer(id);
}

}  // namespace Engine::Gles
