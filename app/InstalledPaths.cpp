#include "InstalledPaths.h"

#include "engine/App.h"

// The build sets these on this one file only, so a change of install prefix
// recompiles nothing else.
#if !defined(ORVIK_INSTALLED_ASSETS) || !defined(ORVIK_ASSETS_FROM_BIN)
#error "ORVIK_INSTALLED_ASSETS and ORVIK_ASSETS_FROM_BIN are set by app/CMakeLists.txt"
#endif

namespace Orvik::App {

std::vector<std::filesystem::path> InstalledAssetFolders() {
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path exe = Engine::AppInfo::ExecutableFolder();
    if (!exe.empty()) folders.push_back((exe / ORVIK_ASSETS_FROM_BIN).lexically_normal());
    const std::filesystem::path configured = ORVIK_INSTALLED_ASSETS;
    if (folders.empty() || folders.front() != configured) folders.push_back(configured);
    return folders;
}

}  // namespace Orvik::App
