/*
 * Gives the ship its point of power on the first use and ignores later ones until ResetState
 * clears the flag; the goods and the banner are switched along with it.
 */
#include "Game/ShipyardTileContent.h"

#include "Game/ContentPulse.h"
#include "Game/DrakkarPower.h"
#include "Game/GameBehaviour.h"
#include "Game/RotatedBanner.h"
#include "Global/ISoundPlayer.h"
#include "engine/Services.h"

namespace Orvik::Game {

void ShipyardTileContent::Use() {
    if (isUsed) return;
    if (Global::ISoundPlayer* audio = Services().Find<Global::ISoundPlayer>()) audio->PlaySound(battleSound, 1.0f);
    ContentPulse::Play(GetTransform());
    // Without a driver no power is added, but the shipyard still counts as used.
    if (GameBehaviour* driver = Services().Find<GameBehaviour>()) driver->DrakkarPower().Increment();
    isUsed = true;
    SetActiveProvision(false);
    if (RotatedBanner* banner = Banner()) banner->Hide();
}

void ShipyardTileContent::ResetState() {
    isUsed = false;
    SetActiveProvision(true);
    // Has no effect while the banner is not Visible.
    if (RotatedBanner* banner = Banner()) banner->Show();
}

void ShipyardTileContent::SetActiveProvision(bool isActive) {
    for (Engine::Entity* provision : provisions)
        if (provision) provision->SetActive(isActive);
}

}  // namespace Orvik::Game
