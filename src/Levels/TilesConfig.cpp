/*
 * Loads the tile catalogue once per runtime and serves lookups from that copy. GetTile goes
 * through Instance, so the first lookup may trigger the load and can throw its errors. The
 * shutdown hook drops the copy, and the next call loads again.
 */
#include "Levels/TilesConfig.h"

#include <stdexcept>

#include "engine/Runtime.h"

namespace Orvik::Levels {

std::unique_ptr<TilesConfig> TilesConfig::instance;

const TilesConfig& TilesConfig::Instance() {
    if (!instance) {
        auto loaded = std::make_unique<TilesConfig>(LoadAsset<TilesConfig>(FILE_NAME, &TilesConfig::Read));
        instance = std::move(loaded);
        // Registered only after a successful load, so a failed one leaves no hook behind.
        Engine::Runtime::Current().OnShutdown([] { instance.reset(); });
    }
    return *instance;
}

const TileOriginData* TilesConfig::GetTile(std::string_view id) {
    for (const auto& tile : Instance().data)
        if (tile.id == id) return &tile;
    return nullptr;
}

const TileOriginData& TilesConfig::DefaultTile() const {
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
