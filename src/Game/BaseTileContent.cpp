/*
 * Puts a content's icon and power on its banner, if one is set.
 */
#include "Game/BaseTileContent.h"

#include "Game/RotatedBanner.h"

namespace Orvik::Game {

void BaseTileContent::Init() { InitBanner(); }

void BaseTileContent::InitBanner() {
    if (!banner) return;
    banner->SetIcon(bannerSprite);
    banner->SetValue(power);
}

}  // namespace Orvik::Game
