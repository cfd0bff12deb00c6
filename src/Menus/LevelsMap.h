#pragma once
// The level map: the level buttons by location. Each time it is shown it
// binds every button to its level and selects one (the level the progression
// has selected, if it is open, else the last open level), writes the choice
// back to the progression and scrolls to it. Tapping another open level
// selects it; the main menu's play button then plays the selected level.

#include <vector>

#include "Menus/MapLocation.h"
#include "engine/Clip.h"
#include "engine/Component.h"
#include "engine/Event.h"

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

    MapLevel* SelectedLevel() const { return selectedLevel; }

    void UpdateLevels();
    // Selects a tapped open level; taps on a locked level or on the selected
    // one change nothing.
    void LevelTaped(MapLevel& mapLevel);

protected:
    // Takes the root's level progression.
    void OnCreate() override;
    void OnEnable() override;

private:
    // The button at `coords`, or nullptr where the map has none.
    MapLevel* ButtonAt(std::int32_t locationNumber, std::int32_t levelNumber) const;

    Global::LevelsManager* levelsManager = nullptr;
    MapLevel* selectedLevel = nullptr;
    // One per button: binding the buttons again replaces them.
    std::vector<Engine::Subscription> tapSubscriptions;
};

}  // namespace Orvik::Menus
