#pragma once
// Texts into pixels with SDL2_ttf. Fonts are named assets ("Fonts/Main")
// mapped to font files; each name is opened once per pixel size. A name with
// no file, or a file that does not open, logs one warning and draws nothing:
// a missing font costs the texts, never the game.
//
// A text may have several lines ('\n'). Its picture is as wide as its widest
// line and one line skip high per line; each line is placed left, centred or
// right in that width. Measuring gives exactly the size rendering produces.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/Screenshot.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

// Font name -> file. The default maps the game's main font to DejaVu Sans,
// which covers Latin and Cyrillic.
using FontFiles = std::map<std::string, std::filesystem::path, std::less<>>;
FontFiles DefaultFontFiles();

enum class LineAlign { Left, Center, Right };

// The lines of a text, split at '\n' (a trailing "\r" is dropped with it).
// An empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// Where a line of `lineWidth` starts in a picture `blockWidth` wide.
int LineOffset(LineAlign align, int lineWidth, int blockWidth);

class TextRasterizer {
public:
    explicit TextRasterizer(FontFiles files = DefaultFontFiles());
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Size in pixels; nothing when the font is missing. An empty text is 0 x 0.
    std::optional<Vec2i> Measure(std::string_view font, int pixelSize, std::string_view text);
    // White glyphs on a clear picture, coverage in alpha (the renderer tints
    // them). Nothing when the font is missing or the text is empty.
    std::optional<RgbaImage> Render(std::string_view font, int pixelSize, std::string_view text, LineAlign align);

    // Whether TTF started at all (without it every text is missing).
    bool Ready() const { return ready_; }

private:
    TTF_Font* Open(std::string_view font, int pixelSize);

    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

    FontFiles files_;
    bool ready_ = false;
    // A font that failed to open is kept as nullptr, so it is not retried
    // every frame.
    std::map<std::pair<std::string, int>, FontHandle> open_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine::Sdl
