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

// A name this version does not know (a newer game's size) reads as the
// normal size, and the rest of the settings still load.
TextSize TextSizeFromName(const std::string& name) { return name == "Large" ? TextSize::Large : TextSize::Normal; }

}  // namespace

const char* TextSizeName(TextSize size) { return size == TextSize::Large ? "Large" : "Normal"; }

void to_json(nlohmann::ordered_json& json, const SettingsData& data) {
    json = nlohmann::ordered_json::object();
    json["Sound"] = data.Sound();
    json["Music"] = data.Music();
    json["Language"] = StoredLanguageName(data.Language());
    json["Analytics"] = data.Analytics();
    json["TextSize"] = TextSizeName(data.GetTextSize());
    json["ReducedMotion"] = data.ReducedMotion();
}

void from_json(const nlohmann::ordered_json& json, SettingsData& data) {
    RecordJson::RequireObject(json, "SettingsData");
    bool flag = false;
    if (RecordJson::Read(json, "Sound", flag)) data.SetSound(flag);
    if (RecordJson::Read(json, "Music", flag)) data.SetMusic(flag);
    if (RecordJson::Read(json, "Analytics", flag)) data.SetAnalytics(flag);
    if (RecordJson::Read(json, "ReducedMotion", flag)) data.SetReducedMotion(flag);
    std::string name;
    if (RecordJson::Read(json, "Language", name)) data.SetLanguage(LanguageFromName(name));
    if (RecordJson::Read(json, "TextSize", name)) data.SetTextSize(TextSizeFromName(name));
}

}  // namespace Orvik::Global
