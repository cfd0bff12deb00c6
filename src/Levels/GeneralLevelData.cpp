/*
 * Fills the record from three required integer keys; a missing, non-integer or out-of-range value
 * throws instead of leaving the default 0.
 */
#include "Levels/GeneralLevelData.h"

#include "Levels/JsonReader.h"

namespace Orvik::Levels {

GeneralLevelData GeneralLevelData::Read(const JsonReader& json) {
    GeneralLevelData general;
    general.drakkarPower = json.Key("drakkarPower").Int();
    general.highTurnCount = json.Key("highTurnCount").Int();
    general.normalTurnCount = json.Key("normalTurnCount").Int();
    return general;
}

}  // namespace Orvik::Levels
