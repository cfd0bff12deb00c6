#pragma once
// Where an installed copy of the game keeps what it reads at run time.

#include <filesystem>
#include <vector>

namespace Orvik::App {

// The game's data folder beside the executable's install folder (a copy
// moved or staged elsewhere as a whole), then the one of the install prefix
// the build was configured for.
std::vector<std::filesystem::path> InstalledAssetFolders();

}  // namespace Orvik::App
