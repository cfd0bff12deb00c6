/*
 * Maps languages to names and back by scanning one small table, so both directions and the full
 * list stay in step. A miss in either direction gives an empty optional, which callers must check.
 */
#include "Localization/LanguageNames.h"

#include <array>
#include <utility>

namespace Orvik::Localization {

namespace {
// Adding a language: a value in Languages and its name here, in value order.
constexpr std::array<std::pair<Languages, std::string_view>, 2> NAMES{{
    {Languages::En, "En"},
    {Languages::Rus, "Rus"},
}};
}  // namespace

const std::vector<Languages>& AllLanguages() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<Languages> all = [] {
        std::vector<Languages> values;
        for (const auto& [value, name] : NAMES) values.push_back(value);
        return values;
    }();
    return all;
}

std::optional<std::string_view> LanguageName(Languages language) {
    for (const auto& [value, name] : NAMES)
        if (value == language) return name;
    return std::nullopt;
}

std::optional<Languages> ParseLanguage(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Orvik::Localization
