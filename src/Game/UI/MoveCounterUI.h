#pragma once
// The countdown before the ship sets off: the seconds left, in big figures,
// each new number with a short pulse. Hidden while there is no countdown
// (before the first turn, once the ship sails, after a restart).
//
// The pulse runs on game time, like the countdown itself.

#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Text;
}

namespace Orvik::Game {

class DrakkarMoveable;

class MoveCounterUI : public Engine::Component {
public:
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_TIME = 0.1f;
    static constexpr int PULSE_LOOPS = 2;

    // Scene data.
    Engine::Text* countText = nullptr;
    DrakkarMoveable* drakkarMove = nullptr;

    // Seconds left before the ship starts; 0 or less hides the number.
    void DrakkarMoveCount(int time);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription moveCount;
    Engine::Tween pulse;
    Engine::Vec3 restScale = Engine::Vec3::One();
};

}  // namespace Orvik::Game
