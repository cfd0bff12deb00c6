/*
 * Maps a defeat reason to a fixed word; the views point at string literals, so they never dangle.
 */
#include "Game/UI/GameEndData.h"

namespace Orvik::Game::UI {

std::string_view DefeatReasonName(DefeatReason reason) {
    switch (reason) {
    case DefeatReason::Stranded: return "stranded";
    case DefeatReason::Power: return "power";
    case DefeatReason::Castle: return "castle";
    case DefeatReason::None: break;
    }
    return "";
}

}  // namespace Orvik::Game::UI
