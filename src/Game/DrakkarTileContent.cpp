/*
 * Switches the waiting ship and its banner off and on together; the banner is optional, the entity
 * is not.
 */
#include "Game/DrakkarTileContent.h"

#include "Game/RotatedBanner.h"

namespace Orvik::Game {

void DrakkarTileContent::Use() {
    GetEntity().SetActive(false);
    if (RotatedBanner* banner = Banner()) banner->Hide();
}

void DrakkarTileContent::ResetState() {
    GetEntity().SetActive(true);
    if (RotatedBanner* banner = Banner()) banner->Show();
}

}  // namespace Orvik::Game
