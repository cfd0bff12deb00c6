#pragma once
// From SDL's coordinates to the engine's screen space.
//
// SDL reports the mouse in window points with the origin at the top-left
// corner and y down, and touches as fractions of the window (0..1, also y
// down). The engine's screen is the drawable in pixels with the origin at the
// bottom-left corner and y up. On a high-DPI display one point covers several
// pixels, so points are scaled by drawable / window size.

#include "engine/Math.h"

namespace Engine::Sdl {

struct ScreenMapping {
    Vec2i windowSize{1, 1};    // points
    Vec2i drawableSize{1, 1};  // pixels

    // Pixels per point along x and y (1 where either size is unknown).
    Vec2 Scale() const;
    // A mouse position (integer points) to the centre of the pixels under it.
    Vec2 FromWindowPoint(float x, float y) const;
    // A motion in points to one in pixels (y turned up).
    Vec2 FromWindowMotion(float dx, float dy) const;
    // A touch position (fractions of the window) to pixels.
    Vec2 FromNormalized(float x, float y) const;
    // A touch motion (fractions of the window) to pixels (y turned up).
    Vec2 FromNormalizedMotion(float dx, float dy) const;
};

}  // namespace Engine::Sdl
