/*
 * Ties the map's buttons to the level progression: each showing binds them again, selects one and
 * writes that choice back. A button's position in the location and level lists is its coordinate,
 * used to fetch its data and to find it again. Refreshes and taps share selectedLevel, and both
 * clear the old button's mark when the selection moves. OnCreate must have taken the progression
 * before the levels are updated.
 */
#include "Menus/LevelsMap.h"

#include "Global/AudioManager.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Menus/MapLevel.h"
#include "Menus/MapScrolling.h"
#include "Levels/LevelInfo.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"

namespace Orvik::Menus {

void LevelsMap::OnCreate() { levelsManager = &Global::Main::Of(Services()).LevelsManager(); }

void LevelsMap::OnEnable() {
    // Puts away a message still up from an earlier showing.
    if (lockedMessage) lockedMessage->GetEntity().SetActive(false);
    UpdateLevels();
}

std::string LevelsMap::StarsTotal() const {
    std::size_t levels = 0;
    for (const MapLocation& location : locations) levels += location.levels.size();
    // Three stars a level: 12 collected on a map of 20 levels gives "12/60". Without a progression
    // the first number is 0.
    return std::to_string(levelsManager ? levelsManager->StarsCollected() : 0) + "/" + std::to_string(levels * 3);
}

void LevelsMap::UpdateLevels() {
    MapLevel* const previous = selectedLevel;
    selectedLevel = nullptr;
    // Dropped before binding again; otherwise each showing would add a handler and one tap would
    // be handled several times.
    tapSubscriptions.clear();
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const std::vector<MapLevel*>& levels = locations[i].levels;
        for (std::size_t j = 0; j < levels.size(); ++j) {
            MapLevel& button = *levels[j];
            const Global::LevelCoordination coords(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
            const Global::CombinedLevelData data{coords, levelsManager->GetLevelData(coords),
                                                 levelsManager->GetLevelInfo(coords)};
            tapSubscriptions.push_back(button.OnTaped.SubscribeScoped([this](MapLevel& tapped) { LevelTaped(tapped); }));
            button.SetUp(coords, data);
            // Each level with player data overwrites the one before, so the last in map order
            // remains as the default.
            if (data.levelData) selectedLevel = &button;
        }
    }

    const Global::CombinedLevelData& remembered = levelsManager->SelectedLevel();
    // A remembered level with both its data and its info beats that default, provided the map has
    // a button for it. With levels 0 to 4 open and level 2 remembered, level 2 is selected.
    if (remembered.levelData && remembered.levelInfo) {
        if (MapLevel* button = ButtonAt(remembered.locate.locationNumber, remembered.locate.levelNumber))
            selectedLevel = button;
    }
    // Only one button shows the selection, also when it moved since the map was last shown.
    if (previous && previous != selectedLevel && previous->IsSelected()) previous->SetIsSelected(false);
    // No open level at all (the player data holds none): nothing to select or play.
    if (starsTotalText) starsTotalText->text = StarsTotal();
    if (!selectedLevel) return;

    selectedLevel->SetIsSelected(true);
    // Written back so that the progression also learns of a default it did not choose itself.
    levelsManager->SetSelectedLevel(selectedLevel->LevelData());
    if (auto* rect = selectedLevel->Get<Engine::UiRect>()) mapScroll->SetFocusOn(*rect);
}

void LevelsMap::LevelTaped(MapLevel& mapLevel) {
    if (!mapLevel.IsOpen()) {
        mapLevel.Refuse();
        Global::Main::Of(Services()).Audio().PlaySound(lockedSound, 1.0f);
        SayLocked(mapLevel);
        return;
    }
    // A repeated tap on the selected level plays no sound and writes nothing.
    if (&mapLevel == selectedLevel) return;
    Global::Main::Of(Services()).Audio().PlaySound(tapSound, 1.0f);
    if (selectedLevel) selectedLevel->SetIsSelected(false);
    selectedLevel = &mapLevel;
    selectedLevel->SetIsSelected(true);
    levelsManager->SetSelectedLevel(mapLevel.LevelData());
}

void LevelsMap::SayLocked(const MapLevel& mapLevel) {
    if (!lockedMessage) return;
    const Levels::LevelInfo* info = mapLevel.LevelData().levelInfo;
    // Without level info the line falls back to winning the level before.
    const bool byStars = info && info->NeedStarsToOpen();
    std::string line = byStars ? starsNeededText.Text() : winBeforeText.Text();
    // Replaces the first occurrence of a mark, and leaves the line as it is when the translation
    // lacks that mark. With 15 for "{0}", "Need {0} stars" becomes "Need 15 stars".
    const auto put = [&line](std::string_view mark, std::int32_t value) {
        const std::size_t at = line.find(mark);
        if (at != std::string::npos) line.replace(at, mark.size(), std::to_string(value));
    };
    if (byStars) {
        put("{0}", info->StarsToOpen());
        put("{1}", levelsManager->StarsCollected());
    }
    lockedMessage->text = line;
    lockedMessage->font = byStars ? starsNeededText.Font() : winBeforeText.Font();
    lockedMessage->GetEntity().SetActive(true);
    // The earlier timer would hide the new message too soon: after a second tap at 1.5 seconds,
    // only 0.5 of its 2 seconds would remain.
    if (IsRoutineRunning(messageRoutine)) StopRoutine(messageRoutine);
    messageRoutine = StartRoutine(HideLater(*this));
}

// Uses lockedMessage without a test, so it may be started only when there is one; SayLocked
// returns early otherwise.
Engine::Routine LevelsMap::HideLater(LevelsMap& map) {
    co_await Engine::WaitSeconds(LOCKED_MESSAGE_TIME);
    map.lockedMessage->GetEntity().SetActive(false);
}

MapLevel* LevelsMap::ButtonAt(std::int32_t locationNumber, std::int32_t levelNumber) const {
    // Coordinates from the progression may lie outside this map. With two locations, location 2
    // gives nullptr and UpdateLevels keeps its default.
    if (locationNumber < 0 || levelNumber < 0 || static_cast<std::size_t>(locationNumber) >= locations.size())
        return nullptr;
    const std::vector<MapLevel*>& levels = locations[static_cast<std::size_t>(locationNumber)].levels;
    if (static_cast<std::size_t>(levelNumber) >= levels.size()) return nullptr;
    return levels[static_cast<std::size_t>(levelNumber)];
}

}  // namespace Orvik::Menus
