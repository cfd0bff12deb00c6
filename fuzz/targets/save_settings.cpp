// The settings file (JSON), read by the player data as at start-up.
#include "FuzzSupport.h"
#include "Global/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& sandbox = FuzzSupport::Sandbox::Get();
    sandbox.Put("Data/SET.save", FuzzSupport::Text(data, size));
    Orvik::Global::DataManager manager;
    (void)manager.LoadSettings();
    return 0;
}
