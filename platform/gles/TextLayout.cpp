/*
 * Cuts a text into lines and works out where each starts within the block's width.
 */
#include "platform/gles/TextLayout.h"

#include <algorithm>

namespace Engine::Gles {

// The views point into the caller's text, which must outlive them. A final '\n' yields one more,
// empty line: "a\n" gives "a" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// A line wider than its block starts at 0; centring 7 spare pixels gives 3.
int LineOffset(LineAlign align, int lineWidth, int blockWidth) {
    int room = std::max(0, blockWidth - lineWidth);
    switch (align) {
        case LineAlign::Left: return 0;
        case LineAlign::Center: return room / 2;
        case LineAlign::Right: return room;
    }
    return 0;
}

}  // namespace Engine::Gles
