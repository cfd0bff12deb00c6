#pragma once
// One entry of the level catalogue: the level, its unlock condition and its
// tutorial panels.
//
// The level itself is loaded on first use of Level(), not with the catalogue:
// the level map and the progression only read the unlock conditions, and a
// broken level file should fail where the level is played, not take the whole
// catalogue down with it. Copies share the loaded level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Levels/LevelConfig.h"

namespace Orvik::Levels {

class JsonReader;

class LevelInfo {
public:
    // A catalogue entry whose level is the asset at `levelPath` ("Levels/1-01").
    LevelInfo(std::string levelPath, bool needStarsToOpen, std::int32_t starsToOpen,
              std::vector<std::string> tutorPanels);
    // An entry for a level already in hand (a file played outside the catalogue);
    // `levelPath` only names it.
    LevelInfo(LevelConfig level, std::string levelPath, bool needStarsToOpen, std::int32_t starsToOpen,
              std::vector<std::string> tutorPanels);

    // Loads the level on first use (LevelConfig::Load and its errors).
    const LevelConfig& Level() const;
    const std::string& LevelPath() const { return levelPath; }
    bool NeedStarsToOpen() const { return needStarsToOpen; }
    std::int32_t StarsToOpen() const { return starsToOpen; }
    // Resource paths of the tutorial panel templates, in showing order.
    const std::vector<std::string>& TutorPanels() const { return tutorPanels; }

    // { "level": "Levels/1-01", "needStarsToOpen": b, "starsToOpen": n,
    //   "tutorPanels": [ "Tutorials/...", ... ] (optional) }
    static LevelInfo Read(const JsonReader& json);

private:
    std::string levelPath;
    bool needStarsToOpen;
    std::int32_t starsToOpen;
    std::vector<std::string> tutorPanels;
    std::shared_ptr<std::optional<LevelConfig>> level;
};

}  // namespace Orvik::Levels
