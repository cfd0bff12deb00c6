#pragma once
// The structural rules of levels and of the level catalogue: what a level
// must satisfy for the board to be built and the voyage to start. The game
// itself trusts authored data and fails where a broken level is used; the
// level tool, and every way of playing a level straight from a file, check it
// here first and refuse it with these messages instead.
//
// A level:
//   * every tile's tileId names a kind of the tile catalogue, whose template
//     can be read;
//   * no two tiles share a position;
//   * exactly one tile carries the Drakkar, at least one a Castle;
//   * the start tile (the Drakkar's) is open on its own Left side, where the
//     ship enters, and its template holds the Right point, which the ship
//     heads for when the route goes no further;
//   * the template of every tile holds a placement for the content it carries
//     (the Drakkar's included);
//   * every startRotation lies in 0..5;
//   * highTurnCount is not above normalTurnCount;
//   * the ship starts with power above 0: the power ends the level only when
//     it changes, so such a level is won once and then lost on every restart,
//     which sets the power back to its start value;
//   * the numbers stay within bounds (CheckBounds): no arithmetic on the
//     board, the camera, the turn thresholds or the ship's power can overflow.
// The catalogue: it can be read, every location has levels, every entry's
// level file exists and can be read, and every tutorial panel it names
// exists. (Whether a level can be won at all is the solver's question.)
//
// Files are named as the current runtime's asset root places them
// ("assets/Levels/1-01.json"); every check reads through that runtime.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Levels/LevelConfig.h"
#include "Levels/LevelStorageConfig.h"

namespace Orvik::Levels {

class LevelValidator {
public:
    struct Problem {
        std::string file;     // the file that holds the problem
        std::string message;  // what is wrong, naming the tile where one is at fault
        // "file: message", the line the tool prints.
        std::string Text() const { return file + ": " + message; }
        bool operator==(const Problem&) const = default;
    };

    // Bounds of a level's numbers. Coordinates lie within +-COORDINATE_LIMIT
    // (a board 2001 tiles across, far more than a screen shows), every power
    // (the ship's and each content's) within +-POWER_LIMIT, and both turn
    // thresholds within 0..TURN_LIMIT.
    static constexpr int COORDINATE_LIMIT = 1000;
    static constexpr int POWER_LIMIT = 1000;
    static constexpr int TURN_LIMIT = 10000;

    // The structural rules of one level; `file` names it in the problems.
    static std::vector<Problem> CheckLevel(const LevelConfig& level, const std::string& file);
    // Only the bounds of its numbers, part of CheckLevel; the level tool's
    // `route` asks this much, and leaves the other faults to the path finder.
    static std::vector<Problem> CheckBounds(const LevelConfig& level, const std::string& file);

    // A level file anywhere (a designer's file played directly): it must
    // exist and read as a level, then pass CheckLevel. The level, when it
    // could be read, goes to `level`.
    static std::vector<Problem> CheckLevelFile(const std::filesystem::path& path,
                                               std::optional<LevelConfig>* level = nullptr);

    // A level of the catalogue that passed every rule, with its location and
    // entry and the file it came from.
    using SoundLevel = std::function<void(const LevelLocation& location, const LevelInfo& entry,
                                          const LevelConfig& level, const std::string& file)>;
    // The catalogue as a whole, every entry and every level in it, in
    // catalogue order (a problem told once even where several levels share
    // it); `sound` hears each level with no problem of its own, as it comes.
    static std::vector<Problem> CheckCatalogue(const SoundLevel& sound = {});

    // The steps of CheckCatalogue, for callers that go on with each level.
    // The catalogue, or nothing (with the problem) when it cannot be read.
    static std::optional<LevelStorageConfig> ReadCatalogue(std::vector<Problem>& problems);
    // A location without levels; `index` counts from 1 in the message.
    static std::vector<Problem> CheckLocation(const LevelLocation& location, std::size_t index);
    // An entry's level asset, or nothing (with the problem) when it is
    // missing or cannot be read.
    static std::optional<LevelConfig> ReadEntryLevel(const LevelInfo& entry, std::vector<Problem>& problems);
    // An entry's level that can be read and keeps every structural rule, or
    // nothing (with the problems).
    static std::optional<LevelConfig> ReadSoundEntryLevel(const LevelInfo& entry, std::vector<Problem>& problems);
    // An entry's tutorial panels that do not exist.
    static std::vector<Problem> CheckTutorPanels(const LevelInfo& entry);

    // The file of an asset under the current runtime's asset root.
    static std::string AssetFile(std::string_view resourcePath);
};

}  // namespace Orvik::Levels
