/*
 * Loads the tile catalogue into a runtime's services on first use, then answers lookups by id from
 * that one copy.
 */
#include "Levels/TilesConfig.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Services.h"

namespace Orvik::Levels {

const TilesConfig& TilesConfig::Of(Engine::ServiceContext& services) {
    if (const TilesConfig* loaded = services.Find<TilesConfig>()) return *loaded;
    // The asset is read in full before Emplace runs, so a throw while loading registers nothing
    // and the next call tries again.
    return services.Emplace<TilesConfig>(LoadAsset<TilesConfig>(FILE_NAME, &TilesConfig::Read));
}

const TilesConfig& TilesConfig::Instance() { return Of(Engine::Runtime::Current().Services()); }

const TileOriginData* TilesConfig::GetTile(std::string_view id) { return Instance().Find(id); }

const TileOriginData* TilesConfig::Find(std::string_view id) const {
    // The result points into data, so it holds only while that vector stays unchanged.
    for (const auto& tile : data)
        if (tile.id == id) return &tile;
    return nullptr;
}

const TileOriginData& TilesConfig::DefaultTile() const {
    // front() on an empty vector is undefined, hence the check first.
    if (data.empty()) throw std::out_of_range("TilesConfig has no tile kinds");
    return data.front();
}

TilesConfig TilesConfig::FromJson(const Json& json, std::string source) {
    return Read(JsonReader(json, std::move(source)));
}

TilesConfig TilesConfig::Read(const JsonReader& json) {
    TilesConfig config;
    config.tileSize = json.Key("tileSize").Vec2();
    for (const auto& item : json.Key("data").Items()) config.data.push_back(TileOriginData::Read(item));
    return config;
}

}  // namespace Orvik::Levels
