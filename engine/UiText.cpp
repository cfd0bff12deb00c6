#include "engine/UiText.h"

#include <algorithm>

#include "engine/Platform.h"
#include "engine/Runtime.h"

namespace Engine {

Vec2 Text::Measure() const { return MeasureAt(size); }

Vec2 Text::MeasureAt(float atSize) const {
    if (measuredSize_ == atSize && measuredText_ == text && measuredFont_ == font) return measured_;
    Vec2 measure = ApproximateTextSize(atSize, text);
    if (Runtime::Exists())
        if (Platform* platform = Runtime::Current().GetPlatform()) measure = platform->MeasureText(font, atSize, text);
    measuredText_ = text;
    measuredFont_ = font;
    measuredSize_ = atSize;
    measured_ = measure;
    return measure;
}

float Text::FittedSize(Vec2 box, float scale) const {
    const float wanted = size * scale;
    if (!(box.x > 0.0f) || !(box.y > 0.0f) || text.empty()) return wanted;
    // Measured at the size it is wanted at: glyphs rounded to whole pixels
    // do not grow quite in proportion with the size.
    const Vec2 measure = MeasureAt(wanted);
    float fitted = wanted;
    // A measure a float's hair over the box still fits.
    constexpr float SLACK = 1.0001f;
    if (measure.x > box.x * SLACK) fitted = std::min(fitted, wanted * box.x / measure.x);
    if (measure.y > box.y * SLACK) fitted = std::min(fitted, wanted * box.y / measure.y);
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
    // With size 40, "ab", a newline and "c" make 2 lines, the widest of 2 characters: 2 * 40 * 0.5
    // = 40 wide, 2 * 40 * 1.2 = 96 high.
    return {static_cast<float>(widest) * size * 0.5f, static_cast<float>(lines) * size * 1.2f};
}

}  // namespace Engine
