// orvik-levels generate: a new level from a seed, its thresholds from the
// solver's fewest turns.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Commands.h"
#include "LevelMaker.h"
#include "ToolSupport.h"
#include "engine/Files.h"

namespace Orvik::Tools {

namespace {

// The whole text must be digits. from_chars on an unsigned type takes no sign and no leading
// space, and a stop before the end leaves ptr short of it, so "-1", " 7", "12x" and "" all give
// nothing. A number above 64 bits sets ec and is refused too, while 0 is a valid seed.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Every mistake in the arguments is thrown as a UsageError before any level is drawn; a draw or
// write that fails afterwards is a Finding.
int RunGenerate(const std::vector<std::string>& args) {
    MakerOptions options;
    bool haveSeed = false;
    bool haveTiles = false;
    std::optional<std::filesystem::path> out;
    std::optional<std::filesystem::path> assets;
    const Engine::ParsedArgs read =
        ParseToolOptions(args, {{"seed", true}, {"tiles", true}, {"towers", true}, {"shipyards", true},
                                {"castle-power", true}, {"out", true}, {"assets", true}});
    if (!read.operands.empty()) throw UsageError("unexpected argument '" + read.operands.front() + "'");
    for (const Engine::ParsedOption& option : read.options) {
        const std::string arg = "--" + option.name;
        const std::string& text = option.value;
        auto value = [&]() -> const std::string& { return text; };
        // Reads the current option's value, so its error can name both the option and the text
        // that was given.
        auto count = [&]() {
            const auto parsed = ParseCount(text);
            if (!parsed) throw UsageError(arg + " " + text + ": expected a whole number of 0 or more");
            return *parsed;
        };
        if (arg == "--seed") {
            const auto seed = ParseSeed(text);
            if (!seed) throw UsageError("--seed " + text + ": expected a whole number of 0 or more");
            options.seed = *seed;
            haveSeed = true;
        } else if (arg == "--tiles") {
            options.tiles = count();
            haveTiles = true;
        } else if (arg == "--towers") {
            options.towers = count();
        } else if (arg == "--shipyards") {
            options.shipyards = count();
        } else if (arg == "--castle-power") {
            options.castlePower = count();
        } else if (arg == "--out") {
            out = value();
        } else if (arg == "--assets") {
            assets = value();
        }
    }
    // The file goes into a folder that is there: a mistyped folder is a
    // mistake to be told of, not a tree to be made.
    if (out) {
        // A bare name such as level.json has an empty parent path, which means the current folder,
        // so there is nothing to look up. The error_code overload makes a failed lookup count as
        // no folder instead of throwing a filesystem exception.
        const std::filesystem::path folder = out->parent_path();
        std::error_code error;
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            throw UsageError("--out " + out->string() + ": no folder " + folder.string());
    }
    if (!haveSeed) throw UsageError("--seed is missing");
    if (!haveTiles) throw UsageError("--tiles is missing");
    // One tile each goes to the start and the castle, and the drawn route needs at least one
    // between them.
    if (options.tiles < 3) throw UsageError("--tiles " + std::to_string(options.tiles) + ": a level needs at least 3");
    if (options.tiles > 60) throw UsageError("--tiles " + std::to_string(options.tiles) + ": at most 60");
    // The start and castle tiles already carry their own content, so 10 tiles leave room for 8.
    // Passing this test is no promise: the drawn tiles must also be of kinds that hold content,
    // and Make() throws when no attempt gives a winnable board.
    if (options.towers + options.shipyards > options.tiles - 2)
        throw UsageError("--towers and --shipyards: at most " + std::to_string(options.tiles - 2) +
                         " contents fit on " + std::to_string(options.tiles) + " tiles");

    ToolRuntime tool(assets);
    MadeLevel made;
    try {
        // Throws when a tile kind it needs is missing or when its attempts run out, hence the
        // catch that turns either into a Finding.
        made = LevelMaker(options).Make();
    } catch (const std::exception& e) {
        throw Finding(std::string("generate: ") + e.what());
    }
    const std::string text = LevelMaker::ToJson(made.level);
    if (!out) {
        std::fputs(text.c_str(), stdout);
        return EXIT_SUCCESS_CODE;
    }
    std::string error;
    if (!Engine::Files::WriteAtomically(*out, text, &error)) throw Finding(out->string() + ": " + error);
    // The fewest turns and the three star limit print the same number, since Make() sets
    // highTurnCount to the solver's result; the two star limit adds a margin that depends on the
    // tile count.
    std::fprintf(stderr, "%s: %d tiles, won in %d turns at the fewest (three stars up to %d, two up to %d)\n",
                 out->string().c_str(), options.tiles, made.turns, made.level.data.general.highTurnCount,
                 made.level.data.general.normalTurnCount);
    return EXIT_SUCCESS_CODE;
}

}  // namespace Orvik::Tools
