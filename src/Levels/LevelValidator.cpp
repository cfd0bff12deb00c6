/*
 * Collects what is wrong with levels and the level catalogue as file-and-message records, so that
 * a failed read or parse becomes an entry in the list and the check goes on where it can.
 * CheckCatalogue walks the catalogue and passes each entry through reading, CheckLevel and the
 * tutorial panel check, while CheckLevelFile takes one level by its path into the same CheckLevel.
 * CheckLevel judges a level already read, looks up its tile kinds and templates through the asset
 * folder, and ends with the number ranges of CheckBounds. Asset paths come from the current
 * Engine::Runtime, so one must be in place before these checks run.
 */
#include "Levels/LevelValidator.h"

#include <algorithm>
#include <exception>
#include <map>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "Game/Core/Transition.h"
#include "Game/TileContentType.h"
#include "Levels/JsonReader.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Runtime.h"

namespace Orvik::Levels {

namespace {

using Game::TileContentType;
using Problem = LevelValidator::Problem;

// CheckLevel cuts the first five characters, "tile ", off this text to list bare positions, so a
// change of the prefix must be made there too.
std::string TileName(Engine::Vec2i position) {
    return "tile " + std::to_string(position.x) + "," + std::to_string(position.y);
}

// A value with no name is shown as its number, so a message can still be built for it.
std::string ContentName(TileContentType type) {
    const auto name = Game::TileContentTypeName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

// Reads the JSON file at `path` and then the record in it, or says why not:
// "does not exist", "is not valid JSON (...)", or the reader's complaint with
// the place inside the file ("data.map.tiles[2]: missing key \"tileId\"").
template <class Record, class Read>
std::optional<Record> ReadFile(const std::filesystem::path& path, Read read, std::string& problem) {
    // With an error code the query does not throw. A failed query or a directory at the path gives
    // the same "does not exist" as a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        problem = "does not exist";
        return std::nullopt;
    }
    std::string why;
    const std::optional<std::string> text = Engine::Files::ReadAll(path, &why);
    if (!text) {
        problem = "cannot be read (" + why + ")";
        return std::nullopt;
    }
    // Parsing and record reading have a try block each, so that broken syntax gets the "is not
    // valid JSON" wording while a reader's complaint is passed on unchanged.
    Json json;
    try {
        json = Engine::Json::Parse(*text);
    } catch (const std::exception& e) {
        problem = std::string("is not valid JSON (") + e.what() + ")";
        return std::nullopt;
    }
    try {
        return read(JsonReader(json));
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

// Record appears only in the return type, so callers must name it; Read is deduced from the
// argument. Resolves the resource path to a file and leaves the rest to ReadFile.
template <class Record, class Read>
std::optional<Record> ReadAsset(std::string_view resourcePath, Read read, std::string& problem) {
    return ReadFile<Record>(Engine::Runtime::Current().Assets().PathOf(resourcePath), read, problem);
}

std::string CatalogueFile() { return LevelValidator::AssetFile(LevelStorageConfig::FILE_PATH); }

// The tile catalogue and the templates of its kinds, each read once per check.
class Kinds {
public:
    // Fills the catalogue or adds one problem under the catalogue's own file. After a failure the
    // object stays usable, but only Known() may then be called before a lookup.
    explicit Kinds(std::vector<Problem>& problems) {
        std::string problem;
        config = ReadAsset<TilesConfig>(TilesConfig::FILE_NAME, &TilesConfig::Read, problem);
        if (!config) problems.push_back({LevelValidator::AssetFile(TilesConfig::FILE_NAME), problem});
    }

    bool Known() const { return config.has_value(); }

    // Call only when Known() is true, since the optional is dereferenced unchecked. The first kind
    // with the id wins, and the pointer stays good as long as this object lives.
    const TileOriginData* Find(const std::string& id) const {
        for (const auto& kind : config->data)
            if (kind.id == id) return &kind;
        return nullptr;
    }

    // The kind's template, or null with `problem` set.
    const TileTemplateData* Template(const TileOriginData& kind, std::string& problem) {
        // Cached by template path, so kinds that share a template share one read. A failed read is
        // stored as well, with its reason, so a broken file is not opened again for the next tile.
        auto found = templates.find(kind.tileTemplate);
        if (found == templates.end()) {
            std::string why;
            auto data = ReadAsset<TileTemplateData>(kind.tileTemplate, &TileTemplateData::Read, why);
            found = templates.emplace(kind.tileTemplate, std::make_pair(std::move(data), why)).first;
        }
        problem = found->second.second;
        return found->second.first ? &*found->second.first : nullptr;
    }

private:
    std::optional<TilesConfig> config;
    // Each entry holds the template or the reason it could not be read. Template() hands out
    // pointers into this map, and they survive later insertions because std::map does not move its
    // elements; a container that relocates them would leave CheckLevel's startTemplate dangling.
    std::map<std::string, std::pair<std::optional<TileTemplateData>, std::string>> templates;
};

}  // namespace

std::string LevelValidator::AssetFile(std::string_view resourcePath) {
    return Engine::Runtime::Current().Assets().PathOf(resourcePath).string();
}

// Goes through the tiles once, counting and checking each, then judges the level as a whole.
// Positions, rotations, ship and castles are checked even when the tile catalogue could not be
// read; only the kind and template checks drop out.
std::vector<Problem> LevelValidator::CheckLevel(const LevelConfig& level, const std::string& file) {
    std::vector<Problem> problems;
    auto add = [&](std::string message) { problems.push_back({file, std::move(message)}); };
    // Kept apart from the level's own problems because these name the tile catalogue's file, and
    // they are put in front at the end.
    std::vector<Problem> kindProblems;
    Kinds kinds(kindProblems);

    const std::vector<TileData>& tiles = level.data.map.tiles;
    // Hashed: a board of many thousand tiles is checked in linear time.
    std::unordered_set<Engine::Vec2i, Engine::Vec2iHash> seen;
    // Makes a position complain once however many tiles share it. With three tiles at 2,3 the
    // second fails to enter `seen` and enters `doubled`, which gives the message; the third fails
    // both and adds nothing.
    std::unordered_set<Engine::Vec2i, Engine::Vec2iHash> doubled;
    std::vector<const TileData*> drakkars;
    int castles = 0;
    std::vector<std::string> brokenKinds;  // each broken template is told once
    // Points into `kinds`, so it must not outlive it. Stays null when the first ship tile's kind
    // or template could not be found.
    const TileTemplateData* startTemplate = nullptr;
    std::string startTemplateName;

    for (const TileData& tile : tiles) {
        const std::string name = TileName(tile.position);
        if (!seen.insert(tile.position).second && doubled.insert(tile.position).second)
            add(name + ": two tiles stand at this position");
        if (tile.startRotation < 0 || tile.startRotation > 5)
            add(name + ": startRotation " + std::to_string(tile.startRotation) + " is not in 0..5");
        // Counted before the lookups below, which may skip the rest of the loop body; otherwise a
        // ship on a tile of unknown kind would also be reported as missing.
        if (tile.contentType == TileContentType::Drakkar) drakkars.push_back(&tile);
        if (tile.contentType == TileContentType::Castle) ++castles;

        if (!kinds.Known()) continue;
        const TileOriginData* kind = kinds.Find(tile.tileId);
        if (!kind) {
            add(name + ": unknown tile id \"" + tile.tileId + "\"");
            continue;
        }
        std::string why;
        const TileTemplateData* data = kinds.Template(*kind, why);
        if (!data) {
            // The list holds kind ids, so a hundred tiles of one broken kind give one message,
            // naming the first of them, while two kinds sharing a broken template give one each.
            if (std::find(brokenKinds.begin(), brokenKinds.end(), kind->id) == brokenKinds.end()) {
                add(name + ": the template \"" + kind->tileTemplate + "\" of tile kind \"" + kind->id + "\" " + why);
                brokenKinds.push_back(kind->id);
            }
            continue;
        }
        // A tile without content needs no placement, so None is let through.
        if (tile.contentType != TileContentType::None && !data->GetPlacement(tile.contentType)) {
            const std::string content = ContentName(tile.contentType);
            add(name + ": carries a " + content + " but its template \"" + kind->tileTemplate + "\" has no " +
                content + " placement");
        }
        // Only the first ship tile sets the start template. With a second one the level is
        // reported for having several, and the start tile's sides are not examined.
        if (tile.contentType == TileContentType::Drakkar && drakkars.size() == 1) {
            startTemplate = data;
            startTemplateName = kind->tileTemplate;
        }
    }

    if (drakkars.empty()) {
        add("no tile carries the Drakkar, which marks the start tile");
    } else if (drakkars.size() > 1) {
        std::string where;
        // TileName gives "tile 2,3" and substr(5) leaves "2,3", so two ships read as "2,3, 4,1".
        for (const TileData* tile : drakkars)
            where += (where.empty() ? "" : ", ") + TileName(tile->position).substr(5);
        add(std::to_string(drakkars.size()) + " tiles carry the Drakkar (at " + where + "); exactly one must");
    } else if (startTemplate) {
        // Reached with exactly one ship whose template was read. If it was not, the loop has
        // already told why, and nothing is added here.
        const std::string name = TileName(drakkars.front()->position);
        // Only the template's original openings are asked; the tile's startRotation plays no part
        // in this test.
        if (!startTemplate->OriginTransitions().Has(Game::Core::Transition::Left))
            add(name + ": the start tile is not open on its Left side, where the ship enters");
        if (!startTemplate->GetPoint(Game::Core::Transition::Right))
            add(name + ": the start tile's template \"" + startTemplateName +
                "\" has no Right point, which the ship heads for when the route goes no further");
    }
    if (castles == 0) add("no tile carries a Castle");

    const GeneralLevelData& general = level.data.general;
    // Equal thresholds pass; only a high count above the normal one is reported.
    if (general.highTurnCount > general.normalTurnCount)
        add("highTurnCount " + std::to_string(general.highTurnCount) + " is above normalTurnCount " +
            std::to_string(general.normalTurnCount));
    if (general.drakkarPower <= 0)
        add("drakkarPower " + std::to_string(general.drakkarPower) +
            ": the ship must start with power above 0 (a restart would end the level at once)");

    // The ranges are checked on top of the rules above, so a drakkarPower below -POWER_LIMIT gets
    // two messages: not above 0, and outside its range.
    const std::vector<Problem> bounds = CheckBounds(level, file);
    problems.insert(problems.end(), bounds.begin(), bounds.end());

    kindProblems.insert(kindProblems.end(), problems.begin(), problems.end());
    return kindProblems;
}

// Needs nothing but the level itself, no assets or templates, so it can be called on its own.
std::vector<Problem> LevelValidator::CheckBounds(const LevelConfig& level, const std::string& file) {
    std::vector<Problem> problems;
    // Both ends belong to the range: a turn threshold of 0 or of exactly TURN_LIMIT passes, and -1
    // is reported.
    const auto outside = [](long long value, long long low, long long high) { return value < low || value > high; };
    const auto range = [](int low, int high) { return std::to_string(low) + ".." + std::to_string(high); };
    for (const TileData& tile : level.data.map.tiles) {
        const std::string name = TileName(tile.position);
        if (outside(tile.position.x, -COORDINATE_LIMIT, COORDINATE_LIMIT) ||
            outside(tile.position.y, -COORDINATE_LIMIT, COORDINATE_LIMIT))
            problems.push_back({file, name + ": a coordinate is outside " + range(-COORDINATE_LIMIT, COORDINATE_LIMIT)});
        if (outside(tile.contentPower, -POWER_LIMIT, POWER_LIMIT))
            problems.push_back({file, name + ": contentPower " + std::to_string(tile.contentPower) + " is outside " +
                                          range(-POWER_LIMIT, POWER_LIMIT)});
    }
    const GeneralLevelData& general = level.data.general;
    if (outside(general.drakkarPower, -POWER_LIMIT, POWER_LIMIT))
        problems.push_back({file, "drakkarPower " + std::to_string(general.drakkarPower) + " is outside " +
                                      range(-POWER_LIMIT, POWER_LIMIT)});
    const std::pair<const char*, int> thresholds[] = {{"highTurnCount", general.highTurnCount},
                                                      {"normalTurnCount", general.normalTurnCount}};
    for (const auto& [key, value] : thresholds)
        if (outside(value, 0, TURN_LIMIT))
            problems.push_back({file, std::string(key) + " " + std::to_string(value) + " is outside " + range(0, TURN_LIMIT)});
    return problems;
}

std::vector<Problem> LevelValidator::CheckLevelFile(const std::filesystem::path& path,
                                                    std::optional<LevelConfig>* level) {
    std::string problem;
    std::optional<LevelConfig> read = ReadFile<LevelConfig>(path, &LevelConfig::Read, problem);
    // Set before the checks, so the caller gets the level even when CheckLevel finds problems in
    // it, and an empty optional when the file could not be read.
    if (level) *level = read;
    if (!read) return {{path.string(), problem}};
    return CheckLevel(*read, path.string());
}

std::optional<LevelStorageConfig> LevelValidator::ReadCatalogue(std::vector<Problem>& problems) {
    std::string problem;
    auto catalogue = ReadAsset<LevelStorageConfig>(LevelStorageConfig::FILE_PATH, &LevelStorageConfig::Read, problem);
    if (!catalogue) problems.push_back({CatalogueFile(), problem});
    return catalogue;
}

// `index` is only printed; CheckCatalogue passes it counted from 1.
std::vector<Problem> LevelValidator::CheckLocation(const LevelLocation& location, std::size_t index) {
    if (!location.Levels().empty()) return {};
    return {{CatalogueFile(), "location " + std::to_string(index) + " \"" + location.Name() + "\" has no levels"}};
}

std::optional<LevelConfig> LevelValidator::ReadEntryLevel(const LevelInfo& entry, std::vector<Problem>& problems) {
    std::string problem;
    auto level = ReadAsset<LevelConfig>(entry.LevelPath(), &LevelConfig::Read, problem);
    if (level) return level;
    const std::string file = AssetFile(entry.LevelPath());
    // Compares with the exact text ReadFile sets, so the two must change together. A missing file
    // is charged to the catalogue, whose entry names it; other failures are charged to the level
    // file itself.
    if (problem == "does not exist")
        problems.push_back({CatalogueFile(), "level \"" + entry.LevelPath() + "\": its file " + file + " does not exist"});
    else
        problems.push_back({file, problem});
    return std::nullopt;
}

// Returns a level only when CheckLevel found nothing at all. Otherwise the reasons are appended to
// `problems`, whose earlier entries are kept.
std::optional<LevelConfig> LevelValidator::ReadSoundEntryLevel(const LevelInfo& entry,
                                                               std::vector<Problem>& problems) {
    auto level = ReadEntryLevel(entry, problems);
    if (!level) return std::nullopt;
    std::vector<Problem> structural = CheckLevel(*level, AssetFile(entry.LevelPath()));
    if (structural.empty()) return level;
    problems.insert(problems.end(), structural.begin(), structural.end());
    return std::nullopt;
}

std::vector<Problem> LevelValidator::CheckTutorPanels(const LevelInfo& entry) {
    std::vector<Problem> problems;
    for (const std::string& panel : entry.TutorPanels()) {
        std::string problem;
        // The panel's contents are not looked at: the reader ignores its input and returns an
        // empty Json just to mark success. A panel therefore passes when its file exists and
        // parses.
        const auto json = ReadAsset<Json>(panel, [](const JsonReader&) { return Json(); }, problem);
        if (!json)
            problems.push_back({CatalogueFile(), "level \"" + entry.LevelPath() + "\": tutorial panel \"" + panel +
                                                     "\": " + AssetFile(panel) + " " + problem});
    }
    return problems;
}

// Goes on after a bad location, level or panel, and stops early only when the catalogue itself
// cannot be read.
std::vector<Problem> LevelValidator::CheckCatalogue(const SoundLevel& sound) {
    std::vector<Problem> problems;
    // A broken tile catalogue would be told once for every level.
    auto take = [&problems](std::vector<Problem> found) {
        // Equal problems are kept once, at the place where they first came up, so the list stays
        // in catalogue order.
        for (auto& problem : found)
            if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                problems.push_back(std::move(problem));
    };
    const auto catalogue = ReadCatalogue(problems);
    if (!catalogue) return problems;
    for (std::size_t i = 0; i < catalogue->Locations().size(); ++i) {
        const LevelLocation& location = catalogue->Locations()[i];
        take(CheckLocation(location, i + 1));
        for (const LevelInfo& entry : location.Levels()) {
            std::vector<Problem> found;
            const auto level = ReadSoundEntryLevel(entry, found);
            take(std::move(found));
            // `sound` may be left empty. It is called only for levels without problems, and the
            // level it receives is a local of this loop, so a callback that needs it later must
            // copy it.
            if (level && sound) sound(location, entry, *level, AssetFile(entry.LevelPath()));
            // Runs even when the level was rejected, so one pass reports both the level's faults
            // and its panels'.
            take(CheckTutorPanels(entry));
        }
    }
    return problems;
}

}  // namespace Orvik::Levels
