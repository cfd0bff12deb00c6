#pragma once
// What lines and trails have in common: both are drawn as a flat ribbon of one
// width that the backend turns to face the camera, its colour running from a
// start colour to an end colour. Where the colour runs (along the line, or
// from the entity back to the tail) is the kind's own business.

#include "engine/Color.h"
#include "engine/RenderView.h"

namespace Engine {

class RibbonView : public RenderView {
public:
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }

protected:
    RibbonView(RenderViewKind kind, float width, Color start, Color end)
        : RenderView(kind), width_(width), startColor_(start), endColor_(end) {}

private:
    float width_;
    Color startColor_;
    Color endColor_;
};

}  // namespace Engine
