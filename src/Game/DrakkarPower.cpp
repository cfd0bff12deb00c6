/*
 * Counts up, down or back to startValue, raising OnValueChanged every time, with no limit at zero.
 */
#include "Game/DrakkarPower.h"

namespace Orvik::Game {

void DrakkarPower::Increment() {
    ++value;
    OnValueChanged.Raise(value);
}

void DrakkarPower::Decrement() {
    --value;
    OnValueChanged.Raise(value);
}

void DrakkarPower::Reset() {
    value = startValue;
    OnValueChanged.Raise(value);
}

}  // namespace Orvik::Game
