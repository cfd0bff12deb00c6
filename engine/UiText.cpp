#include "engine/UiText.h"

#include <algorithm>

#include "engine/Platform.h"
#include "engine/Runtime.h"

namespace Engine {

Vec2 Text::Measure() const {
    if (measuredSize_ == size && measuredText_ == text && measuredFont_ == font) return measured_;
    Vec2 measure = ApproximateTextSize(size, text);
    if (Runtime::Exists())
        if (Platform* platform = Runtime::Current().GetPlatform()) measure = platform->MeasureText(font, size, text);
    measuredText_ = text;
    measuredFont_ = font;
    measuredSize_ = size;
    measured_ = measure;
    return measure;
}

float Text::FittedSize(Vec2 box, float scale) const {
    const float wanted = size * scale;
    if (!(box.x > 0.0f) || !(box.y > 0.0f) || text.empty()) return wanted;
    // Measured at its own size: a text grows and shrinks in proportion.
    const Vec2 measure = Measure();
    float fitted = wanted;
    if (measure.x * scale > box.x) fitted = std::min(fitted, size * box.x / measure.x);
    if (measure.y * scale > box.y) fitted = std::min(fitted, size * box.y / measure.y);
    // Glyphs rounded to whole pixels may come out a little wider than the
    // scaled measure says: a shrunk text keeps a hair of room.
    return fitted < wanted ? fitted * 0.97f : wanted;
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
    return {static_cast<float>(widest) * size * 0.5f, static_cast<float>(lines) * size * 1.2f};
}

}  // namespace Engine
