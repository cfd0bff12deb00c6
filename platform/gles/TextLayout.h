#pragma once
// What the renderer asks of a backend's text rasteriser, and the line rules
// every rasteriser shares. A backend rasterises texts with whatever its
// platform offers (a font library on the desktop, the browser's own text in a
// page); the renderer only caches and draws the pictures.
//
// A text may have several lines ('\n'). Its picture is as wide as its widest
// line and one line skip high per line; each line is placed left, centred or
// right in that width. Measuring gives exactly the size rendering produces.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/gles/Screenshot.h"

namespace Engine::Gles {

enum class LineAlign { Left, Center, Right };

// The lines of a text, split at '\n' (a trailing "\r" is dropped with it).
// An empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// Where a line of `lineWidth` starts in a picture `blockWidth` wide.
int LineOffset(LineAlign align, int lineWidth, int blockWidth);

class TextSource {
public:
    virtual ~TextSource() = default;
    // Size in pixels; nothing when the font is missing. An empty text is 0 x 0.
    virtual std::optional<Vec2i> Measure(std::string_view font, int pixelSize, std::string_view text) = 0;
    // White glyphs on a clear picture, coverage in alpha (the renderer tints
    // them). Nothing when the font is missing or the text is empty.
    virtual std::optional<RgbaImage> Render(std::string_view font, int pixelSize, std::string_view text,
                                            LineAlign align) = 0;
};

}  // namespace Engine::Gles
