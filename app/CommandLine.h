#pragma once
// The command line of orvik: what the player or a test asked for.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Orvik::App {

// A command line that cannot be used: the program says why and exits 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    std::filesystem::path assets;    // empty: the usual search
    std::filesystem::path dataDir;   // empty: the usual folder
    Engine::Vec2i windowSize{540, 960};
    bool fullScreen = false;
    bool noAnalytics = false;
    std::optional<std::filesystem::path> level;
    std::optional<std::string> script;
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> frames;

    // Throws UsageError naming the problem.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* HelpText();
};

}  // namespace Orvik::App
