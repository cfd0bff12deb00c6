#include "platform/gles/SpriteTextures.h"

#include "platform/gles/TextCache.h"

namespace Engine::Gles {

SpriteTextures::SpriteTextures() : white_(UploadTexture(RgbaImage{1, 1, {255, 255, 255, 255}})) {}

SpriteTexture SpriteTextures::Get(const std::shared_ptr<const Sprite>& sprite) {
    // The registry hands out well-formed sprites only; a bad one drawn
    // anyway must not make GL read past its pixels.
    if (!sprite || !sprite->Problem().empty()) return White();
    const Upload& upload = uploads_.Get(sprite, [](const Sprite& s) {
        Upload made{UploadTexture(RgbaImage{s.width, s.height, s.pixels}), false};
        for (std::size_t i = 3; i < s.pixels.size() && !made.translucent; i += 4) made.translucent = s.pixels[i] < 255;
        return made;
    });
    return {upload.texture.Id(), upload.translucent};
}

}  // namespace Engine::Gles
