/*
 * Builds the locale table from JSON. LoadConfig fetches the asset and passes it to FromJson, which
 * uses JsonReader to check keys and name places but walks the raw objects itself, because the text
 * keys and languages are not known in advance. The texts of each key and the font dictionary both
 * go through ReadLanguageStrings, so the same language rules hold for them.
 */
#include "Localization/LocaleConfig.h"

#include "Levels/JsonReader.h"
#include "Localization/LanguageNames.h"
#include "engine/Assets.h"

namespace Orvik::Localization {

namespace {

using Levels::Json;
using Levels::JsonReader;

// Child("localeDictionary", "menu_play") gives "localeDictionary.menu_play"; an empty path gives
// the key alone, without a leading dot.
std::string Child(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// { "En": "...", "Rus": "..." } -> language -> string, in the table's words.
std::map<Languages, std::string> ReadLanguageStrings(const Json& json, const std::string& source,
                                                     const std::string& path) {
    JsonReader here(json, source, path);
    if (!json.is_object()) here.Fail("expected an object of languages");
    std::map<Languages, std::string> strings;
    for (const auto& [name, value] : json.items()) {
        // Built before the name is parsed, so an unknown language is reported at its own path,
        // such as localeDictionary.menu_play.Xx.
        JsonReader item(value, source, Child(path, name));
        auto language = ParseLanguage(name);
        if (!language) item.Fail("unknown language name \"" + name + "\"");
        strings[*language] = item.String();
    }
    return strings;
}

}  // namespace

std::optional<LocaleConfig> LocaleConfig::LoadConfig() {
    auto json = Engine::Assets::LoadJson(FILE_PATH);
    if (!json) return std::nullopt;
    return FromJson(*json, std::string(FILE_PATH));
}

LocaleConfig LocaleConfig::FromJson(const Json& json, std::string source) {
    // The readers check that each key exists (and name the place when one is
    // missing) before the raw values are walked.
    JsonReader root(json, source);
    root.Key("localeDictionary");
    const Json& dictionary = json.at("localeDictionary");
    if (!dictionary.is_object()) JsonReader(dictionary, source, "localeDictionary").Fail("expected an object of text keys");

    LocaleConfig config;
    for (const auto& [key, entry] : dictionary.items())
        config.localeDictionary.emplace(key, LanguageWrapper(ReadLanguageStrings(entry, source, Child("localeDictionary", key))));

    const JsonReader fonts = root.Key("fonts");
    fonts.Key("fontDictionary");
    config.fonts.fontDictionary = ReadLanguageStrings(json.at("fonts").at("fontDictionary"), source, "fonts.fontDictionary");
    config.fonts.defaultFont = fonts.Key("defaultFont").String();
    return config;
}

const std::string* LocaleConfig::FindText(std::string_view id, Languages language) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = localeDictionary.find(id);
    return it == localeDictionary.end() ? nullptr : it->second.Find(language);
}

}  // namespace Orvik::Localization
