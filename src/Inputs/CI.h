#pragma once
// The game's access to the player's pointer. The device input is one of the
// runtime's services: made on the first read and handed out for the rest of
// the run, across scenes, and gone with the runtime, so every runtime starts
// with a fresh one. A test lends a device input of its own instead.

#include <memory>

#include "Inputs/IDeviceInput.h"

namespace Engine {
class ServiceContext;
}

namespace Orvik::Inputs {

class CI {
public:
    // The device input among `services`, made there by GetInput() on the
    // first read.
    static IDeviceInput& Input(Engine::ServiceContext& services);
    // A new device input of the kind this build uses: a MobileInput, which on
    // the desktop reads the mouse as touch 0. DescktopInput is never chosen.
    static std::unique_ptr<IDeviceInput> GetInput();
};

}  // namespace Orvik::Inputs
