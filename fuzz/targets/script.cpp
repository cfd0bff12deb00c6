// The script language of simulate and orvik --script, as it is read.
#include "FuzzSupport.h"
#include "Scenes/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)Orvik::Scenes::ScriptRunner::Parse(FuzzSupport::Text(data, size));
    } catch (const Orvik::Scenes::ScriptError&) {
    }
    return 0;
}
