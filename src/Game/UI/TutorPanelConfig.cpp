/*
 * Load hands the parsed asset to Read, which takes the kind first because it decides which of the
 * other keys are required.
 */
#include "Game/UI/TutorPanelConfig.h"

#include "Levels/JsonReader.h"

namespace Orvik::Game::UI {

TutorPanelConfig TutorPanelConfig::Read(const Levels::JsonReader& json) {
    TutorPanelConfig config;
    config.kind = json.Key("kind").Enum<TutorPanelKind>(ParseTutorPanelKind, "tutorial panel kind");
    // An indicator fails on a missing icon or hint; the other kinds ignore an icon key, and
    // without a hint keep the empty string.
    if (config.kind == TutorPanelKind::Indicator) {
        config.icon = json.Key("icon").Enum<TutorIcon>(ParseTutorIcon, "tutorial icon");
        config.hint = json.Key("hint").String();
    } else if (auto hint = json.OptionalKey("hint")) {
        config.hint = hint->String();
    }
    return config;
}

TutorPanelConfig TutorPanelConfig::Load(std::string_view resourcePath) {
    return Levels::LoadAsset<TutorPanelConfig>(resourcePath,
                                               [](const Levels::JsonReader& json) { return Read(json); });
}

}  // namespace Orvik::Game::UI
