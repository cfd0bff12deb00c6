/*
 * A constexpr colour value whose arithmetic never clamps, so results can leave the usual range.
 */
#pragma once
// Linear RGBA colour with components in 0..1.

#include <cstdint>

namespace Engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0xRRGGBB, the form art code reads best in.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // Each shift brings one byte down and the mask drops the rest: 0xFF8000 gives r = 1, g =
        // 128/255 (about 0.5), b = 0.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    // Alpha is left alone, so dimming a colour does not make it more transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        // With t = 1.5, going from 0.2 to 0.6 gives 0.8.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
