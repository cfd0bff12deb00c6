#pragma once
// The pointer of a touch screen: the first touch the platform lists (the
// oldest finger down); further fingers are ignored.

#include "Inputs/IDeviceInput.h"

namespace Orvik::Inputs {

class MobileInput final : public IDeviceInput {
public:
    // False when nothing touches the screen; the stored touch then stays as it was.
    bool WasTouch() override;
    // Asks the UI about the stored touch's finger as it is now.
    bool PointerOverUI() const override;
    TouchPhase Phase() const override { return touch.phase; }
    Engine::Vec3 Position() const override { return {touch.position.x, touch.position.y, 0}; }
    Engine::Vec3 Delta() const override { return {touch.delta.x, -touch.delta.y, 0}; }

private:
    // The first touch as of the last true WasTouch().
    Engine::Touch touch;
};

}  // namespace Orvik::Inputs
