#pragma once
// Easing curves: how a tween's progress through its duration turns into
// progress from its start value to its end value.

#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InOutCubic,
    InCirc,
    OutElastic,
    OutBounce,
    Flash,
    OutQuad,
};

// What a value tween uses when nothing else is named: quick at first, settling
// at the end, which reads well for most moves.
constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress for progress t; t is clamped to [0, 1]. Every curve gives 0 at
// 0 and 1 at 1; out-elastic overshoots 1 on the way.
float Eased(Ease ease, float t);

std::string_view EaseName(Ease ease);

}  // namespace Engine
