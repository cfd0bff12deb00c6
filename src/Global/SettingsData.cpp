#include "Global/SettingsData.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"
#include "Localization/LanguageNames.h"

namespace Orvik::Global {

namespace {

using Localization::Languages;

// By the languages' own names table, the one the locale table is read with:
// a language added there is stored by name here too.
std::string_view StoredLanguageName(Languages language) {
    if (auto name = Localization::LanguageName(language)) return *name;
    throw std::invalid_argument("language " + std::to_string(static_cast<int>(language)) + " has no name");
}

Languages LanguageFromName(const std::string& name) {
    if (auto language = Localization::ParseLanguage(name)) return *language;
    throw std::invalid_argument("unknown language '" + name + "'");
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const SettingsData& data) {
    json = nlohmann::ordered_json::object();
    json["Sound"] = data.Sound();
    json["Music"] = data.Music();
    json["Language"] = StoredLanguageName(data.Language());
    json["Analytics"] = data.Analytics();
}

void from_json(const nlohmann::ordered_json& json, SettingsData& data) {
    RecordJson::RequireObject(json, "SettingsData");
    bool flag = false;
    if (RecordJson::Read(json, "Sound", flag)) data.SetSound(flag);
    if (RecordJson::Read(json, "Music", flag)) data.SetMusic(flag);
    if (RecordJson::Read(json, "Analytics", flag)) data.SetAnalytics(flag);
    std::string language;
    if (RecordJson::Read(json, "Language", language)) data.SetLanguage(LanguageFromName(language));
}

}  // namespace Orvik::Global
