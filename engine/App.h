#pragma once
// Application facts: the version, the per-user data folder and the system
// language, and the application's life-cycle events. Reached through the
// static access points in namespace App.
//
// Life-cycle events are raised by the backend on the main thread, at the start
// of a frame while it reads the input, and by nothing else: anyone subscribes,
// only an Engine::Platform raises them (Platform::Announce).
// - ToBackground: the application is about to be hidden (a phone's home
//   button, a call). It may be stopped without further notice, so whatever
//   must survive is saved here.
// - ToForeground: it is shown again.
// - Quitting: the user closed the window or the system is ending the
//   application; the frame loop stops soon after. Raised once.
// The headless backend hears no system; a test makes it announce one
// (HeadlessPlatform::SendToBackground and the others).

#include <filesystem>
#include <string>

#include "engine/Event.h"

namespace Engine {

class Platform;
struct RuntimeOptions;

// One of the application's life-cycle events: only a backend raises it.
using AppEvent = OwnedEvent<Platform>;

class AppInfo {
public:
    explicit AppInfo(const RuntimeOptions& options);

    const std::string& Version() const { return version_; }
    // Empty when there is none (no home): nothing can be saved then.
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // Two-letter lower-case language code from the locale ("en", "ru", ...).
    const std::string& SystemLanguage() const { return language_; }

    AppEvent ToBackground;
    AppEvent ToForeground;
    AppEvent Quitting;

    // The game asks to end (back pressed at its first menu). A backend that
    // can end ends the loop as for a closed window, Quitting raised first; a
    // browser page cannot and goes on.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // A backend that cannot end answers the request its own way and forgets
    // it, so that the next one is seen too.
    void ClearQuitRequest() { quitRequested_ = false; }

    // The version of this build: `git describe` of its source when it was
    // built from a checkout, else the project's version number. Defined in
    // a source file the build generates.
    static const char* BuildVersion();
    // Folder that holds the running executable (empty when unknown).
    static std::filesystem::path ExecutableFolder();
    // Where a desktop keeps the data without a platform folder of its own
    // (the window backend asks the platform first, where it has one):
    // $XDG_DATA_HOME/orvik, else ~/.local/share/orvik; empty without either.
    static std::filesystem::path DesktopDataFolder(const std::string& xdgDataHome, const std::string& home);
    // "ru" from "ru_RU.UTF-8", "en" from "C" or an empty locale.
    static std::string LanguageFromLocale(const std::string& locale);

private:
    std::string version_;
    std::filesystem::path dataFolder_;
    std::string language_;
    bool quitRequested_ = false;
};

namespace App {
const std::string& Version();
const std::filesystem::path& DataFolder();
const std::string& SystemLanguage();
AppEvent& ToBackground();
AppEvent& ToForeground();
AppEvent& Quitting();
void RequestQuit();
}  // namespace App

}  // namespace Engine
