#pragma once
// A reference to one text key of the locale table, embedded in components and
// templates; it resolves to the current language's text and font through the
// localization service. An empty key stands for "no key": it resolves to the
// empty string with the service's error line. A plain value copied into any
// component or template, it has no owner to ask: it finds the service of the
// runtime that is current (Localizator::Instance()).

#include <cstddef>
#include <functional>
#include <string>

#include "Localization/Languages.h"

namespace Orvik::Localization {

class LocaleString {
public:
    LocaleString() = default;
    LocaleString(const LocaleString& other) = default;
    LocaleString& operator=(const LocaleString& other) = default;
    explicit LocaleString(std::string localeId) : localeId(std::move(localeId)) {}

    // The key, or the empty string when there is none.
    const std::string& LocaleId() const { return localeId; }
    void SetLocaleId(std::string id) { localeId = std::move(id); }

    // The key's text in the current language.
    std::string Text() const;
    // The current language's font.
    const std::string& Font() const;
    // The key's text in `language`.
    std::string GetText(Languages language) const;

    // Equal when the keys are.
    bool operator==(const LocaleString& other) const = default;
    // The key's hash; 0 for no key.
    std::size_t Hash() const;

private:
    std::string localeId;
};

}  // namespace Orvik::Localization

template <>
struct std::hash<Orvik::Localization::LocaleString> {
    std::size_t operator()(const Orvik::Localization::LocaleString& value) const noexcept { return value.Hash(); }
};
