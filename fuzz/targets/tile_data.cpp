// The tile catalogue, a tile template and the level catalogue; the first byte
// picks which reader gets the rest.
#include <exception>

#include "FuzzSupport.h"
#include "Levels/LevelStorageConfig.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"
#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto json = Engine::Json::TryParse(FuzzSupport::Text(data + 1, size - 1));
    if (json.is_discarded()) return 0;
    try {
        switch (data[0] % 3) {
            case 0: (void)Orvik::Levels::TilesConfig::FromJson(json, "fuzz"); break;
            case 1: {
                const auto tile = Orvik::Levels::TileTemplateData::FromJson(json, "fuzz");
                (void)tile.OriginTransitions();
                break;
            }
            default: (void)Orvik::Levels::LevelStorageConfig::FromJson(json, "fuzz"); break;
        }
    } catch (const std::exception&) {
    }
    return 0;
}
