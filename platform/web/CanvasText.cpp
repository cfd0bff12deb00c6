#include "platform/web/CanvasText.h"

#include <algorithm>

#include <emscripten.h>

#include "engine/Log.h"

namespace {

// clang-format off
// (Line breaks are spelt as character codes: EM_JS bodies are C strings, where
// a written escape would not survive.)
// The size of a text in whole pixels: widest line by (lines x line height).
EM_JS(void, OrvikMeasureText, (const char* family, int size, const char* text, int* out), {
    const t = Module.orvikText || (Module.orvikText = (() => {
        const canvas = document.createElement("canvas");
        return { canvas, context: canvas.getContext("2d", { willReadFrequently: true }) };
    })());
    const c = t.context;
    c.font = size + "px " + UTF8ToString(family);
    const lines = UTF8ToString(text).split(String.fromCharCode(10)).map(l => (l.endsWith(String.fromCharCode(13)) ? l.slice(0, -1) : l));
    const probe = c.measureText("Hg");
    const ascent = Math.ceil(probe.fontBoundingBoxAscent || size * 0.93);
    const descent = Math.ceil(probe.fontBoundingBoxDescent || size * 0.24);
    let width = 0;
    for (const line of lines) width = Math.max(width, Math.ceil(c.measureText(line).width));
    HEAP32[out >> 2] = width;
    HEAP32[(out >> 2) + 1] = (ascent + descent) * lines.length;
    HEAP32[(out >> 2) + 2] = ascent;
});

// Draws the text white on a clear picture `width` x `height` and copies its
// RGBA rows (top row first) to `pixels`. align: 0 left, 1 centre, 2 right.
EM_JS(void, OrvikDrawText, (const char* family, int size, const char* text, int align, int width, int height,
                            int ascent, unsigned char* pixels), {
    const t = Module.orvikText;
    const c = t.context;
    if (t.canvas.width < width || t.canvas.height < height) {
        t.canvas.width = Math.max(t.canvas.width, width);
        t.canvas.height = Math.max(t.canvas.height, height);
    }
    c.clearRect(0, 0, width, height);
    c.font = size + "px " + UTF8ToString(family);
    c.fillStyle = "#fff";
    c.textBaseline = "alphabetic";
    const lines = UTF8ToString(text).split(String.fromCharCode(10)).map(l => (l.endsWith(String.fromCharCode(13)) ? l.slice(0, -1) : l));
    const lineHeight = height / lines.length;
    lines.forEach((line, i) => {
        const w = Math.ceil(c.measureText(line).width);
        const room = Math.max(0, width - w);
        const x = align === 0 ? 0 : align === 1 ? Math.floor(room / 2) : room;
        c.fillText(line, x, i * lineHeight + ascent);
    });
    HEAPU8.set(c.getImageData(0, 0, width, height).data, pixels);
});
// clang-format on

}  // namespace

namespace Engine::Web {

FontFamilies DefaultFontFamilies() { return {{"Fonts/Main", "OrvikMain"}}; }

const std::string* CanvasText::Family(std::string_view font) {
    auto found = families_.find(font);
    if (found != families_.end()) return &found->second;
    if (warned_.insert(std::string(font)).second)
        Log::Warning("[Web] no font for \"" + std::string(font) + "\", its texts will not show");
    return nullptr;
}

std::optional<Vec2i> CanvasText::Measure(std::string_view font, int pixelSize, std::string_view text) {
    const std::string* family = Family(font);
    if (!family) return std::nullopt;
    if (text.empty()) return Vec2i{0, 0};
    int size[3] = {0, 0, 0};
    OrvikMeasureText(family->c_str(), std::max(1, pixelSize), std::string(text).c_str(), size);
    return Vec2i{size[0], size[1]};
}

std::optional<Gles::RgbaImage> CanvasText::Render(std::string_view font, int pixelSize, std::string_view text,
                                                  Gles::LineAlign align) {
    const std::string* family = Family(font);
    if (!family || text.empty()) return std::nullopt;
    const std::string copy(text);
    int size[3] = {0, 0, 0};
    OrvikMeasureText(family->c_str(), std::max(1, pixelSize), copy.c_str(), size);
    if (size[0] <= 0 || size[1] <= 0) return std::nullopt;
    Gles::RgbaImage image;
    image.width = size[0];
    image.height = size[1];
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    const int alignCode = align == Gles::LineAlign::Left ? 0 : align == Gles::LineAlign::Center ? 1 : 2;
    OrvikDrawText(family->c_str(), std::max(1, pixelSize), copy.c_str(), alignCode, image.width, image.height,
                  size[2], image.pixels.data());
    // White everywhere, coverage in alpha: filtering at the glyphs' edges
    // then never darkens a tinted text.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 255;
    return image;
}

}  // namespace Engine::Web
