/*
 * Measures a text through the platform when a runtime has one, and otherwise estimates it from
 * character and line counts.
 */
#include "engine/UiText.h"

#include <algorithm>

#include "engine/Platform.h"
#include "engine/Runtime.h"

namespace Engine {

Vec2 Text::Measure() const {
    if (Runtime::Exists())
        if (Platform* platform = Runtime::Current().GetPlatform()) return platform->MeasureText(font, size, text);
    return ApproximateTextSize(size, text);
}

Vec2 ApproximateTextSize(float size, std::string_view text) {
    if (text.empty()) return {};
    int lines = 1;
    int widest = 0;
    int current = 0;
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((byte & 0xC0) != 0x80) {  // continuation bytes belong to the code point before
            widest = std::max(widest, ++current);
        }
    }
    // With size 40, "ab", a newline and "c" make 2 lines, the widest of 2 characters: 2 * 40 * 0.5
    // = 40 wide, 2 * 40 * 1.2 = 96 high.
    return {static_cast<float>(widest) * size * 0.5f, static_cast<float>(lines) * size * 1.2f};
}

}  // namespace Engine
