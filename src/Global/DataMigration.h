#pragma once
// The chain of player-data upgrades. Step k upgrades data of version k to
// version k + 1; the data's version counts the steps it has passed.

#include <memory>
#include <vector>

#include "Global/IMigration.h"

namespace Orvik::Global {

class DataMigration {
public:
    // The game's own chain, from GetMigrations().
    DataMigration();
    // Any chain, in order (tests, and trying out a new step before it ships).
    explicit DataMigration(std::vector<std::unique_ptr<IMigration>> migrations);

    // The game's upgrade steps in order. None yet.
    static std::vector<std::unique_ptr<IMigration>> GetMigrations();

    // Runs the steps the data has not passed, in order, then marks the data as
    // of the chain's version. A version at or past the end runs nothing and is
    // set back to the chain's length.
    void Migrate(GameData& data) const;

private:
    std::vector<std::unique_ptr<IMigration>> migrations_;
};

}  // namespace Orvik::Global
