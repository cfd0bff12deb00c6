#pragma once
// The level progression: joins the level catalogue with the player's results.
// It answers which levels exist and which are open, opens levels one at a time
// in catalogue order as the player earns stars, keeps the total of collected
// stars and remembers the level chosen on the level map, so that the level
// scene knows what to play.
//
// Entry (i, j) of the player's results belongs to level (i, j) of the
// catalogue; the open levels are a prefix of the catalogue, location by
// location. The application root creates one right after loading the player
// data and keeps it for the whole run.

#include <cstdint>

#include "Global/CombinedLevelData.h"
#include "Global/GeneralData.h"
#include "Global/LevelCoordination.h"
#include "Global/LevelData.h"
#include "Global/LevelsData.h"
#include "Levels/LevelInfo.h"
#include "Levels/LevelStorageConfig.h"

namespace Orvik::Global::Analytics {
class AnalyticManager;
}

namespace Orvik::Global {

class LevelsManager {
public:
    // Over the player's level results, which it changes in place: they are the
    // very object the general data holds, so the next general save writes every
    // level opened here. Loads the catalogue ("Configs/LevelsStorage"; a
    // missing one throws), opens the first level for a new player and opens
    // the level after the last one if it was already earned (a catalogue that
    // grew since the last run). `analytics` receives "level_unlock".
    LevelsManager(LevelsData& levelsData, Analytics::AnalyticManager& analytics);
    // Over the loaded general data. A record without any level results gets
    // empty ones first, so the first level opens: a player is never locked out.
    LevelsManager(GeneralData& general, Analytics::AnalyticManager& analytics);

    LevelsManager(const LevelsManager&) = delete;
    LevelsManager& operator=(const LevelsManager&) = delete;

    const LevelsData& Data() const { return data; }
    const Levels::LevelStorageConfig& Config() const { return config; }

    // The sum of stars over every level the player has opened; recomputed at
    // construction and by every TryOpenNewLevel.
    std::int32_t StarsCollected() const { return starsCollected; }
    void SetStarsCollected(std::int32_t stars) { starsCollected = stars; }

    // The level chosen on the level map and played in the level scene; starts
    // as (0, 0) with neither result nor catalogue entry.
    const CombinedLevelData& SelectedLevel() const { return selectedLevel; }
    void SetSelectedLevel(const CombinedLevelData& level) { selectedLevel = level; }

    // Opens the first level of the first location when the player holds no
    // location at all.
    void OpenFirstLevel();

    // True when the player's results have a location list at all and the
    // catalogue has the level; the player's entries are not looked at.
    bool LevelExist(const LevelCoordination& levelCoords) const;
    // The player's entry; none outside what the player has opened.
    LevelData* GetLevelData(const LevelCoordination& levelCoords);
    const LevelData* GetLevelData(const LevelCoordination& levelCoords) const;
    // The catalogue entry; none outside the catalogue.
    const Levels::LevelInfo* GetLevelInfo(const LevelCoordination& levelCoords) const;
    CombinedLevelData GetLevel(const LevelCoordination& levelCoords);

    std::int32_t CalculateCollectedStars() const;
    // The last level the player has opened; (-1, -1) while none is.
    LevelCoordination GetLastOpenLevelCoords() const;
    // Whether the catalogue has a level after this one. An address outside the
    // catalogue throws std::logic_error("Doesn't exist {level} level in {location} location").
    bool NextLevelExist(const LevelCoordination& levelCoords) const;
    // The address after this one: the next location's first level after the
    // last level of a location. Whether it exists is not checked.
    LevelCoordination GetNextLevelCoords(const LevelCoordination& levelCoords) const;

    // Opens the level after the last opened one when that one has been won and
    // the next one's star condition, if any, is met by the stars collected.
    void TryOpenNewLevel();
    // Appends the level after `lastOpenLevelCoords` to the player's results
    // (a new location entry after a location's last level) and reports it.
    void OpenNewLevel(const LevelCoordination& lastOpenLevelCoords);
    // Reports "level_unlock" when the level just opened needed stars to open.
    void RegisterEvent();

    // Selects the level after the selected one.
    void MoveToNext();
    // The level's one-based number within its location, as players and every
    // analytics event see it; the location does not enter.
    static std::int32_t LocalToGlobal(const LevelCoordination& coords) { return coords.levelNumber + 1; }

    // Opens every level of the catalogue, reporting each like a normal
    // opening; locations the player has not reached yet are added first. The
    // caller saves the general data afterwards.
    void OpenAllLevels();
    // Forgets every result, as for a new player (the first level opens, no
    // stars, nothing selected), in the very results it was built over, so
    // whatever shows progress shows this the next time it looks.
    void ClearProgress();

private:
    // The catalogue's level count of a location; 0 outside the catalogue.
    std::int32_t CatalogueLevelCount(std::int32_t locationNumber) const;

    LevelsData& data;
    Analytics::AnalyticManager& analytics;
    const Levels::LevelStorageConfig config;
    std::int32_t starsCollected = 0;
    CombinedLevelData selectedLevel;
};

}  // namespace Orvik::Global
