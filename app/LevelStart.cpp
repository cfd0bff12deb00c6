#include "LevelStart.h"

#include <optional>

#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelValidator.h"
#include "Scenes/LevelScene.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Orvik::App {

namespace {

std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical;
}

}  // namespace

LevelStart::LevelStart(std::filesystem::path levelFile) : file(std::move(levelFile)) {
    std::optional<Levels::LevelConfig> level;
    const auto problems = Levels::LevelValidator::CheckLevelFile(file, &level);
    if (!problems.empty() || !level) {
        std::string lines;
        for (const auto& problem : problems) lines += (lines.empty() ? "" : "\n") + problem.Text();
        throw LevelRefused(lines.empty() ? file.string() + ": not a level" : lines);
    }
    ownInfo = std::make_unique<Levels::LevelInfo>(std::move(*level), file.string(), false, 0,
                                                  std::vector<std::string>{});
}

void LevelStart::OpenUpTo(Global::LevelsManager& levels, const Global::LevelCoordination& coords) {
    // A level the player has not reached opens with every level before it,
    // all without stars, and is kept in the saves like any level reached.
    std::size_t steps = 0;
    for (const auto& location : levels.Config().Locations()) steps += location.Levels().size();
    bool opened = false;
    for (; !levels.GetLevelData(coords) && steps > 0; --steps) {
        const Global::LevelCoordination last = levels.GetLastOpenLevelCoords();
        if (last.locationNumber < 0)
            levels.OpenFirstLevel();
        else
            levels.OpenNewLevel(last);
        opened = true;
    }
    if (opened) Global::Main::Instance().SaveGeneral();
}

void LevelStart::Load() {
    Global::LevelsManager& levels = Global::Main::Instance().LevelsManager();
    const auto& locations = levels.Config().Locations();
    Global::CombinedLevelData selected;
    bool found = false;
    {
        const std::filesystem::path wanted = Canonical(file);
        for (std::size_t i = 0; i < locations.size() && !found; ++i) {
            const auto& entries = locations[i].Levels();
            for (std::size_t j = 0; j < entries.size() && !found; ++j) {
                if (Canonical(Engine::Assets::Root() / (entries[j].LevelPath() + ".json")) != wanted) continue;
                const Global::LevelCoordination coords(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
                OpenUpTo(levels, coords);
                selected = levels.GetLevel(coords);
                found = true;
            }
        }
    }
    if (!found) {
        // Played as the catalogue's last level, so the level-end screen
        // offers no next level; its own content and no tutorial.
        for (std::size_t i = locations.size(); i-- > 0 && !found;) {
            if (locations[i].Levels().empty()) continue;
            selected.locate = {static_cast<std::int32_t>(i), static_cast<std::int32_t>(locations[i].Levels().size() - 1)};
            found = true;
        }
        selected.levelInfo = ownInfo.get();
        selected.levelData = nullptr;
    }
    if (!selected.levelData) selected.levelData = &scratchResult;
    levels.SetSelectedLevel(selected);
    Engine::Scenes::Load(Scenes::LevelScene::NAME);
}

}  // namespace Orvik::App
