/*
 * Walks two parallel structures with the same (location, level) addresses: the loaded catalogue,
 * which is never changed here, and the player's results, which grow by appending. Openings driven
 * by play go through TryOpenNewLevel, which recounts the stars, finds the last opened entry, asks
 * the catalogue what follows it and hands over to OpenNewLevel. Each append is followed by
 * RegisterEvent, which works out what was opened from the end of the results, so the entry must be
 * in place before the call.
 */
#include "Global/LevelsManager.h"

#include <stdexcept>
#include <string>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"

namespace Orvik::Global {

namespace {

// The general data's level results, created empty when the record has none
// (a stored "Levels": null), so the progression can open the first level.
LevelsData& EnsureLevels(GeneralData& general) {
    if (!general.Levels()) general.SetLevels(LevelsData());
    return *general.Levels();
}

}  // namespace

LevelsManager::LevelsManager(LevelsData& levelsData, Analytics::AnalyticManager& analytics)
    : data(levelsData), analytics(analytics), config(Levels::LevelStorageConfig::LoadConfig()) {
    // Must come before TryOpenNewLevel, which gives up when no level is open.
    OpenFirstLevel();
    // Normally a no-op: a won level's successor was opened when it was won.
    // But when an update appended levels after the last one the player had
    // finished, nothing else would ever open them.
    TryOpenNewLevel();
    // TryOpenNewLevel counted before it might have appended an entry, so the total is taken again
    // over the final results.
    starsCollected = CalculateCollectedStars();
}

LevelsManager::LevelsManager(GeneralData& general, Analytics::AnalyticManager& analytics)
    : LevelsManager(EnsureLevels(general), analytics) {}

void LevelsManager::OpenFirstLevel() {
    // Also when the location list exists but is empty: with nothing open the
    // player could never start.
    if (data.Locations().Count() > 0) return;
    data.AddLocation();
    RegisterEvent();
}

bool LevelsManager::LevelExist(const LevelCoordination& levelCoords) const {
    return data.Locations().Exists() && GetLevelInfo(levelCoords) != nullptr;
}

// The const overload does the lookup. Casting const away is legitimate because the entry belongs
// to results held through a non-const reference.
LevelData* LevelsManager::GetLevelData(const LevelCoordination& levelCoords) {
    return const_cast<LevelData*>(static_cast<const LevelsManager&>(*this).GetLevelData(levelCoords));
}

const LevelData* LevelsManager::GetLevelData(const LevelCoordination& levelCoords) const {
    const auto locations = data.Locations();
    // The (-1, -1) that GetLastOpenLevelCoords gives for an empty progression ends here as null.
    if (levelCoords.locationNumber < 0 || static_cast<std::size_t>(levelCoords.locationNumber) >= locations.Count())
        return nullptr;
    const auto levels = locations[static_cast<std::size_t>(levelCoords.locationNumber)].Levels();
    if (levelCoords.levelNumber < 0 || static_cast<std::size_t>(levelCoords.levelNumber) >= levels.Count())
        return nullptr;
    // The pointer leads into the results' own list, not into the local view, so it stays usable
    // after the return.
    return &levels[static_cast<std::size_t>(levelCoords.levelNumber)];
}

const Levels::LevelInfo* LevelsManager::GetLevelInfo(const LevelCoordination& levelCoords) const {
    // An unknown location counts as having 0 levels, so this one test also rejects a bad location
    // number before it is used as an index.
    if (levelCoords.levelNumber < 0 || levelCoords.levelNumber >= CatalogueLevelCount(levelCoords.locationNumber))
        return nullptr;
    return &config.Locations()[static_cast<std::size_t>(levelCoords.locationNumber)]
                .Levels()[static_cast<std::size_t>(levelCoords.levelNumber)];
}

CombinedLevelData LevelsManager::GetLevel(const LevelCoordination& levelCoords) {
    return {levelCoords, GetLevelData(levelCoords), GetLevelInfo(levelCoords)};
}

std::int32_t LevelsManager::CalculateCollectedStars() const {
    std::int32_t stars = 0;
    for (const LevelLocationData& location : data.Locations())
        for (const LevelData& level : location.Levels()) stars += level.Stars();
    return stars;
}

LevelCoordination LevelsManager::GetLastOpenLevelCoords() const {
    const auto locations = data.Locations();
    if (locations.Count() == 0) return {-1, -1};
    const auto last = static_cast<std::int32_t>(locations.Count()) - 1;
    // With 5 levels open in location 0 and 3 in location 1 this gives (1, 2). A last location
    // without entries gives level -1, for which GetLevelData returns null.
    return {last, static_cast<std::int32_t>(locations[static_cast<std::size_t>(last)].Levels().Count()) - 1};
}

bool LevelsManager::NextLevelExist(const LevelCoordination& levelCoords) const {
    const auto locationCount = static_cast<std::int32_t>(config.Locations().size());
    const std::int32_t levelCount = CatalogueLevelCount(levelCoords.locationNumber);
    if (levelCoords.locationNumber < 0 || levelCoords.locationNumber >= locationCount ||
        levelCoords.levelNumber < 0 || levelCoords.levelNumber >= levelCount)
        throw std::logic_error("Doesn't exist " + std::to_string(levelCoords.levelNumber) + " level in " +
                               std::to_string(levelCoords.locationNumber) + " location");
    if (levelCoords.levelNumber < levelCount - 1) return true;
    // With two locations of 10 levels, (0, 9) has a successor because 0 < 1, while (1, 9) has
    // none.
    return levelCoords.locationNumber < locationCount - 1;
}

LevelCoordination LevelsManager::GetNextLevelCoords(const LevelCoordination& levelCoords) const {
    // With 10 levels in location 0, (0, 4) leads to (0, 5) and (0, 9) to (1, 0). The address (-1,
    // -1) leads to (0, 0), because an unknown location's count of 0 less one is also -1.
    if (levelCoords.levelNumber == CatalogueLevelCount(levelCoords.locationNumber) - 1)
        return {levelCoords.locationNumber + 1, 0};
    return {levelCoords.locationNumber, levelCoords.levelNumber + 1};
}

void LevelsManager::TryOpenNewLevel() {
    starsCollected = CalculateCollectedStars();
    const LevelCoordination last = GetLastOpenLevelCoords();
    const LevelData* lastData = GetLevelData(last);
    // Zero stars means the last level is open but not yet won.
    if (!lastData || lastData->Stars() <= 0) return;
    // Results written against a longer catalogue than this one: nothing follows.
    if (!GetLevelInfo(last)) return;
    // NextLevelExist throws for an address outside the catalogue, so the catalogue check above has
    // to come first.
    if (!NextLevelExist(last)) return;
    const Levels::LevelInfo* next = GetLevelInfo(GetNextLevelCoords(last));
    // A level without a star condition opens whatever its StarsToOpen says.
    if (!next->NeedStarsToOpen() || starsCollected >= next->StarsToOpen()) OpenNewLevel(last);
}

// Checks no stars; that decision is the caller's.
void LevelsManager::OpenNewLevel(const LevelCoordination& lastOpenLevelCoords) {
    if (lastOpenLevelCoords.levelNumber == CatalogueLevelCount(lastOpenLevelCoords.locationNumber) - 1)
        data.AddLocation();
    else
        data.Locations()[static_cast<std::size_t>(lastOpenLevelCoords.locationNumber)].AddLevel();
    RegisterEvent();
}

void LevelsManager::RegisterEvent() {
    const LevelCoordination opened = GetLastOpenLevelCoords();
    const Levels::LevelInfo* info = GetLevelInfo(opened);
    if (info && info->NeedStarsToOpen()) analytics.LogEvent(Analytics::AnalyticEvents::LevelUnlock(LocalToGlobal(opened)));
}

// The selection moves even when the next level is not open or not in the catalogue; the lookups
// then yield null for the missing part.
void LevelsManager::MoveToNext() { selectedLevel = GetLevel(GetNextLevelCoords(selectedLevel.locate)); }

void LevelsManager::OpenAllLevels() {
    const auto locationCount = static_cast<std::int32_t>(config.Locations().size());
    for (std::int32_t i = 0; i < locationCount; ++i) {
        // A location the player has not reached: its entry comes first, with
        // its first level open, exactly as winning the location before would add it.
        if (data.Locations().Count() <= static_cast<std::size_t>(i)) {
            // One append is enough: locations are visited in order, so those before this one
            // already have entries.
            data.AddLocation();
            RegisterEvent();
        }
        auto n = static_cast<std::int32_t>(data.Locations()[static_cast<std::size_t>(i)].Levels().Count());
        const std::int32_t m = CatalogueLevelCount(i);
        // With 3 of 5 levels open, the calls pass levels 2 and 3 and append entries 3 and 4. The
        // level passed is never the location's last, so no location is added here.
        for (; n < m; ++n) OpenNewLevel({i, n - 1});
    }
}

std::int32_t LevelsManager::CatalogueLevelCount(std::int32_t locationNumber) const {
    const auto& locations = config.Locations();
    if (locationNumber < 0 || static_cast<std::size_t>(locationNumber) >= locations.size()) return 0;
    return static_cast<std::int32_t>(locations[static_cast<std::size_t>(locationNumber)].Levels().size());
}

void LevelsManager::ClearProgress() {
    data = LevelsData();
    // A selection made by GetLevel was built from a pointer into the entries just replaced.
    selectedLevel = CombinedLevelData();
    // Does nothing while a location is held, so it has to follow the reset.
    OpenFirstLevel();
    starsCollected = CalculateCollectedStars();
}

}  // namespace Orvik::Global
