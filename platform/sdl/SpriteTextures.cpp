#include "platform/sdl/SpriteTextures.h"

#include "platform/sdl/TextCache.h"

namespace Engine::Sdl {

SpriteTextures::SpriteTextures() : white_(UploadTexture(RgbaImage{1, 1, {255, 255, 255, 255}})) {}

SpriteTexture SpriteTextures::Get(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) return White();
    auto found = entries_.find(sprite.get());
    if (found != entries_.end()) {
        if (found->second.owner.lock() == sprite) return {found->second.texture.Id(), found->second.translucent};
        // A new sprite at the address of one that is gone.
        entries_.erase(found);
    }
    // The registry hands out well-formed sprites only; a bad one drawn
    // anyway must not make GL read past its pixels.
    if (!sprite->Problem().empty()) return White();
    Entry entry{sprite, UploadTexture(RgbaImage{sprite->width, sprite->height, sprite->pixels}), false};
    for (std::size_t i = 3; i < sprite->pixels.size() && !entry.translucent; i += 4)
        entry.translucent = sprite->pixels[i] < 255;
    SpriteTexture texture{entry.texture.Id(), entry.translucent};
    entries_.emplace(sprite.get(), std::move(entry));
    return texture;
}

void SpriteTextures::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace Engine::Sdl
