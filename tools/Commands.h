#pragma once
// The commands of orvik-levels. Each command lives in its own source file and
// has one entry point; main.cpp lists them in its command table. To add a
// command: write tools/<Name>Command.cpp with its entry point, declare it
// here, and add a row to the table.

#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Tools {

// Exit codes of every command.
constexpr int EXIT_SUCCESS_CODE = 0;
constexpr int EXIT_FINDING = 1;  // the level has a problem (or the search failed)
constexpr int EXIT_USAGE = 2;    // the command line is wrong or names what is not there

struct Command {
    std::string_view name;
    std::string_view usage;    // the arguments after the name
    std::string_view summary;  // one line for --help
    // Gets the arguments after the command's name; returns the exit code.
    int (*run)(const std::vector<std::string>& args);
};

// route LEVEL [--assets DIR] [--rotate X,Y[:N]]... [--turning X,Y]...
int RunRoute(const std::vector<std::string>& args);
// check [--assets DIR]
int RunCheck(const std::vector<std::string>& args);
// solve LEVEL [--assets DIR]
int RunSolve(const std::vector<std::string>& args);
// simulate LEVEL [--assets DIR] [--data-dir DIR] [--group A|B] [--script "..."]
int RunSimulate(const std::vector<std::string>& args);
// generate --seed N --tiles K [--towers T] [--shipyards S] [--castle-power P] [--out FILE] [--assets DIR]
int RunGenerate(const std::vector<std::string>& args);
// report [--assets DIR]
int RunReport(const std::vector<std::string>& args);

}  // namespace Orvik::Tools
