/*
 * Takes one point of the ship's power on the first use and ignores later ones until ResetState
 * clears the flag. The sound player and the driver are each optional.
 */
#include "Game/TowerTileContent.h"

#include "Game/ContentPulse.h"
#include "Game/DrakkarPower.h"
#include "Game/GameBehaviour.h"
#include "Game/RotatedBanner.h"
#include "Global/ISoundPlayer.h"
#include "engine/Services.h"

namespace Orvik::Game {

void TowerTileContent::Use() {
    if (isUsed) return;
    if (Global::ISoundPlayer* audio = Services().Find<Global::ISoundPlayer>()) audio->PlaySound(battleSound, 1.0f);
    ContentPulse::Play(GetTransform());
    if (GameBehaviour* driver = Services().Find<GameBehaviour>()) driver->DrakkarPower().Decrement();
    isUsed = true;
    if (RotatedBanner* banner = Banner()) banner->Hide();
}

void TowerTileContent::ResetState() {
    isUsed = false;
    // Has no effect while the banner is not Visible.
    if (RotatedBanner* banner = Banner()) banner->Show();
}

}  // namespace Orvik::Game
