#pragma once
// The languages by name. Authored data (the locale table, the settings file)
// names languages ("En", "Rus"), never numbers, so that adding a language can
// never shift what an existing file means.

#include <optional>
#include <string_view>
#include <vector>

#include "Localization/Languages.h"

namespace Orvik::Localization {

// Every language in ascending order of its value: the order the language
// button cycles through.
const std::vector<Languages>& AllLanguages();
// "En" for En; nothing for a value outside the enumeration.
std::optional<std::string_view> LanguageName(Languages language);
// The language by its exact, case-sensitive name.
std::optional<Languages> ParseLanguage(std::string_view name);

}  // namespace Orvik::Localization
