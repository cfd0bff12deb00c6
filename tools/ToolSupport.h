#pragma once
// What the commands of orvik-levels share: the errors that become exit codes,
// argument parsing, a runtime on the headless backend over a chosen asset
// root, and reading a level file.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Levels/LevelConfig.h"
#include "engine/Math.h"
#include "engine/Options.h"

namespace Engine {
class Runtime;
class TemporaryFolder;
namespace Headless {
class HeadlessPlatform;
}
}  // namespace Engine

namespace Orvik::Tools {

// Bad usage: exit 2 with this message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A problem found in the level (or the search): exit 1 with this message.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "X,Y" with optional minus signs; nothing for anything else.
std::optional<Engine::Vec2i> ParsePosition(std::string_view text);
// A whole non-negative decimal number that fits an int; nothing otherwise.
std::optional<int> ParseCount(std::string_view text);
std::string PositionText(Engine::Vec2i position);
// A command's arguments read as getopt_long reads them (engine/Options.h);
// what cannot be read is a UsageError.
Engine::ParsedArgs ParseToolOptions(const std::vector<std::string>& args, const std::vector<Engine::OptionRule>& rules);
// The arguments of a command that takes nothing but `[--assets DIR]`: the
// folder when given. Anything else is a UsageError.
std::optional<std::filesystem::path> ParseAssetsOnly(const std::vector<std::string>& args);

// A runtime on the headless backend, its assets under `assetRoot` (empty: the
// usual search, ORVIK_ASSETS or next to the executable) and its data in a
// temporary folder that is removed with it. A missing asset folder is a
// UsageError.
class ToolRuntime {
public:
    explicit ToolRuntime(const std::optional<std::filesystem::path>& assetRoot);
    ~ToolRuntime();
    ToolRuntime(const ToolRuntime&) = delete;
    ToolRuntime& operator=(const ToolRuntime&) = delete;

    Engine::Headless::HeadlessPlatform& Headless() { return *headless; }

private:
    std::unique_ptr<Engine::TemporaryFolder> dataFolder;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::Headless::HeadlessPlatform> headless;
};

// The level in the file at `path`. A file that is not there is a UsageError;
// one that is not a readable level is a Finding naming the file and the place.
Levels::LevelConfig ReadLevelFile(const std::filesystem::path& path);

}  // namespace Orvik::Tools
