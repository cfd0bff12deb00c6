#pragma once
// The player's pointer as the game reads it: one pointer with a touch phase, a
// screen position, the movement since the last reading and whether it is over
// a UI element, the same for a touch screen and a mouse.
//
// Callers poll WasTouch() once per frame and read the rest only after it gave
// true; the other readings describe what that last true WasTouch() saw.

#include "engine/Input.h"
#include "engine/Math.h"

namespace Orvik::Inputs {

using TouchPhase = Engine::TouchPhase;

class IDeviceInput {
public:
    virtual ~IDeviceInput() = default;

    // Reads the device now: true when there is a pointer to report this frame.
    virtual bool WasTouch() = 0;
    // The pointer is over a UI element, so game objects under it must not react.
    virtual bool PointerOverUI() const = 0;
    virtual TouchPhase Phase() const = 0;
    // Screen pixels, origin bottom-left; z is 0.
    virtual Engine::Vec3 Position() const = 0;
    // Movement since the previous reading in pixels, with the vertical part
    // negated: moving up the screen gives a negative y.
    virtual Engine::Vec3 Delta() const = 0;
};

}  // namespace Orvik::Inputs
