/*
 * Turns command-line text and level files into values for the tools, and sets up the headless
 * runtime they work in. Bad arguments end as UsageError, while a level file that exists but cannot
 * be used ends as Finding. The small parsers return nothing instead of throwing, which lets the
 * caller word the message. ParseAssetsOnly yields the optional folder that ToolRuntime takes.
 */
#include "ToolSupport.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "engine/TemporaryFolder.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Orvik::Tools {

namespace {

// The number must fill the whole text: "12x" stops at the x and is refused, as are a leading
// space, a plus sign and a value too big for int.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Splits at the first comma, so "3,-2" gives x 3 and y -2, while "1,2,3" fails because "2,3" is
// not one number.
std::optional<Engine::Vec2i> ParsePosition(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseInt(text.substr(0, comma));
    const auto y = ParseInt(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Engine::Vec2i{*x, *y};
}

std::optional<int> ParseCount(std::string_view text) {
    // Refuses the sign itself, so "-0" fails as well; plain "0" is a valid count.
    if (!text.empty() && text.front() == '-') return std::nullopt;
    return ParseInt(text);
}

std::string PositionText(Engine::Vec2i position) {
    return std::to_string(position.x) + "," + std::to_string(position.y);
}

Engine::ParsedArgs ParseToolOptions(const std::vector<std::string>& args, const std::vector<Engine::OptionRule>& rules) {
    try {
        return Engine::ParseOptions(args, rules);
    } catch (const Engine::OptionError& e) {
        throw UsageError(e.what());
    }
}

std::optional<std::filesystem::path> ParseAssetsOnly(const std::vector<std::string>& args) {
    const Engine::ParsedArgs parsed = ParseToolOptions(args, {{"assets", true}});
    if (!parsed.operands.empty()) throw UsageError("unexpected argument '" + parsed.operands.front() + "'");
    std::optional<std::filesystem::path> assets;
    // When --assets is given more than once, the last one wins.
    for (const Engine::ParsedOption& option : parsed.options) assets = option.value;
    return assets;
}

// Built in order of need: the runtime takes the temporary folder's path, and the platform takes
// the runtime. The asset folder is checked before any of them is made.
ToolRuntime::ToolRuntime(const std::optional<std::filesystem::path>& assetRoot) {
    if (assetRoot && !std::filesystem::is_directory(*assetRoot))
        throw UsageError("--assets " + assetRoot->string() + ": no such folder");
    dataFolder = std::make_unique<Engine::TemporaryFolder>("levels-data");
    runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{
        .assetRoot = assetRoot.value_or(std::filesystem::path()), .dataFolder = dataFolder->Path()});
    headless = std::make_unique<Engine::Headless::HeadlessPlatform>(*runtime);
}

// The platform was built on the runtime, so it goes first. The temporary folder is a member and
// outlives this body, so it is still there while the runtime shuts down.
ToolRuntime::~ToolRuntime() {
    headless.reset();
    runtime.reset();
}

Levels::LevelConfig ReadLevelFile(const std::filesystem::path& path) {
    std::error_code error;
    // With the error code passed in, a path that cannot be examined counts as no file instead of
    // throwing a filesystem error.
    if (!std::filesystem::is_regular_file(path, error)) throw UsageError(path.string() + ": no such level file");
    std::string why;
    const std::optional<std::string> text = Engine::Files::ReadAll(path, &why);
    if (!text) throw Finding(path.string() + ": cannot be read (" + why + ")");
    const Levels::Json json = Engine::Json::TryParse(*text);
    // A parse failure arrives as a discarded value, not an exception, and has to be caught before
    // FromJson sees it.
    if (json.is_discarded()) throw Finding(path.string() + ": not valid JSON");
    try {
        return Levels::LevelConfig::FromJson(json, path.string());
    } catch (const std::exception& e) {
        throw Finding(e.what());
    }
}

}  // namespace Orvik::Tools
