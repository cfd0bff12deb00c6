/*
 * Settles the version, data folder and language once, when AppInfo is constructed, from the
 * runtime options first and the environment after them. The functions in namespace App keep
 * nothing themselves: each asks the current Runtime for its AppInfo, so a Runtime has to be
 * current before they are called.
 */
#include "engine/App.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/Runtime.h"

namespace Engine {

namespace {
// A variable set to an empty string counts as unset, so a chain of calls moves on to the next
// name.
std::string EnvOr(const char* name, const std::string& fallback = {}) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

}  // namespace

std::filesystem::path AppInfo::DesktopDataFolder(const std::string& xdgDataHome, const std::string& home) {
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored. No
    // shared fallback (a /tmp folder is anyone's to read or replace): with
    // no home there is no data folder, and the game plays without saving.
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "orvik";
    if (!home.empty() && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "share" / "orvik";
    return {};
}

AppInfo::AppInfo(const RuntimeOptions& options) : version_(BuildVersion()) {
    // The option and ORVIK_DATA_DIR are taken as they stand, even when relative; only the desktop
    // folders must be absolute.
    if (!options.dataFolder.empty()) dataFolder_ = options.dataFolder;
    else if (std::string env = EnvOr("ORVIK_DATA_DIR"); !env.empty()) dataFolder_ = env;
    else dataFolder_ = DesktopDataFolder(EnvOr("XDG_DATA_HOME"), EnvOr("HOME"));

    std::string locale;
    // A given locale wins even when it is empty: the environment is then not consulted and the
    // language becomes "en".
    if (options.systemLocale) locale = *options.systemLocale;
    else locale = EnvOr("LC_ALL", EnvOr("LC_MESSAGES", EnvOr("LANG")));
    language_ = LanguageFromLocale(locale);
}

std::filesystem::path AppInfo::ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

std::string AppInfo::LanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot and leaves "c". "posix" has to be caught before the cut to two
    // letters, which would turn it into "po".
    if (code.size() < 2 || code == "c" || code == "posix") return "en";
    return code.substr(0, 2);
}

namespace App {
const std::string& Version() { return Runtime::Current().App().Version(); }
const std::filesystem::path& DataFolder() { return Runtime::Current().App().DataFolder(); }
const std::string& SystemLanguage() { return Runtime::Current().App().SystemLanguage(); }
AppEvent& ToBackground() { return Runtime::Current().App().ToBackground; }
AppEvent& ToForeground() { return Runtime::Current().App().ToForeground; }
AppEvent& Quitting() { return Runtime::Current().App().Quitting; }
void RequestQuit() { Runtime::Current().App().RequestQuit(); }
}  // namespace App

}  // namespace Engine
