#pragma once
// The six sides of a pointy-top tile as bit flags, plus its middle.
//
// Seen from above (x to the right, z up the board) the side values, taken in
// increasing order, run counterclockwise from +x. `Center` is the middle point of
// a tile; it is never counted, listed or rotated as a side.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvik::Game::Core {

enum class Transition : std::int32_t {
    Right = 1,       // 0°
    RightUp = 2,     // 60°
    LeftUp = 4,      // 120°
    Left = 8,        // 180°
    LeftDown = 16,   // 240°
    RightDown = 32,  // 300°
    Center = 64,
};

constexpr Transition operator|(Transition a, Transition b) {
    return static_cast<Transition>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Transition operator&(Transition a, Transition b) {
    return static_cast<Transition>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr std::int32_t ToInt(Transition t) { return static_cast<std::int32_t>(t); }

// The name of a single side or of `Center` ("Left"); nothing for 0 or a combination.
std::optional<std::string_view> TransitionName(Transition t);
// The value of a single side or `Center` by its exact, case-sensitive name.
std::optional<Transition> ParseTransition(std::string_view name);

}  // namespace Orvik::Game::Core
