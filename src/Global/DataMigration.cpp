#include "Global/DataMigration.h"

#include <algorithm>
#include <cstdint>

#include "Global/GameData.h"

namespace Orvik::Global {

DataMigration::DataMigration() : DataMigration(GetMigrations()) {}

DataMigration::DataMigration(std::vector<std::unique_ptr<IMigration>> migrations)
    : migrations_(std::move(migrations)) {}

std::vector<std::unique_ptr<IMigration>> DataMigration::GetMigrations() { return {}; }

void DataMigration::Migrate(GameData& data) const {
    // A negative version cannot come from the game itself; such data is
    // treated as never migrated rather than indexing before the first step.
    std::size_t first = static_cast<std::size_t>(std::max<std::int32_t>(data.General().Version(), 0));
    for (std::size_t step = first; step < migrations_.size(); ++step) migrations_[step]->Migrate(data);
    data.General().SetVersion(static_cast<std::int32_t>(migrations_.size()));
}

}  // namespace Orvik::Global
