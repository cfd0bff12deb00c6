/*
 * Turns the program's arguments into a CommandLine, or throws UsageError with the text the user is
 * shown. Parse has Engine::ParseOptions split the arguments by a table, copies each option into
 * its field, then checks the script, option clashes and paths. main calls it before it builds a
 * runtime or window, so a bad argument costs nothing but the message. The checks also run when
 * --help or --version is given, since main looks at those flags only afterwards.
 */
#include "CommandLine.h"

#include <charconv>

#include "Scenes/ScriptRunner.h"
#include "engine/Options.h"

namespace Orvik::App {

namespace {

std::optional<int> PositiveNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Overflow sets ec, and ptr stops at the first character that cannot belong to the number, so
    // "12abc" fails although 12 was read. Empty text, "0" and "-5" fail too.
    if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

// Kept by hand beside the table in Parse: a new option needs an entry in both, and the 540x960
// here repeats the default of windowSize.
const char* CommandLine::HelpText() {
    return "usage: orvik [options]   (--name value or --name=value)\n"
           "  --help              this text\n"
           "  --version           the game's version\n"
           "  --assets DIR        read the game's data from DIR\n"
           "  --data-dir DIR      keep the player's saves and settings in DIR\n"
           "  --window WxH        window size in points (default 540x960)\n"
           "  --fullscreen        start in full screen\n"
           "  --no-analytics      record and send no analytics this run, and empty the outbox\n"
           "  --level PATH        start straight in the level file PATH, reached or not\n"
           "  --script \"...\"      play a script in the window, commands separated by ';':\n"
           "                      tap X,Y | play | restart | press NAME | touch PX,PY |\n"
           "                      wait SECONDS | run | shot FILE  (as orvik-levels simulate;\n"
           "                      prints what happened as JSON, then exits)\n"
           "  --screenshot FILE   save the frame after --frames N (default 1) as a PNG, then exit\n"
           "  --frames N          frames to run before the screenshot (or before exiting)\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    Engine::ParsedArgs parsed;
    try {
        // A name in this table but missing from the if chain below would be accepted and then
        // ignored, as the chain has no final else.
        parsed = Engine::ParseOptions(args, {{"help", false, 'h'},
                                             {"version"},
                                             {"assets", true},
                                             {"data-dir", true},
                                             {"window", true},
                                             {"fullscreen"},
                                             {"no-analytics"},
                                             {"level", true},
                                             {"script", true},
                                             {"screenshot", true},
                                             {"frames", true}});
    } catch (const Engine::OptionError& e) {
        throw UsageError(e.what());
    }
    if (!parsed.operands.empty()) throw UsageError("unexpected argument '" + parsed.operands.front() + "'");
    CommandLine line;
    for (const Engine::ParsedOption& option : parsed.options) {
        const std::string& name = option.name;
        const std::string& value = option.value;
        if (name == "help") line.help = true;
        else if (name == "version") line.version = true;
        else if (name == "assets") line.assets = value;
        else if (name == "data-dir") line.dataDir = value;
        else if (name == "fullscreen") line.fullScreen = true;
        else if (name == "no-analytics") line.noAnalytics = true;
        else if (name == "level") line.level = value;
        else if (name == "script") line.script = value;
        else if (name == "screenshot") line.screenshot = value;
        else if (name == "window") {
            // Split at the first x: "540x960" gives "540" and "960". In "540x960x2" the second
            // part is "960x2", which PositiveNumber rejects, and "x960" leaves an empty width,
            // rejected as well.
            const auto x = value.find('x');
            const auto w = x == std::string::npos ? std::nullopt : PositiveNumber(value.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : PositiveNumber(value.substr(x + 1));
            if (!w || !h) throw UsageError("--window wants WIDTHxHEIGHT, e.g. 540x960, not \"" + value + "\"");
            line.windowSize = {*w, *h};
        } else if (name == "frames") {
            line.frames = PositiveNumber(value);
            if (!line.frames) throw UsageError("--frames wants a positive whole number, not \"" + value + "\"");
        }
    }
    if (line.script) {
        try {
            // The parsed steps are dropped; this only brings a script error out as a usage error
            // now. GameSession parses the text again.
            Scenes::ScriptRunner::Parse(*line.script);
        } catch (const Scenes::ScriptError& e) {
            throw UsageError(std::string("--script: ") + e.what());
        }
    }
    // GameSession looks at the screenshot option only in StepPlaying, which a scripted run never
    // reaches.
    if (line.script && line.screenshot)
        throw UsageError("--script and --screenshot do not go together; use the script's shot command");
    // An empty path counts as not given, and main then searches for the folder itself.
    if (!line.assets.empty() && !std::filesystem::is_directory(line.assets))
        throw UsageError("--assets: no folder \"" + line.assets.string() + "\"");
    if (line.level && !std::filesystem::is_regular_file(*line.level))
        throw UsageError("--level: no file \"" + line.level->string() + "\"");
    return line;
}

}  // namespace Orvik::App
