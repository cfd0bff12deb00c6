/*
 * Finds the runtime's device input, or creates and registers one on demand.
 */
#include "Inputs/CI.h"

#include "Inputs/MobileInput.h"
#include "engine/Services.h"

namespace Orvik::Inputs {

IDeviceInput& CI::Input(Engine::ServiceContext& services) {
    // An input already among the services wins, whatever its kind.
    if (IDeviceInput* input = services.Find<IDeviceInput>()) return *input;
    return services.Adopt(GetInput());
}

std::unique_ptr<IDeviceInput> CI::GetInput() { return std::make_unique<MobileInput>(); }

}  // namespace Orvik::Inputs
