/*
 * Turns the argument list into a CommandLine in two passes: a loop reads the options one by one,
 * then checks that need the whole line run on the result. Anything unusable leaves Parse as a
 * UsageError, which main prints together with HelpText before exiting with 2. Parse itself opens
 * nothing and prints nothing, so help and version are only flags for main to act on.
 */
#include "CommandLine.h"

#include <charconv>

#include "Scenes/ScriptRunner.h"

namespace Orvik::App {

namespace {

// The whole text has to be one int above zero. from_chars stops at the first character it cannot
// use, so "12px" is refused by the ptr test, while an empty or overflowing text is refused through
// ec.
std::optional<int> PositiveNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

const char* CommandLine::HelpText() {
    return "usage: orvik [options]\n"
           "  --help              this text\n"
           "  --version           the game's version\n"
           "  --assets DIR        read the game's data from DIR\n"
           "  --data-dir DIR      keep the player's saves and settings in DIR\n"
           "  --window WxH        window size in points (default 540x960)\n"
           "  --fullscreen        start in full screen\n"
           "  --level PATH        start straight in the level file PATH, reached or not\n"
           "  --script \"...\"      play a script in the window, commands separated by ';':\n"
           "                      tap X,Y | play | restart | press NAME | touch PX,PY |\n"
           "                      wait SECONDS | run | shot FILE  (as orvik-levels simulate;\n"
           "                      prints what happened as JSON, then exits)\n"
           "  --screenshot FILE   save the frame after --frames N (default 1) as a PNG, then exit\n"
           "  --frames N          frames to run before the screenshot (or before exiting)\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it as an option afterwards. The next
        // argument is taken whatever it looks like: "--assets --help" names a folder called
        // "--help".
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") line.help = true;
        else if (arg == "--version") line.version = true;
        else if (arg == "--assets") line.assets = value();
        else if (arg == "--data-dir") line.dataDir = value();
        else if (arg == "--fullscreen") line.fullScreen = true;
        else if (arg == "--level") line.level = value();
        else if (arg == "--script") line.script = value();
        else if (arg == "--screenshot") line.screenshot = value();
        else if (arg == "--window") {
            // "540x960" splits at index 3 into "540" and "960". Only the first x counts, so
            // "540x960x2" leaves "960x2" as the height and is refused.
            const std::string& size = value();
            const auto x = size.find('x');
            const auto w = x == std::string::npos ? std::nullopt : PositiveNumber(size.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : PositiveNumber(size.substr(x + 1));
            if (!w || !h) throw UsageError("--window wants WIDTHxHEIGHT, e.g. 540x960, not \"" + size + "\"");
            line.windowSize = {*w, *h};
        } else if (arg == "--frames") {
            const std::string& count = value();
            line.frames = PositiveNumber(count);
            if (!line.frames) throw UsageError("--frames wants a positive whole number, not \"" + count + "\"");
        } else {
            throw UsageError("unknown option \"" + arg + "\"");
        }
    }
    // The parsed steps are dropped here, since Run in main.cpp parses the text again. This pass
    // makes a misspelt script fail as a usage error before a runtime or window exists.
    if (line.script) {
        try {
            Scenes::ScriptRunner::Parse(*line.script);
        } catch (const Scenes::ScriptError& e) {
            throw UsageError(std::string("--script: ") + e.what());
        }
    }
    if (line.script && line.screenshot)
        throw UsageError("--script and --screenshot do not go together; use the script's shot command");
    // An empty path means the option was not used, so there is nothing to check. The data folder
    // is not tested at all.
    if (!line.assets.empty() && !std::filesystem::is_directory(line.assets))
        throw UsageError("--assets: no folder \"" + line.assets.string() + "\"");
    if (line.level && !std::filesystem::is_regular_file(*line.level))
        throw UsageError("--level: no file \"" + line.level->string() + "\"");
    return line;
}

}  // namespace Orvik::App
