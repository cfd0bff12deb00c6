/*
 * Resolves the key through the shared service on each call, so the first call may create that
 * service and a language switch shows in the next result.
 */
#include "Localization/LocaleString.h"

#include "Localization/Localizator.h"

namespace Orvik::Localization {

std::string LocaleString::Text() const {
    Localizator& localizator = Localizator::Instance();
    return localizator.GetText(localeId, localizator.Language());
}

const std::string& LocaleString::Font() const { return Localizator::Instance().Font(); }

std::string LocaleString::GetText(Languages language) const {
    return Localizator::Instance().GetText(localeId, language);
}

// Equal keys give equal hashes, as unordered containers require.
std::size_t LocaleString::Hash() const { return localeId.empty() ? 0 : std::hash<std::string>{}(localeId); }

}  // namespace Orvik::Localization
