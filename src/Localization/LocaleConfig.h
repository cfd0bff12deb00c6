#pragma once
// The locale table (assets/Configs/LocaleConfig.json): every player-visible
// text by key, one string per language, and the font of each language.
//
// { "localeDictionary": { "menu_play": { "En": "Play", "Rus": "Играть" }, ... },
//   "fonts": { "fontDictionary": { "En": "Fonts/Main" }, "defaultFont": "Fonts/Main" } }
//
// Languages are named ("En", "Rus"). A language may be missing from an entry or
// from the font dictionary (lookups then fail softly, see Localizator); an
// unknown language name or a text that is not a string is an authoring error
// and fails loudly, naming the place.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Localization/FontLocalization.h"
#include "Localization/LanguageWrapper.h"
#include "Localization/Languages.h"

namespace Orvik::Localization {

class LocaleConfig {
public:
    static constexpr std::string_view FILE_PATH = "Configs/LocaleConfig";

    // Text key -> its translations.
    std::map<std::string, LanguageWrapper, std::less<>> localeDictionary;
    FontLocalization fonts;

    // The table from the assets, or nothing when the asset is missing or is not
    // JSON. A table that is JSON but malformed throws: std::out_of_range for a
    // missing key, std::invalid_argument for a value of the wrong kind.
    static std::optional<LocaleConfig> LoadConfig();
    static LocaleConfig FromJson(const nlohmann::ordered_json& json, std::string source = {});

    // The font for `language`, or the default font when it has none of its own.
    const std::string& GetFont(Languages language) const { return fonts.GetFont(language); }
    // The text of `id` in `language`, or null when the key or that language's
    // text is missing. The pointer lives as long as this table.
    const std::string* FindText(std::string_view id, Languages language) const;
};

}  // namespace Orvik::Localization
