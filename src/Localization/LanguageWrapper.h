#pragma once
// One entry of the locale table: a text key's translations, one per language
// it has been translated into.

#include <map>
#include <string>

#include "Localization/Languages.h"

namespace Orvik::Localization {

class LanguageWrapper {
public:
    LanguageWrapper() = default;
    explicit LanguageWrapper(std::map<Languages, std::string> texts) : texts(std::move(texts)) {}

    // The text in `language`, or null when the key is not translated into it.
    // The pointer lives as long as this entry.
    const std::string* Find(Languages language) const;
    void Set(Languages language, std::string text) { texts[language] = std::move(text); }
    const std::map<Languages, std::string>& Texts() const { return texts; }

private:
    std::map<Languages, std::string> texts;
};

}  // namespace Orvik::Localization
