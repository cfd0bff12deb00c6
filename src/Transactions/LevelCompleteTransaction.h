#pragma once
// What a won level changes: the turns spent become stars, the player's stored
// stars and best turn count improve (never worsen), the level progression may
// open the next level, the win is reported, and the general data is saved
// when anything improved. The level driver creates one per victory, executes
// it and shows its results on the level-end screen; a defeat creates none.

#include <cstdint>
#include <functional>

#include "Global/CombinedLevelData.h"
#include "Transactions/BaseTransaction.h"

namespace Orvik::Global {
class LevelsManager;
}
namespace Orvik::Global::Analytics {
class AnalyticManager;
}

namespace Orvik::Transactions {

class LevelCompleteTransaction final : public BaseTransaction {
public:
    // Writes the general data to its file (the application root's SaveGeneral).
    using SaveGeneral = std::function<void()>;

    // `data` is the level won; it must carry both the player's entry and the
    // catalogue entry (std::invalid_argument otherwise: a win on a level that is
    // not open or not in the catalogue has nowhere to be recorded).
    LevelCompleteTransaction(Global::LevelsManager& levelsManager, Global::Analytics::AnalyticManager& analytics,
                             SaveGeneral saveGeneral, const Global::CombinedLevelData& data, std::int32_t turnsCount);

    // Runs the whole transaction; call once.
    void Execute() override;

    // Turns the player spent.
    std::int32_t TurnsCount() const { return turnsCount; }
    // Stars earned by this win, 1 to 3.
    std::int32_t StarsErned() const { return starsErned; }
    // The level's fewest turns after this win.
    std::int32_t BestTurns() const { return bestTurns; }
    // Whether the level after this one is open and can be played.
    bool NextLevel() const { return nextLevel; }

    // The steps of Execute, in its order.
    std::int32_t CalculateStars() const;
    // Raises the stored stars (and runs the unlock check) when this win earned more.
    bool NeedUpdateStars();
    // Lowers the stored best when this win took fewer turns, or records the first win.
    bool NeedUpdateBest();
    bool CanPlayNextLevel() const;
    // "level_win", then the end of the level's progression report.
    void RegisterEvent();

private:
    Global::LevelsManager& levelsManager;
    Global::Analytics::AnalyticManager& analytics;
    const SaveGeneral saveGeneral;
    const Global::CombinedLevelData combinedLevelData;
    const std::int32_t turnsCount;
    std::int32_t starsErned = 0;
    std::int32_t bestTurns = 0;
    bool nextLevel = false;
};

}  // namespace Orvik::Transactions
