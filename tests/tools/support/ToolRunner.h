#pragma once
// Runs orvik-levels as a designer does: the executable with its arguments,
// its stdout, its stderr and its exit code.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `scratch` is a folder the run may write its stderr into.
inline ToolRun RunLevelTool(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    std::string command = ShellQuote(ORVIK_LEVELS_EXE);
    for (const auto& arg : args) command += " " + ShellQuote(arg);
    const std::filesystem::path errFile = scratch / "stderr.txt";
    command += " 2>" + ShellQuote(errFile.string());
    ToolRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream err;
    err << in.rdbuf();
    run.err = err.str();
    return run;
}

// The source tree's folders, found from this file.
inline std::filesystem::path SourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

}  // namespace TestSupport
