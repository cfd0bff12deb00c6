#pragma once
// A tutorial panel asset (assets/Tutorials/<name>.json), from which the scene
// data builds the panel's template of the same resource path:
//   { "kind": "Indicator", "icon": "tower", "hint": "tutor_tower" }
//   { "kind": "Swipe", "hint": "tutor_tap" }
//   { "kind": "WayChange", "hint": "tutor_way_change" }
// An indicator needs its icon and its hint; the animated kinds may carry a
// hint shown under their picture. "hint" is a key of the locale table.

#include <optional>
#include <string>
#include <string_view>

#include "Game/UI/TutorIcon.h"
#include "Game/UI/TutorPanelKind.h"

namespace Orvik::Levels {
class JsonReader;
}

namespace Orvik::Game::UI {

struct TutorPanelConfig {
    TutorPanelKind kind = TutorPanelKind::Indicator;
    std::optional<TutorIcon> icon;  // set exactly for indicators
    std::string hint;               // empty: no hint (animated kinds only)

    // Errors name the asset and the place, as for the level records: a missing
    // key throws std::out_of_range, an unknown kind or icon name
    // std::invalid_argument.
    static TutorPanelConfig Read(const Levels::JsonReader& json);
    // A missing or unparsable asset throws std::runtime_error naming it.
    static TutorPanelConfig Load(std::string_view resourcePath);
};

}  // namespace Orvik::Game::UI
