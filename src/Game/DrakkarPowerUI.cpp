#include "Game/DrakkarPowerUI.h"

#include "Game/DrakkarPower.h"
#include "Game/GameBehaviour.h"
#include "Game/RotatedBanner.h"
#include "engine/Services.h"

namespace Orvik::Game {

void DrakkarPowerUI::OnCreate() {
    if (banner) banner->SetIcon(powerIcon);
}

void DrakkarPowerUI::OnEnable() {
    GameBehaviour* driver = Services().Find<GameBehaviour>();
    // Outside a level (a ship spawned on its own) or before the driver made
    // the power there is nothing to show yet.
    if (!driver || !driver->HasDrakkarPower()) return;
    Game::DrakkarPower& power = driver->DrakkarPower();
    powerChanged = power.OnValueChanged.SubscribeScoped([this](int value) { PowerChanged(value); });
    PowerChanged(power.Value());
}

void DrakkarPowerUI::OnDisable() { powerChanged.Reset(); }

void DrakkarPowerUI::PowerChanged(int value) {
    if (banner) banner->SetValue(value);
}

}  // namespace Orvik::Game
