#pragma once
// What fills a flat shape: a colour for every point of the canvas. Gradients
// give the art its gentle light from above; grain and wood give parchment and
// planks their texture without any image file.

#include <cstdint>
#include <functional>

#include "engine/Color.h"
#include "engine/Math.h"

namespace Orvik::Scenes::Art {

using Paint = std::function<Engine::Color(Engine::Vec2)>;

namespace Paints {

Paint Solid(Engine::Color color);
// `a` at `from`, `b` at `to`, blending along the line between them and
// constant across it.
Paint Linear(Engine::Vec2 from, Engine::Color a, Engine::Vec2 to, Engine::Color b);
// `inner` at the centre to `outer` at `radius` and beyond.
Paint Radial(Engine::Vec2 centre, float radius, Engine::Color inner, Engine::Color outer);
// The paint lightened or darkened by smooth noise of about `cell` pixels, by
// at most `amount` (0..1) either way.
Paint Grain(Paint base, float cell, float amount, std::uint32_t seed);
// Wood planks running along x: rings of `grain` pixels bent by noise, in the
// colours between `dark` and `light`.
Paint Wood(Engine::Color light, Engine::Color dark, float grain, std::uint32_t seed);

// Smooth value noise in 0..1 with features about `cell` pixels apart; the
// same point and seed always give the same value.
float Noise(Engine::Vec2 p, float cell, std::uint32_t seed);

}  // namespace Paints
}  // namespace Orvik::Scenes::Art
