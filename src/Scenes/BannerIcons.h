#pragma once
// The icons of the world banners, drawn by code: one per content kind and one
// for the ship's power. Each is a small picture on a transparent ground that
// reads at the size of a banner.

#include <string>

#include "Game/TileContentType.h"

namespace Orvik::Scenes {

class BannerIcons {
public:
    BannerIcons() = delete;

    static constexpr const char* POWER = "Icons/Power";
    static constexpr int SIZE = 64;

    // "Icons/Tower" for Tower; empty for None.
    static std::string For(Game::TileContentType type);
    // Registers every icon not registered yet with the runtime's sprites.
    static void Register();
};

}  // namespace Orvik::Scenes
