#include "engine/Easing.h"

// The classic easing equations come from the tweeny headers; we only call them
// over the unit interval and keep our own names and the flash curve.
#include <tweeny/easing.h>


namespace Engine {

float Eased(Ease ease, float t) {
    // Both ends exact, whatever rounding the formulas do there.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc: return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::Flash:
            // A single flash: the value crosses at an even pace, no run-up and
            // no settling, which is what the quick window slides and pulses want.
            return t;
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InCirc: return "InCirc";
        case Ease::OutElastic: return "OutElastic";
        case Ease::OutBounce: return "OutBounce";
        case Ease::Flash: return "Flash";
        case Ease::OutQuad: return "OutQuad";
    }
    return "?";
}

}  // namespace Engine
