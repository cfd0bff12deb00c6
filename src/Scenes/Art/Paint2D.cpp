/*
 * Builds paints as functions that keep copies of their settings and compute a colour from the
 * point alone, so points can be asked for in any order. Noise blends hashed values from a grid of
 * cells; Grain uses it to shift the colours of another paint, and Wood uses it to bend and streak
 * its rings.
 */
#include "Scenes/Art/Paint2D.h"

#include <cmath>
#include <utility>

namespace Orvik::Scenes::Art::Paints {

using Engine::Color;
using Engine::Vec2;

namespace {

float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// The curve is flat at 0 and 1, so neighbouring noise cells meet without a visible crease.
float Smooth(float t) { return t * t * (3 - 2 * t); }

Color Shift(Color c, float by) {
    return {Engine::Clamp01(c.r + by), Engine::Clamp01(c.g + by), Engine::Clamp01(c.b + by), c.a};
}

}  // namespace

Paint Solid(Color color) {
    return [color](Vec2) { return color; };
}

Paint Linear(Vec2 from, Color a, Vec2 to, Color b) {
    const Vec2 axis = to - from;
    const float len2 = axis.SqrLength();
    return [=](Vec2 p) {
        // From {0, 20} to {0, 100}, a point at y 60 gives 40 * 80 / 6400 = 0.5. When both ends
        // coincide, `a` fills everything.
        const float t = len2 > 0 ? Engine::Clamp01(Vec2::Dot(p - from, axis) / len2) : 0.0f;
        return Color::Lerp(a, b, t);
    };
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return Color::Lerp(inner, outer, Engine::Clamp01((p - centre).Length() / radius)); };
}

float Noise(Vec2 p, float cell, std::uint32_t seed) {
    const float x = p.x / cell, y = p.y / cell;
    // Floor, not a plain cast, keeps cells even across zero: -0.25 belongs to cell -1 at 0.75.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    const float bottom = Engine::Lerp(Hash(x0, y0, seed), Hash(x0 + 1, y0, seed), fx);
    const float top = Engine::Lerp(Hash(x0, y0 + 1, seed), Hash(x0 + 1, y0 + 1, seed), fx);
    return Engine::Lerp(bottom, top, fy);
}

Paint Grain(Paint base, float cell, float amount, std::uint32_t seed) {
    return [base = std::move(base), cell, amount, seed](Vec2 p) {
        // Two octaves: broad blotches and a finer tooth.
        const float n = 0.65f * Noise(p, cell, seed) + 0.35f * Noise(p, cell * 0.35f, seed + 7);
        return Shift(base(p), (n - 0.5f) * 2.0f * amount);
    };
}

Paint Wood(Color light, Color dark, float grain, std::uint32_t seed) {
    return [=](Vec2 p) {
        const float bend = Noise({p.x * 0.15f, p.y}, grain * 3.0f, seed) * grain * 2.5f;
        // One full ring takes two `grain` lengths, so a grain of 10 repeats every 20 pixels before
        // bending.
        const float ring = 0.5f + 0.5f * std::sin((p.y + bend) / grain * Engine::Pi);
        const float streak = Noise({p.x * 0.05f, p.y * 1.5f}, grain, seed + 3);
        return Color::Lerp(light, dark, Engine::Clamp01(0.55f * ring * ring + 0.45f * streak));
    };
}

}  // namespace Orvik::Scenes::Art::Paints
