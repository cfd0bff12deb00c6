#pragma once
// Sprites on the GPU: each sprite of the engine's registry is uploaded the
// first time something draws it (an image, a textured mesh) and freed once
// nobody holds it. A white texel stands in for "no sprite", so one shader
// serves textured and plain surfaces.

#include <memory>
#include <unordered_map>

#include "engine/Sprite.h"
#include "platform/sdl/GlObjects.h"

namespace Engine::Sdl {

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
    void Sweep();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> owner;
        GlTexture texture;
        bool translucent = false;
    };
    GlTexture white_;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace Engine::Sdl
