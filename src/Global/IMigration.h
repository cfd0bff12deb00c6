#pragma once

namespace Orvik::Global {

class GameData;

// One upgrade step of the player data: changes the loaded data in place from
// one format version to the next.
class IMigration {
public:
    virtual ~IMigration() = default;
    virtual void Migrate(GameData& data) = 0;
};

}  // namespace Orvik::Global
