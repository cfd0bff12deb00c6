#pragma once
// Texts as GL textures, rasterised once per string, font, size and line
// alignment and reused every frame they show. A text that has not shown for a
// while is dropped, so counters and clocks that change their text every frame
// do not pile up textures.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/gles/GlObjects.h"
#include "platform/gles/TextLayout.h"

namespace Engine::Gles {

struct TextKey {
    std::string text;
    std::string font;
    int pixelSize = 0;
    LineAlign align = LineAlign::Center;

    // Sizes are rounded to whole pixels (fractions would rasterise the same
    // picture again and again while a text animates its size), clamped to
    // what a font can be opened at.
    static TextKey Make(std::string_view text, std::string_view font, float size, LineAlign align);
    bool operator<(const TextKey& o) const {
        return std::tie(pixelSize, align, font, text) < std::tie(o.pixelSize, o.align, o.font, o.text);
    }
    bool operator==(const TextKey&) const = default;
};

struct TextTexture {
    GlTexture texture;
    int width = 0;   // pixels
    int height = 0;
    std::int64_t lastUsed = 0;  // the cache's frame number
};

class TextCache {
public:
    // Frames a text may go unseen before its texture is freed.
    static constexpr std::int64_t KEEP_FRAMES = 120;

    explicit TextCache(TextSource& rasterizer) : rasterizer_(rasterizer) {}

    // The texture of a text, made now if needed; nullptr when there is nothing
    // to draw (an empty text, a missing font). Misses are remembered too.
    const TextTexture* Get(const TextKey& key);
    // Ends a frame: frees what was not used for KEEP_FRAMES frames.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

private:
    TextSource& rasterizer_;
    std::map<TextKey, TextTexture> entries_;
    std::int64_t frame_ = 0;
};

// Uploads an RGBA image (rows from the top down) into a new texture with
// linear filtering and clamped edges. Texture row 0 is the image's top row.
GlTexture UploadTexture(const RgbaImage& image);

}  // namespace Engine::Gles
