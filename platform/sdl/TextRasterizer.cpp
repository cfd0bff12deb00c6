/*
 * Turns UTF-8 text into a size or an RGBA picture, one line at a time. Measure and Render both get
 * their font from Open, which keeps a cache keyed by name and clamped size, and both split the
 * text the same way and use the font's line skip for height. Render first draws each line to its
 * own surface to learn the common width, then copies the surfaces into one image at their aligned
 * places.
 */
#include "platform/sdl/TextRasterizer.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

namespace Engine::Sdl {

using Gles::LineAlign;
using Gles::LineOffset;
using Gles::RgbaImage;
using Gles::SplitLines;

namespace {

constexpr int MIN_PIXEL_SIZE = 1;
constexpr int MAX_PIXEL_SIZE = 512;

struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceCloser>;

}  // namespace

void TextRasterizer::FontCloser::operator()(TTF_Font* font) const {
    if (font) TTF_CloseFont(font);
}

TextRasterizer::TextRasterizer(FontFiles files) : files_(std::move(files)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Warning(std::string("[Sdl] cannot start the font renderer, texts will not show: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    // Fonts must be closed while the library still runs, so the cache is emptied before TTF_Quit;
    // left to the member's own destructor, they would close after it.
    open_.clear();
    if (ready_) TTF_Quit();
}

TTF_Font* TextRasterizer::Open(std::string_view font, int pixelSize) {
    if (!ready_) return nullptr;
    // Clamping comes before the key is made, so sizes 600 and 512 share one open font.
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    auto key = std::make_pair(std::string(font), pixelSize);
    auto found = open_.find(key);
    if (found != open_.end()) return found->second.get();

    FontHandle handle;
    auto file = files_.find(font);
    if (file == files_.end()) {
        // The warning is tied to the name alone: a second size of the same font misses the cache
        // but stays quiet.
        if (warned_.insert(std::string(font)).second)
            Log::Warning("[Sdl] no font file for \"" + std::string(font) + "\", its texts will not show");
    } else {
        handle.reset(TTF_OpenFont(file->second.c_str(), pixelSize));
        if (!handle && warned_.insert(std::string(font)).second)
            Log::Warning("[Sdl] cannot open the font \"" + std::string(font) + "\" (" + file->second.string() +
                         "), its texts will not show: " + TTF_GetError());
    }
    // Taken before the move below empties the handle; the cache keeps ownership, and the pointer
    // stays good until the destructor clears it.
    TTF_Font* raw = handle.get();
    open_.emplace(std::move(key), std::move(handle));
    return raw;
}

std::optional<Vec2i> TextRasterizer::Measure(std::string_view font, int pixelSize, std::string_view text) {
    TTF_Font* ttf = Open(font, pixelSize);
    if (!ttf) return std::nullopt;
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) return Vec2i{0, 0};
    int width = 0;
    for (std::string_view line : lines) {
        // An empty line adds no width but still counts in the height: three lines with a skip of
        // 20 measure 60 high, even if the middle one is empty.
        if (line.empty()) continue;
        int w = 0;
        int h = 0;
        // The copy gives SDL_ttf the terminating zero that a view into the text lacks.
        if (TTF_SizeUTF8(ttf, std::string(line).c_str(), &w, &h) == 0) width = std::max(width, w);
    }
    return Vec2i{width, TTF_FontLineSkip(ttf) * static_cast<int>(lines.size())};
}

std::optional<RgbaImage> TextRasterizer::Render(std::string_view font, int pixelSize, std::string_view text,
                                                LineAlign align) {
    TTF_Font* ttf = Open(font, pixelSize);
    if (!ttf) return std::nullopt;
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) return std::nullopt;

    const SDL_Color white{255, 255, 255, 255};
    std::vector<SurfaceHandle> rendered;
    int width = 0;
    for (std::string_view line : lines) {
        SurfaceHandle surface;
        if (!line.empty()) {
            SurfaceHandle blended(TTF_RenderUTF8_Blended(ttf, std::string(line).c_str(), white));
            // RGBA32 is R, G, B, A in byte order on every platform, the layout of the image, so
            // rows can be copied below without touching single pixels.
            if (blended) surface.reset(SDL_ConvertSurfaceFormat(blended.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        if (surface) width = std::max(width, surface->w);
        // Empty or failed lines are pushed as null too, so that an index in this list remains the
        // line's number and gives its height in the picture.
        rendered.push_back(std::move(surface));
    }
    const int lineSkip = TTF_FontLineSkip(ttf);
    const int height = lineSkip * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) return std::nullopt;

    RgbaImage image;
    image.width = width;
    image.height = height;
    // Clear white, not clear black: filtering at the glyphs' edges then never
    // darkens a tinted text.
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    // Alpha is every fourth byte, starting at 3.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 0;

    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* surface = rendered[i].get();
        if (!surface) continue;
        SDL_LockSurface(surface);
        int x = LineOffset(align, surface->w, width);
        int top = static_cast<int>(i) * lineSkip;
        // A surface can be taller than the line skip, so the last one is cut at the picture's
        // edge: with two lines, a skip of 20 and surfaces 24 high, the second starts at 20 and
        // copies 20 rows.
        int rows = std::min(surface->h, height - top);
        for (int row = 0; row < rows; ++row) {
            // Surface rows may be padded, so the source steps by pitch while the packed image
            // steps by its width.
            const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
            std::uint8_t* to = image.pixels.data() +
                               (static_cast<std::size_t>(top + row) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) * 4;
            std::memcpy(to, from, static_cast<std::size_t>(surface->w) * 4);
        }
        SDL_UnlockSurface(surface);
    }
    return image;
}

}  // namespace Engine::Sdl
