/*
 * Checks a level file when built and later makes it the selected level. The constructor refuses a
 * file with problems, so Load deals only with finding the catalogue entry, opening it in the saves
 * and asking for the level scene.
 */
#include "LevelStart.h"

#include <optional>

#include "Global/LevelFilePlay.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelValidator.h"
#include "Scenes/LevelScene.h"
#include "engine/Scene.h"

namespace Orvik::App {

LevelStart::LevelStart(std::filesystem::path levelFile, std::string levelResource)
    : file(std::move(levelFile)), resource(std::move(levelResource)) {
    std::optional<Levels::LevelConfig> level;
    const auto problems = Levels::LevelValidator::CheckLevelFile(file, &level);
    if (!problems.empty() || !level) {
        std::string lines;
        for (const auto& problem : problems) lines += (lines.empty() ? "" : "\n") + problem.Text();
        // The fallback text covers a check that reports no problem yet yields no level, so the
        // message is never empty.
        throw LevelRefused(lines.empty() ? file.string() + ": not a level" : lines);
    }
}

void LevelStart::Load(Engine::ServiceContext& services) {
    Global::Main& main = Global::Main::Of(services);
    Global::LevelsManager& levels = main.LevelsManager();
    const auto coords = Global::LevelFilePlay::FindEntry(levels, resource);
    if (!coords) throw LevelRefused(file.string() + ": not found in the catalogue it was given");
    // A level the player has not reached opens with every level before it,
    // all without stars, and is kept in the saves like any level reached.
    if (Global::LevelFilePlay::OpenUpTo(levels, *coords)) main.SaveGeneral();
    Global::CombinedLevelData selected = levels.GetLevel(*coords);
    // The selection then points into this object, which must stay alive and unmoved while the
    // level plays; GameSession keeps it in levelStart_.
    if (!selected.levelData) selected.levelData = &scratchResult;
    levels.SetSelectedLevel(selected);
    Engine::Scenes::Load(Scenes::LevelScene::NAME);
}

}  // namespace Orvik::App
