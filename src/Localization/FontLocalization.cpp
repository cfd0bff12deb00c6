/*
 * Falls back to defaultFont when a language has no entry; the returned reference points into this
 * object.
 */
#include "Localization/FontLocalization.h"

namespace Orvik::Localization {

const std::string& FontLocalization::GetFont(Languages language) const {
    auto it = fontDictionary.find(language);
    return it == fontDictionary.end() ? defaultFont : it->second;
}

}  // namespace Orvik::Localization
