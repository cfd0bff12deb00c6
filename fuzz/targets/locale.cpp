// The locale table.
#include <exception>

#include "FuzzSupport.h"
#include "Localization/LocaleConfig.h"
#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = Engine::Json::TryParse(FuzzSupport::Text(data, size));
    if (json.is_discarded()) return 0;
    // A std::exception from FromJson counts as a refusal of the input; anything else thrown would
    // still end the run.
    try {
        (void)Orvik::Localization::LocaleConfig::FromJson(json, "fuzz");
    } catch (const std::exception&) {
    }
    return 0;
}
