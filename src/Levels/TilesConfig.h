#pragma once
// The catalogue of tile kinds (assets/Configs/TilesConfig.json) and the tile size.
//
// The catalogue is one of the runtime's services (Engine::ServiceContext):
// loaded there on first use and kept until the runtime ends; the next runtime
// loads it afresh, so every test starts clean and no pointer into a dead
// catalogue is handed out.

#include <string>
#include <string_view>
#include <vector>

#include "Levels/JsonReader.h"
#include "Levels/TileOriginData.h"
#include "engine/Math.h"

namespace Engine {
class ServiceContext;
}

namespace Orvik::Levels {

class TilesConfig {
public:
    static constexpr std::string_view FILE_NAME = "Configs/TilesConfig";

    // x: the tile width (centre to centre of two tiles side by side in a row);
    // y: the height from point to point.
    Engine::Vec2 tileSize;
    std::vector<TileOriginData> data;  // authored order

    // The catalogue among `services`, loaded there on first use. Throws
    // std::runtime_error (nothing is kept then) when the asset is missing, and
    // the reading errors of JsonReader when it is malformed.
    static const TilesConfig& Of(Engine::ServiceContext& services);
    // The same for the current runtime: the board's plain values (the tile
    // kinds' lookup, the map's sizes) and the tools have no owner to ask.
    static const TilesConfig& Instance();
    static Engine::Vec2 Size() { return Instance().tileSize; }
    // The first kind with this id, or null. The pointer lives as long as the
    // catalogue, i.e. until the runtime ends.
    static const TileOriginData* GetTile(std::string_view id);

    // The first kind with this id in this catalogue, or null.
    const TileOriginData* Find(std::string_view id) const;
    // The first kind; an empty catalogue throws std::out_of_range.
    const TileOriginData& DefaultTile() const;

    static TilesConfig FromJson(const Json& json, std::string source = {});
    // { "tileSize": [w, h], "data": [ TileOriginData, ... ] }
    static TilesConfig Read(const JsonReader& json);
};

}  // namespace Orvik::Levels
