/*
 * Scores a won level, improves the player's stored entry, reports the win and saves if anything
 * improved. Execute fixes the order of the steps, because later ones read what earlier ones left
 * in starsErned, bestTurns and the stored entry. The levels manager and the analytics are held by
 * reference and must outlive the transaction.
 */
#include "Transactions/LevelCompleteTransaction.h"

#include <stdexcept>
#include <utility>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/Analytics/ProgressionParams.h"
#include "Global/LevelsManager.h"

namespace Orvik::Transactions {

LevelCompleteTransaction::LevelCompleteTransaction(Global::LevelsManager& levelsManager,
                                                   Global::Analytics::AnalyticManager& analytics,
                                                   SaveGeneral saveGeneral, const Global::CombinedLevelData& data,
                                                   std::int32_t turnsCount)
    : levelsManager(levelsManager),
      analytics(analytics),
      saveGeneral(std::move(saveGeneral)),
      combinedLevelData(data),
      turnsCount(turnsCount) {
    // The steps dereference both entries without checking again, so they rely on these two throws.
    if (!data.levelData) throw std::invalid_argument("Level complete without the player's level entry");
    if (!data.levelInfo) throw std::invalid_argument("Level complete without a catalogue entry");
}

void LevelCompleteTransaction::Execute() {
    // Must come first: NeedUpdateStars and the report both read starsErned.
    starsErned = CalculateStars();
    const bool starsChanged = NeedUpdateStars();
    // Runs whatever the stars gave: a faster win with the same stars still counts.
    const bool bestChanged = NeedUpdateBest();
    bestTurns = combinedLevelData.levelData->Best();
    // After the stars: a level opened by them is playable now.
    nextLevel = CanPlayNextLevel();
    RegisterEvent();
    if (starsChanged || bestChanged) saveGeneral();
}

// The limits are inclusive and tried from the tightest: with limits 1 and 2, one turn earns 3
// stars, two turns 2, and three or more 1.
std::int32_t LevelCompleteTransaction::CalculateStars() const {
    const auto& general = combinedLevelData.levelInfo->Level().data.general;
    if (turnsCount <= general.highTurnCount) return 3;
    if (turnsCount <= general.normalTurnCount) return 2;
    return 1;
}

// Equal stars count as no improvement and skip the unlock check. Otherwise the new stars are
// stored before TryOpenNewLevel runs.
bool LevelCompleteTransaction::NeedUpdateStars() {
    Global::LevelData& entry = *combinedLevelData.levelData;
    if (entry.Stars() >= starsErned) return false;
    entry.SetStars(starsErned);
    levelsManager.TryOpenNewLevel();
    return true;
}

// With a stored best of 4, a win in 4 or 5 turns changes nothing and one in 3 replaces it.
bool LevelCompleteTransaction::NeedUpdateBest() {
    Global::LevelData& entry = *combinedLevelData.levelData;
    // A best of 0 means no win yet, so the first win always sets it.
    if (entry.Best() >= 1 && turnsCount >= entry.Best()) return false;
    entry.SetBest(turnsCount);
    return true;
}

// The next coordinates are asked for only once a next level is known to exist; a null entry there
// means the player has not opened it.
bool LevelCompleteTransaction::CanPlayNextLevel() const {
    if (!levelsManager.NextLevelExist(combinedLevelData.locate)) return false;
    return levelsManager.GetLevelData(levelsManager.GetNextLevelCoords(combinedLevelData.locate)) != nullptr;
}

// Reports the best count as it stands after this win, so bestTurns and starsErned must already be
// set.
void LevelCompleteTransaction::RegisterEvent() {
    analytics.LogEvent(Global::Analytics::AnalyticEvents::LevelWin(
        Global::LevelsManager::LocalToGlobal(combinedLevelData.locate), starsErned, turnsCount, bestTurns));
    Global::Analytics::ProgressionParams progress;
    progress.playerExit = false;
    progress.isComplete = true;
    progress.route = turnsCount;
    progress.stars = starsErned;
    analytics.LevelProgress().StopLevel(progress);
}

}  // namespace Orvik::Transactions
