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

// Reads the whole text as an unsigned 64-bit decimal. from_chars skips no spaces and takes no
// sign, so " 7", "+7" and "-7" fail. "12x" parses 12 but stops before the x, so `ptr` isn't `end`
// and the result is nullopt, as it is for a number past 64 bits.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Returns only on success; failures leave as UsageError or Finding. The arguments are checked in
// full before the runtime is set up. An option given twice keeps its last value.
int RunGenerate(const std::vector<std::string>& args) {
    MakerOptions options;
    bool haveSeed = false;
    bool haveTiles = false;
    std::optional<std::filesystem::path> out;
    std::optional<std::filesystem::path> assets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own `i` on, so the value isn't read again as an option. The next
        // argument is taken whatever it looks like: "--out --seed" names a file "--seed".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        // `arg` still refers to the option after value() has moved `i`, so the message names both
        // the option and its bad text.
        auto count = [&]() {
            const std::string& text = value();
            const auto parsed = ParseCount(text);
            if (!parsed) throw UsageError(arg + " " + text + ": expected a whole number of 0 or more");
            return *parsed;
        };
        if (arg == "--seed") {
            const std::string& text = value();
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
        } else {
            throw UsageError("generate: unexpected argument " + arg);
        }
    }
    if (!haveSeed) throw UsageError("generate: --seed is missing");
    if (!haveTiles) throw UsageError("generate: --tiles is missing");
    if (options.tiles < 3) throw UsageError("--tiles " + std::to_string(options.tiles) + ": a level needs at least 3");
    if (options.tiles > 60) throw UsageError("--tiles " + std::to_string(options.tiles) + ": at most 60");
    // The minimum of 3 tiles, checked above, keeps `tiles - 2` at 1 or more. With 10 tiles, 5
    // towers and 3 shipyards pass (8), while 5 and 4 are refused.
    if (options.towers + options.shipyards > options.tiles - 2)
        throw UsageError("--towers and --shipyards: at most " + std::to_string(options.tiles - 2) +
                         " contents fit on " + std::to_string(options.tiles) + " tiles");

    ToolRuntime tool(assets);
    MadeLevel made;
    // Declared outside the try because the JSON and the summary below both need it.
    try {
        made = LevelMaker(options).Make();
    } catch (const std::exception& e) {
        throw Finding(std::string("generate: ") + e.what());
    }
    const std::string text = LevelMaker::ToJson(made.level);
    // Without --out, stdout carries the JSON and nothing else, so it can be piped or redirected;
    // the summary is left out.
    if (!out) {
        std::fputs(text.c_str(), stdout);
        return EXIT_SUCCESS_CODE;
    }
    std::string error;
    if (!Engine::Files::WriteAtomically(*out, text, &error)) throw Finding(out->string() + ": " + error);
    // Reached only once the file is written. It goes to stderr, which keeps stdout for level text.
    std::fprintf(stderr, "%s: %d tiles, won in %d turns at the fewest (three stars up to %d, two up to %d)\n",
                 out->string().c_str(), options.tiles, made.turns, made.level.data.general.highTurnCount,
                 made.level.data.general.normalTurnCount);
    return EXIT_SUCCESS_CODE;
}

}  // namespace Orvik::Tools
