#pragma once
// A set of tile sides (the sides a tile's channel touches) and the arithmetic the
// board needs on sides: turning them with a tile, the opposite side, and walking
// around the open sides of a tile.
//
// Frames: a tile turned by r steps shows its own side s on the board side
// Rotate(s, r); the board side b is its own side Rotate(b, 6 - r).

#include <array>
#include <cstdint>
#include <vector>

#include "Game/Core/Transition.h"

namespace Orvik::Game::Core {

class Transitions {
public:
    static constexpr int TRANSITION_COUNT = 6;

    constexpr explicit Transitions(Core::Transition transition) : transition(transition) {}

    constexpr Core::Transition Transition() const { return transition; }
    constexpr void SetTransition(Core::Transition value) { transition = value; }

    // How many of the six side bits are set; `Center` is not counted.
    int Count() const;
    // True when every bit of the argument is set; Has of 0 is true.
    constexpr bool Has(Core::Transition t) const { return (transition & t) == t; }

    // A new set with every side turned clockwise by n steps; this set is unchanged.
    constexpr Transitions Rotate(int n) const { return Transitions(Rotate(transition, n)); }
    // Turns the side bits right by n places (clockwise by n × 60°) for n in 0..6.
    static constexpr Core::Transition Rotate(Core::Transition trans, int n) {
        // 6 - n wraps like 32-bit arithmetic (no overflow for any n), then the
        // truncating remainder, as the shift formula wants.
        const auto diff = static_cast<std::int32_t>(6u - static_cast<std::uint32_t>(n));
        const std::int32_t s = diff % 6;
        const auto bits = static_cast<std::uint32_t>(ToInt(trans));
        const std::uint32_t result = ((bits << (static_cast<unsigned>(s) & 31u)) & 0x3Fu) |
                                     (bits >> (static_cast<unsigned>(n) & 31u));
        return static_cast<Core::Transition>(static_cast<std::int32_t>(result));
    }
    // The opposite side: the low three side bits and the high three swap places.
    static constexpr Core::Transition ReverseTransition(Core::Transition t) {
        const auto bits = static_cast<std::uint32_t>(ToInt(t));
        const std::uint32_t result = ((bits << 3) & 0x38u) | (bits >> 3);
        return static_cast<Core::Transition>(static_cast<std::int32_t>(result));
    }

    // The member side neighbourDist places from `current` around the open sides:
    // positive distances walk counterclockwise, negative ones clockwise. Throws
    // std::invalid_argument("Can't find current transition") when `current` is
    // not one of the member sides.
    Core::Transition GetNeighbourTransition(Core::Transition current, int neighbourDist) const;

    // The member sides in increasing bit order.
    std::vector<Core::Transition> GetTransitions() const;
    // The six sides, Right to RightDown.
    static constexpr const std::array<Core::Transition, TRANSITION_COUNT>& AllTransitions() { return ALL; }

    constexpr bool operator==(const Transitions&) const = default;

private:
    static constexpr std::array<Core::Transition, TRANSITION_COUNT> ALL{
        Core::Transition::Right, Core::Transition::RightUp,  Core::Transition::LeftUp,
        Core::Transition::Left,  Core::Transition::LeftDown, Core::Transition::RightDown};

    Core::Transition transition;
};

}  // namespace Orvik::Game::Core
