#pragma once
// The icons of the world banners: the round badges of the 2D art, one per
// content kind (red tower, green shipyard, violet castle, blue waiting ship)
// and a gold one for the ship's power. They are drawn strong and simple so
// that a banner reads at a glance over sea and land.

#include <string>

#include "Game/TileContentType.h"
#include "Scenes/Art/SpriteNames.h"

namespace Orvik::Scenes {

class BannerIcons {
public:
    BannerIcons() = delete;

    static constexpr const char* POWER = Sprites::BANNER_POWER;

    // Sprites::BANNER_TOWER for Tower; empty for None.
    static std::string For(Game::TileContentType type);
    // Registers the game's sprites (the badges among them) not registered yet.
    static void Register();
};

}  // namespace Orvik::Scenes
