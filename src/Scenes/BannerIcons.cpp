/*
 * Maps a tile's content kind to the name of its badge sprite and hands sprite registration on to
 * the shared 2D art.
 */
#include "Scenes/BannerIcons.h"

#include "Scenes/Art/SpriteArt.h"

namespace Orvik::Scenes {

std::string BannerIcons::For(Game::TileContentType type) {
    using Game::TileContentType;
    switch (type) {
        case TileContentType::Tower: return Sprites::BANNER_TOWER;
        case TileContentType::Shipyard: return Sprites::BANNER_SHIPYARD;
        case TileContentType::Castle: return Sprites::BANNER_CASTLE;
        case TileContentType::Drakkar: return Sprites::BANNER_DRAKKAR;
        case TileContentType::None: break;
    }
    // Reached by None and by a value without a case, so callers must expect an empty name.
    return {};
}

void BannerIcons::Register() { Art::RegisterSprites(); }

}  // namespace Orvik::Scenes
