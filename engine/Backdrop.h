#pragma once
// What lies behind and beyond a scene's objects: the colour the frame is
// cleared to where nothing is drawn, and a distance haze that blends
// surfaces into a colour the farther they are from the camera, so that the
// far edge of a large surface (the open sea) fades into the sky instead of
// ending in a hard line.
//
// The render list takes the first backdrop created of those switched on.
// Without one the backend keeps the colour it cleared to last (a scene
// change through a bare loader scene does not flash another colour), and
// nothing is hazed.

#include <optional>

#include "engine/Color.h"
#include "engine/RenderView.h"

namespace Engine {

// Surfaces nearer than `nearDistance` (world units from the camera) keep
// their colour; from there they turn smoothly toward `color`, reaching it
// fully at `farDistance`.
struct DistanceHaze {
    Color color;
    float nearDistance = 0;
    float farDistance = 0;
    bool operator==(const DistanceHaze&) const = default;
};

class Backdrop final : public RenderView {
public:
    Backdrop() : RenderView(RenderViewKind::Backdrop) {}
    explicit Backdrop(Color clearColor) : RenderView(RenderViewKind::Backdrop), clearColor_(clearColor) {}

    Color ClearColor() const { return clearColor_; }
    void SetClearColor(Color color) { clearColor_ = color; }

    const std::optional<DistanceHaze>& Haze() const { return haze_; }
    // A haze whose far distance is not beyond its near one, or that is not
    // finite, is refused (std::invalid_argument).
    void SetHaze(DistanceHaze haze);
    void ClearHaze() { haze_.reset(); }

private:
    Color clearColor_ = Color::Black();
    std::optional<DistanceHaze> haze_;
};

}  // namespace Engine
