#pragma once
// Sprites on the GPU: each sprite of the engine's registry is uploaded the
// first time something draws it (an image, a textured mesh) and freed once
// nobody holds it (see UploadCache.h). A white texel stands in for "no sprite", so one shader
// serves textured and plain surfaces.

#include <memory>

#include "engine/Sprite.h"
#include "platform/gles/GlObjects.h"
#include "platform/gles/UploadCache.h"

namespace Engine::Gles {

struct SpriteTexture {
    GLuint id = 0;
    bool translucent = false;  // some pixel is not fully opaque
};

class SpriteTextures {
public:
    SpriteTextures();

    SpriteTexture White() const { return {white_.Id(), false}; }
    // The sprite's texture; White() for nullptr or a malformed sprite.
    SpriteTexture Get(const std::shared_ptr<const Sprite>& sprite);
    // Frees the textures of sprites that are gone.
    void Sweep() { uploads_.Sweep(); }
    std::size_t Size() const { return uploads_.Size(); }

private:
    struct Upload {
        GlTexture texture;
        bool translucent = false;
    };
    GlTexture white_;
    UploadCache<Sprite, Upload> uploads_;
};

}  // namespace Engine::Gles
