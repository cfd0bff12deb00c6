#include "Game/DrakkarPower.h"

#include <limits>

namespace Orvik::Game {

// A level file's power is not bounded where the game trusts it; the value
// stops at the ends of int instead of overflowing.
void DrakkarPower::Increment() {
    if (value < std::numeric_limits<int>::max()) ++value;
    OnValueChanged.Raise(value);
}

void DrakkarPower::Decrement() {
    if (value > std::numeric_limits<int>::min()) --value;
    OnValueChanged.Raise(value);
}

void DrakkarPower::Reset() {
    value = startValue;
    OnValueChanged.Raise(value);
}

}  // namespace Orvik::Game
