#pragma once
// The player's result on one level (not the level's definition, which is
// Levels::LevelData). Stored as { "Stars": …, "Best": … }.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Orvik::Global {

class LevelData {
public:
    static constexpr std::int32_t MAX_STARS = 3;

    // Best star count earned so far, 0 (not won yet) to 3.
    std::int32_t Stars() const { return stars_; }
    void SetStars(std::int32_t stars) { stars_ = stars; }
    // Fewest turns of any win; 0 while no win is recorded.
    std::int32_t Best() const { return best_; }
    void SetBest(std::int32_t best) { best_ = best; }

    bool operator==(const LevelData&) const = default;

private:
    std::int32_t stars_ = 0;
    std::int32_t best_ = 0;
};

void to_json(nlohmann::ordered_json& json, const LevelData& data);
void from_json(const nlohmann::ordered_json& json, LevelData& data);

}  // namespace Orvik::Global
