#pragma once
// Application facts: the version, the per-user data folder and the system
// language. Reached through the static access points in namespace App.

#include <filesystem>
#include <string>

namespace Engine {

struct RuntimeOptions;

class AppInfo {
public:
    explicit AppInfo(const RuntimeOptions& options);

    const std::string& Version() const { return version_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // Two-letter lower-case language code from the locale ("en", "ru", ...).
    const std::string& SystemLanguage() const { return language_; }

    // Folder that holds the running executable (empty when unknown).
    static std::filesystem::path ExecutableFolder();
    // "ru" from "ru_RU.UTF-8", "en" from "C" or an empty locale.
    static std::string LanguageFromLocale(const std::string& locale);

private:
    std::string version_;
    std::filesystem::path dataFolder_;
    std::string language_;
};

namespace App {
const std::string& Version();
const std::filesystem::path& DataFolder();
const std::string& SystemLanguage();
}  // namespace App

}  // namespace Engine
