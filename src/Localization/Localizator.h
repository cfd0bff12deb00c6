#pragma once
// The localization service: the current language, text and font lookups, and
// the announcement of every language change.
//
// The service is one of the runtime's services (Engine::ServiceContext),
// made on first use (loading the locale table once) and put there before its
// first language is set, so that whatever the language source reaches for
// (the application root, which subscribes to OnLanguageChanged during its own
// start-up) finds the service already there. The service and the language
// source go with the runtime, so every runtime starts clean.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Localization/Languages.h"
#include "Localization/LocaleConfig.h"
#include "engine/Event.h"

namespace Engine {
class ServiceContext;
}

namespace Orvik::Localization {

class Localizator {
public:
    // Gives the language the service starts in. The application root installs
    // one that reads the player's settings.
    using LanguageSource = std::function<Languages()>;

    // Loads the locale table. Throws std::invalid_argument with the message
    // "[Localizator] Can't find locale config" when the asset is missing.
    Localizator();
    // A service over a table in hand (tools, tests); starts in English.
    explicit Localizator(LocaleConfig config);
    Localizator(const Localizator&) = delete;
    Localizator& operator=(const Localizator&) = delete;

    // The service among `services`, created there on first use. When the
    // table cannot be loaded the error leaves this call and nothing is kept,
    // so the next call tries again. Components pass their own Services().
    static Localizator& Of(Engine::ServiceContext& services);
    // The same for the current runtime, for plain values such as a
    // LocaleString, which have no owner to ask.
    static Localizator& Instance();
    // Whether Instance() would hand out an existing service (without creating
    // it); false with no runtime.
    static bool Exists();
    // Where the first language comes from, for a service created among
    // `services` after this call. Without a source (or with an empty one), the
    // system language rule decides.
    static void SetLanguageSource(Engine::ServiceContext& services, LanguageSource source);
    // Rus on a Russian system, En on any other.
    static Languages GetSystemLanguage();

    Languages Language() const { return language; }
    // Stores the language and raises OnLanguageChanged with it, every time, also
    // when it did not change: listeners refresh on every set.
    void SetLanguage(Languages value);
    // The font for the current language.
    const std::string& Font() const { return localeConfig.GetFont(language); }

    // The key's text in the current language.
    std::string GetText(std::string_view id) const;
    // The key's text in `language`. An empty key, a key the table lacks or one
    // without a text for `language` logs
    //   [Localizator] Can't find '<id>' key in localization dictionary
    // as an error and gives the empty string.
    std::string GetText(std::string_view id, Languages language) const;

    const LocaleConfig& Config() const { return localeConfig; }

    Engine::OwnedEvent<Localizator, Languages> OnLanguageChanged;

private:
    const LocaleConfig localeConfig;
    Languages language = Languages::En;
};

}  // namespace Orvik::Localization
