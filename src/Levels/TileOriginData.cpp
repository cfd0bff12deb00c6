/*
 * Builds one catalogue entry from its JSON object, keeping id and template path as plain text and
 * parsing the route calculation type by name.
 */
#include "Levels/TileOriginData.h"

#include "Levels/JsonReader.h"

namespace Orvik::Levels {

TileOriginData TileOriginData::Read(const JsonReader& json) {
    TileOriginData origin;
    origin.id = json.Key("id").String();
    origin.tileTemplate = json.Key("tileTemplate").String();
    origin.routeCalcType =
        json.Key("routeCalcType").Enum<Game::RouteCalculationType>(Game::ParseRouteCalculationType, "RouteCalculationType");
    return origin;
}

}  // namespace Orvik::Levels
