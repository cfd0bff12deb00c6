// orvik-levels: the designers' level tool, on the headless backend.
//
// One executable, a small table of commands; each command is its own source
// file (see Commands.h). Exit codes: 0 success, 1 a finding, 2 bad usage.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "engine/App.h"
#include "ToolSupport.h"
#include "engine/TemporaryFolder.h"

namespace {

using Orvik::Tools::Command;

// Both the help text and the dispatch in main read this table, so a new row is enough to make a
// command listed and callable. Each row holds the name typed by the user, its arguments, a summary
// and the function to run, in that order. PrintHelp lists the rows as they stand here.
constexpr Command COMMANDS[] = {
    {"route", "LEVEL [--assets DIR] [--rotate X,Y[:N]]... [--turning X,Y]...",
     "the route the ship would sail after turning tiles, as JSON", &Orvik::Tools::RunRoute},
    {"check", "[--assets DIR]", "every rule of the catalogue and its levels, and that each can be won",
     &Orvik::Tools::RunCheck},
    {"solve", "LEVEL [--assets DIR] [--write-thresholds]",
     "the fewest turns that win the level, with the arrangement and route, as JSON; "
     "--write-thresholds sets the level's star thresholds from them",
     &Orvik::Tools::RunSolve},
    {"simulate", "LEVEL [--assets DIR] [--data-dir DIR] [--group A|B] [--script \"tap 1,0; wait 0.5; play; run\"]",
     "plays the level scene headless through a script and prints what happened, as JSON", &Orvik::Tools::RunSimulate},
    {"generate",
     "--seed N --tiles K [--towers T] [--shipyards S] [--castle-power P] [--out FILE] [--assets DIR]",
     "a new level that can be won, its thresholds from the fewest turns", &Orvik::Tools::RunGenerate},
    {"report", "[--assets DIR]", "the catalogue as a Markdown table, with each level's fewest turns",
     &Orvik::Tools::RunReport},
};

// The caller picks the stream: stdout when help was asked for, so it can be piped, and stderr when
// it stands in for an error message.
void PrintHelp(std::FILE* to) {
    std::fputs("usage: orvik-levels <command> [options]   (--name value or --name=value; -- ends the options)\n"
               "       orvik-levels --help | --version\n\ncommands:\n", to);
    for (const Command& command : COMMANDS) {
        // The texts are passed as a length and a pointer, so they need no terminating null. The
        // precision of %.*s must be an int, hence the casts.
        std::fprintf(to, "  %.*s %.*s\n      %.*s\n", static_cast<int>(command.name.size()), command.name.data(),
                     static_cast<int>(command.usage.size()), command.usage.data(),
                     static_cast<int>(command.summary.size()), command.summary.data());
    }
    std::fputs("\nexit codes: 0 success, 1 a finding, 2 bad usage\n", to);
}

}  // namespace

int main(int argc, char** argv) {
    // A tool ended by Ctrl-C or a kill must not leave its copies of the
    // assets and its data folders behind.
    Engine::TemporaryFolder::RemoveOnSignals();
    // The program name is dropped, so args[0] is the command: "solve L1 --write-thresholds" gives
    // args[0] "solve" and, further down, a rest of "L1" and "--write-thresholds".
    const std::vector<std::string> args(argv + 1, argv + argc);
    // This must come before the tests below, which read args[0] unchecked.
    if (args.empty()) {
        PrintHelp(stderr);
        return Orvik::Tools::EXIT_USAGE;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(stdout);
        return Orvik::Tools::EXIT_SUCCESS_CODE;
    }
    if (args[0] == "--version") {
        std::printf("orvik-levels %s\n", Engine::AppInfo::BuildVersion());
        return Orvik::Tools::EXIT_SUCCESS_CODE;
    }
    for (const Command& command : COMMANDS) {
        if (args[0] != command.name) continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // Help is recognised only directly after the command name; in any later place the word is
        // passed on to the command with the other arguments.
        if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
            std::printf("usage: orvik-levels %.*s %.*s\n  %.*s\n", static_cast<int>(command.name.size()),
                        command.name.data(), static_cast<int>(command.usage.size()), command.usage.data(),
                        static_cast<int>(command.summary.size()), command.summary.data());
            return Orvik::Tools::EXIT_SUCCESS_CODE;
        }
        // A command's own return value becomes the exit code. The handlers are tried in order, so
        // std::exception has to stay last, or it would catch any more specific type derived from
        // it. Unexpected errors share the exit code of a finding, but their message carries the
        // command's name.
        try {
            return command.run(rest);
        } catch (const Orvik::Tools::UsageError& e) {
            std::fprintf(stderr, "orvik-levels %s: %s\nTry 'orvik-levels %s --help' for more information.\n",
                         args[0].c_str(), e.what(), args[0].c_str());
            return Orvik::Tools::EXIT_USAGE;
        } catch (const Orvik::Tools::Finding& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return Orvik::Tools::EXIT_FINDING;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orvik-levels %s: %s\n", args[0].c_str(), e.what());
            return Orvik::Tools::EXIT_FINDING;
        }
    }
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "-x" is reported as an option, "chek" as a command.
    const bool option = args[0].rfind("-", 0) == 0;
    std::fprintf(stderr, "orvik-levels: unknown %s '%s'\nTry 'orvik-levels --help' for more information.\n",
                 option ? "option" : "command", args[0].c_str());
    return Orvik::Tools::EXIT_USAGE;
}
