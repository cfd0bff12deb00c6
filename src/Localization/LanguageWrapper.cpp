/*
 * Find points into the map, so a later Set for that language changes the text seen.
 */
#include "Localization/LanguageWrapper.h"

namespace Orvik::Localization {

const std::string* LanguageWrapper::Find(Languages language) const {
    auto it = texts.find(language);
    return it == texts.end() ? nullptr : &it->second;
}

}  // namespace Orvik::Localization
