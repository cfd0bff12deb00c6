#pragma once
// The level map: the level buttons by location. Each time it is shown it
// binds every button to its level and selects one (the level the progression
// has selected, if it is open, else the last open level), writes the choice
// back to the progression and scrolls to it. Tapping another open level
// selects it; the main menu's play button then plays the selected level.
// Tapping a locked level shakes it, knocks, and says for a while what opens
// it (the stars it needs against the stars collected, or the level before it
// to win). The map shows the stars collected of all there are.

#include <string>
#include <vector>

#include "Menus/MapLocation.h"
#include "Localization/LocaleString.h"
#include "engine/Clip.h"
#include "engine/Component.h"
#include "engine/Entity.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Engine {
class Text;
}
namespace Orvik::Global {
class LevelsManager;
}

namespace Orvik::Menus {

class MapLevel;
class MapScrolling;

class LevelsMap : public Engine::Component {
public:
    // Scene data.
    MapScrolling* mapScroll = nullptr;
    std::vector<MapLocation> locations;
    // Played when another level is selected.
    Engine::ClipRef tapSound;
    // Optional: played when a locked level is tapped; the line that then
    // says what opens it ({0} the stars needed, {1} those collected), shown
    // for LOCKED_MESSAGE_TIME; the stars collected of all the map's levels.
    Engine::ClipRef lockedSound;
    Engine::Text* lockedMessage = nullptr;
    Localization::LocaleString starsNeededText;
    Localization::LocaleString winBeforeText;
    Engine::Text* starsTotalText = nullptr;

    static constexpr float LOCKED_MESSAGE_TIME = 2.0f;

    MapLevel* SelectedLevel() const { return selectedLevel; }

    void UpdateLevels();
    // Selects a tapped open level; taps on a locked level or on the selected
    // one change nothing.
    void LevelTaped(MapLevel& mapLevel);
    // "{0}/{1}": the stars collected of the three of every level on the map.
    std::string StarsTotal() const;

protected:
    // Takes the root's level progression.
    void OnCreate() override;
    void OnEnable() override;

private:
    // The button at `coords`, or nullptr where the map has none.
    MapLevel* ButtonAt(std::int32_t locationNumber, std::int32_t levelNumber) const;

    Global::LevelsManager* levelsManager = nullptr;
    MapLevel* selectedLevel = nullptr;
    // Shows the locked level's line, until the time is up.
    void SayLocked(const MapLevel& mapLevel);
    static Engine::Routine HideLater(LevelsMap& map);
    Engine::RoutineHandle messageRoutine;
    // One per button: binding the buttons again replaces them.
    std::vector<Engine::Subscription> tapSubscriptions;
};

}  // namespace Orvik::Menus
