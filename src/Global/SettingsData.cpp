#include "Global/SettingsData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Global/RecordJson.h"

namespace Orvik::Global {

namespace {

using Localization::Languages;

const char* LanguageName(Languages language) {
    switch (language) {
        case Languages::En: return "En";
        case Languages::Rus: return "Rus";
    }
    throw std::invalid_argument("language " + std::to_string(static_cast<int>(language)) + " has no name");
}

Languages LanguageFromName(const std::string& name) {
    if (name == "En") return Languages::En;
    if (name == "Rus") return Languages::Rus;
    throw std::invalid_argument("unknown language '" + name + "'");
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const SettingsData& data) {
    json = nlohmann::ordered_json::object();
    json["Sound"] = data.Sound();
    json["Music"] = data.Music();
    json["Language"] = LanguageName(data.Language());
}

void from_json(const nlohmann::ordered_json& json, SettingsData& data) {
    RecordJson::RequireObject(json, "SettingsData");
    bool flag = false;
    if (RecordJson::Read(json, "Sound", flag)) data.SetSound(flag);
    if (RecordJson::Read(json, "Music", flag)) data.SetMusic(flag);
    std::string language;
    if (RecordJson::Read(json, "Language", language)) data.SetLanguage(LanguageFromName(language));
}

}  // namespace Orvik::Global
