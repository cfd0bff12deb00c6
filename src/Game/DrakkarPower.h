#pragma once
// The ship's power: one integer that towers take from and shipyards give to on
// the voyage. The level driver makes one per level scene from the level's
// starting power and keeps it; a level restart puts it back. The value has no
// bounds: whether 0 ends the level is the driver's decision.

#include "engine/Event.h"

namespace Orvik::Game {

class DrakkarPower {
public:
    // Raised with the new value after Increment, Decrement and Reset. Writing
    // Value or StartValue raises nothing.
    Engine::OwnedEvent<DrakkarPower, int> OnValueChanged;

    explicit DrakkarPower(int startPower) : value(startPower), startValue(startPower) {}
    DrakkarPower(const DrakkarPower&) = delete;
    DrakkarPower& operator=(const DrakkarPower&) = delete;

    int Value() const { return value; }
    void SetValue(int v) { value = v; }
    int StartValue() const { return startValue; }
    void SetStartValue(int v) { startValue = v; }

    void Increment();
    void Decrement();
    // Back to the start value; raises also when nothing changed, so that
    // everyone showing the power redraws after a restart.
    void Reset();

private:
    int value;
    int startValue;
};

}  // namespace Orvik::Game
