/*
 * The static pointer doubles as the made-yet flag: the shutdown hook resets it, so the next
 * Input() makes another and registers a new hook.
 */
#include "Inputs/CI.h"

#include "Inputs/MobileInput.h"
#include "engine/Runtime.h"

namespace Orvik::Inputs {

std::unique_ptr<IDeviceInput> CI::input;

IDeviceInput& CI::Input() {
    if (!input) {
        input = GetInput();
        Engine::Runtime::Current().OnShutdown([] { input.reset(); });
    }
    return *input;
}

std::unique_ptr<IDeviceInput> CI::GetInput() { return std::make_unique<MobileInput>(); }

}  // namespace Orvik::Inputs
