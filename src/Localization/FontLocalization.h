#pragma once
// Which font each language is drawn in. A font is named by its resource path
// ("Fonts/Main"); the platform maps the name to a font file that covers the
// language's script.

#include <map>
#include <string>

#include "Localization/Languages.h"

namespace Orvik::Localization {

class FontLocalization {
public:
    // Languages -> font, for the languages that need a font of their own.
    std::map<Languages, std::string> fontDictionary;
    // For every language without an entry above.
    std::string defaultFont;

    const std::string& GetFont(Languages language) const;
};

}  // namespace Orvik::Localization
