/*
 * Converts mouse and touch input to drawable pixels, with one scale for points and the drawable
 * size itself for fractions.
 */
#include "platform/sdl/ScreenMapping.h"

namespace Engine::Sdl {

Vec2 ScreenMapping::Scale() const {
    if (windowSize.x <= 0 || windowSize.y <= 0 || drawableSize.x <= 0 || drawableSize.y <= 0) return {1, 1};
    return {static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x),
            static_cast<float>(drawableSize.y) / static_cast<float>(windowSize.y)};
}

Vec2 ScreenMapping::FromWindowPoint(float x, float y) const {
    Vec2 s = Scale();
    // The half point aims at the point's centre: with an 800x600 window and a 1600x1200 drawable,
    // (0, 0) becomes (1, 1199).
    return {(x + 0.5f) * s.x, static_cast<float>(drawableSize.y) - (y + 0.5f) * s.y};
}

Vec2 ScreenMapping::FromWindowMotion(float dx, float dy) const {
    Vec2 s = Scale();
    // A motion is a difference, so only its sign flips.
    return {dx * s.x, -dy * s.y};
}

Vec2 ScreenMapping::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(drawableSize.x), (1.0f - y) * static_cast<float>(drawableSize.y)};
}

Vec2 ScreenMapping::FromNormalizedMotion(float dx, float dy) const {
    return {dx * static_cast<float>(drawableSize.x), -dy * static_cast<float>(drawableSize.y)};
}

}  // namespace Engine::Sdl
