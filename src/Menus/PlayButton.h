#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace Orvik::Menus {

// On the play button: draws the eye to it with three quick pulses every few
// seconds (wait 3 s, three pulses to 1.1 in 1.2 s, wait 3 s, again), on game
// time, for as long as the button exists. While motion is reduced it keeps
// still.
class PlayButton : public Engine::Component {
public:
    static constexpr float PAUSE = 3.0f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_HALF = 0.2f;
    static constexpr int PULSE_LOOPS = 6;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Tween pulse;
};

}  // namespace Orvik::Menus
