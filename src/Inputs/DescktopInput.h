#pragma once
// The mouse as a single touch: the left button going down begins it, moving
// with the button held moves it, letting go ends it. The other buttons play
// no part.

#include "Inputs/IDeviceInput.h"

namespace Orvik::Inputs {

class DescktopInput final : public IDeviceInput {
public:
    // True on the frame the button goes down, every frame it is held and the
    // frame it is let go; false otherwise, leaving the readings as they were.
    bool WasTouch() override;
    bool PointerOverUI() const override;
    TouchPhase Phase() const override { return phase; }
    Engine::Vec3 Position() const override { return position; }
    Engine::Vec3 Delta() const override { return delta; }

    // Written by WasTouch(); open for whoever wants to seed them.
    void SetPhase(TouchPhase value) { phase = value; }
    void SetPosition(Engine::Vec3 value) { position = value; }
    void SetDelta(Engine::Vec3 value) { delta = value; }

private:
    TouchPhase phase = TouchPhase::Began;
    Engine::Vec3 position;
    Engine::Vec3 delta;
};

}  // namespace Orvik::Inputs
