#pragma once
// The game's one access point to the player's pointer. The device input is
// made on the first read and handed out for the rest of the run, across
// scenes; it is dropped when the runtime ends, so every runtime starts with a
// fresh one.

#include <memory>

#include "Inputs/IDeviceInput.h"

namespace Orvik::Inputs {

class CI {
public:
    // The device input, made by GetInput() on the first read.
    static IDeviceInput& Input();
    // A new device input of the kind this build uses: a MobileInput, which on
    // the desktop reads the mouse as touch 0. DescktopInput is never chosen.
    static std::unique_ptr<IDeviceInput> GetInput();

private:
    static std::unique_ptr<IDeviceInput> input;
};

}  // namespace Orvik::Inputs
