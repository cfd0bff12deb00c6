#pragma once
// The ship's power over the sailing ship: a world banner with the power icon
// and the current value, redrawn on every change of the level's power.
//
// It reads the power through the level driver when it is switched on, so it
// belongs on an object that goes live after the driver made the power (the
// sailing ship, which the voyage spawns from the driver's set-up). Whether
// the banner shows at all is the banner's own business: on a board without
// towers and shipyards it stays hidden.

#include <string>

#include "engine/Entity.h"
#include "engine/Event.h"

namespace Orvik::Game {

class RotatedBanner;

class DrakkarPowerUI : public Engine::Component {
public:
    // Template data.
    std::string powerIcon;
    RotatedBanner* banner = nullptr;

    void PowerChanged(int value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription powerChanged;
};

}  // namespace Orvik::Game
