#pragma once
// A text of a UI element, laid into the element's rectangle by its alignment.
// Texts do not wrap and are not clipped: a text too wide or too tall for its
// rectangle is drawn smaller, as large as fits (never larger than its size),
// so a long translation stays inside its plaque. Texts take no pointers (the
// image under them does).
//
// The font is a named asset ("Fonts/Main") that the backend resolves; the
// size is the font's size in reference pixels.

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextAlignment {
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    constexpr bool operator==(const TextAlignment&) const = default;
};

class Text final : public Component {
public:
    static constexpr const char* DEFAULT_FONT = "Fonts/Main";

    std::string text;
    std::string font = DEFAULT_FONT;
    float size = 40.0f;
    Color color = Color::Black();
    TextAlignment alignment;

    // The text's size in reference pixels as the platform measures it (its
    // widest line by its lines' height).
    Vec2 Measure() const;
    // The size it is drawn at in a rectangle of `box` reference pixels: its
    // own size times `scale` (the viewer's text size), or less when that
    // would overflow the box. A box without width or height (an element that
    // sizes to nothing) leaves it at the scaled size.
    float FittedSize(Vec2 box, float scale = 1.0f) const;

private:
    Vec2 MeasureAt(float atSize) const;

    // The last measure, kept while text, font and size stay the same:
    // fitting asks for it every frame.
    mutable std::string measuredText_;
    mutable std::string measuredFont_;
    mutable float measuredSize_ = -1.0f;
    mutable Vec2 measured_;
};

// A measure from the text alone, for when no font is at hand (the headless
// backend): every character (UTF-8 code point) half the font size wide, lines
// 1.2 font sizes high. An empty text measures zero.
Vec2 ApproximateTextSize(float size, std::string_view text);

}  // namespace Engine
