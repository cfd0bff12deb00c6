#pragma once
// The catalogue of tile kinds (assets/Configs/TilesConfig.json) and the tile size.
//
// Instance() loads the catalogue on first use and keeps it until the runtime
// ends; the next runtime loads it afresh, so every test starts clean and no
// pointer into a dead catalogue is handed out.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Levels/JsonReader.h"
#include "Levels/TileOriginData.h"
#include "engine/Math.h"

namespace Orvik::Levels {

class TilesConfig {
public:
    static constexpr std::string_view FILE_NAME = "Configs/TilesConfig";

    // x: the tile width (centre to centre of two tiles side by side in a row);
    // y: the height from point to point.
    Engine::Vec2 tileSize;
    std::vector<TileOriginData> data;  // authored order

    // The cached catalogue. Throws std::runtime_error (nothing is cached then)
    // when the asset is missing, and the reading errors of JsonReader when it is
    // malformed.
    static const TilesConfig& Instance();
    static Engine::Vec2 Size() { return Instance().tileSize; }
    // The first kind with this id, or null. The pointer lives as long as the
    // cached catalogue, i.e. until the runtime ends.
    static const TileOriginData* GetTile(std::string_view id);

    // The first kind; an empty catalogue throws std::out_of_range.
    const TileOriginData& DefaultTile() const;

    static TilesConfig FromJson(const Json& json, std::string source = {});
    // { "tileSize": [w, h], "data": [ TileOriginData, ... ] }
    static TilesConfig Read(const JsonReader& json);

private:
    static std::unique_ptr<TilesConfig> instance;
};

}  // namespace Orvik::Levels
