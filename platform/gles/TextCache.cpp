/*
 * Rasterises texts on demand and keeps their textures in a map, each stamped with the frame it was
 * last asked for. EndFrame advances that clock, so it belongs once after each frame's Get calls.
 * UploadTexture serves sprites as well.
 */
#include "platform/gles/TextCache.h"

#include <cmath>

namespace Engine::Gles {

// For example 13.6 becomes 14, 900 becomes 512, and a NaN or infinite size becomes 1.
TextKey TextKey::Make(std::string_view text, std::string_view font, float size, LineAlign align) {
    int pixels = std::isfinite(size) ? static_cast<int>(std::lround(size)) : 0;
    if (pixels < 1) pixels = 1;
    if (pixels > 512) pixels = 512;
    return TextKey{std::string(text), std::string(font), pixels, align};
}

GlTexture UploadTexture(const RgbaImage& image) {
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
    // would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

const TextTexture* TextCache::Get(const TextKey& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        TextTexture entry;
        if (auto image = rasterizer_.Render(key.font, key.pixelSize, key.text, key.align)) {
            entry.texture = UploadTexture(*image);
            entry.width = image->width;
            entry.height = image->height;
        }
        // A failed render is stored too, with an empty texture, so it is not tried again every
        // frame.
        found = entries_.emplace(key, std::move(entry)).first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture ? &found->second : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last used in frame 10 survives frame 130 and goes at 131. Erasing ends the life
        // of the pointer Get returned.
        if (frame_ - it->second.lastUsed > KEEP_FRAMES)
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace Engine::Gles
