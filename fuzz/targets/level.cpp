// A level file: read, checked by the structural rules, and when it keeps
// them, built into a board whose route is found and (when small) solved, as
// the level tool does with a designer's file.
#include <exception>

#include "FuzzSupport.h"
#include "Game/Core/Transition.h"
#include "Game/PathFinder.h"
#include "Levels/LevelConfig.h"
#include "Levels/LevelSolver.h"
#include "Levels/LevelValidator.h"
#include "Levels/TileKinds.h"
#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::Sandbox::Get();
    const auto json = Engine::Json::TryParse(FuzzSupport::Text(data, size));
    if (json.is_discarded()) return 0;
    try {
        const auto level = Orvik::Levels::LevelConfig::FromJson(json, "fuzz");
        if (!Orvik::Levels::LevelValidator::CheckLevel(level, "fuzz").empty()) return 0;
        const Orvik::Game::BoardState board = Orvik::Levels::TileKinds().Board(level.data.map);
        Orvik::Game::PathFinder finder;
        (void)finder.FindPath(board, board.StartTilePosition(), Orvik::Game::Core::Transition::Left);
        // The solver's search grows fast with the tiles; small boards keep a run quick.
        if (level.data.map.tiles.size() <= 8) (void)Orvik::Levels::LevelSolver::Solve(board, level.data.general.drakkarPower);
    } catch (const std::exception&) {
        // Refused, with a message: what a broken file must get.
    }
    return 0;
}
