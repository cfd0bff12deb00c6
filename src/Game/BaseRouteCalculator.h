#pragma once
// How far a tile has been turned away from its starting rotation, counted in
// single rotations. The base measure ignores the look of the channels: it is
// the shortest number of steps, either way round, between the two rotations.
// Kinds whose channels repeat after a part of a full turn narrow it down.

namespace Orvik::Game {

class BaseRouteCalculator {
public:
    virtual ~BaseRouteCalculator() = default;

    // Both rotations in 0..5; the result is 0..3 for the base measure.
    virtual int Calculate(int startRotation, int currentRotation) const;
};

}  // namespace Orvik::Game
