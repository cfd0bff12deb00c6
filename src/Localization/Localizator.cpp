/*
 * Builds the localization service of a runtime on demand, gives it a starting language and answers
 * text lookups from the table it loaded. Of is the way in: it returns the service already
 * registered, or registers a new one and then picks the language. That first choice goes through
 * SetLanguage like any later switch, so the event is raised for it too.
 */
#include "Localization/Localizator.h"

#include <stdexcept>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Services.h"

namespace Orvik::Localization {

namespace {
// The language source, kept among the runtime's services beside the service.
struct FirstLanguage {
    Localizator::LanguageSource source;
};

LocaleConfig LoadOrFail() {
    auto config = LocaleConfig::LoadConfig();
    if (!config) throw std::invalid_argument("[Localizator] Can't find locale config");
    return std::move(*config);
}
}  // namespace

Localizator::Localizator() : localeConfig(LoadOrFail()) {}

Localizator::Localizator(LocaleConfig config) : localeConfig(std::move(config)) {}

Localizator& Localizator::Of(Engine::ServiceContext& services) {
    if (Localizator* existing = services.Find<Localizator>()) return *existing;
    Localizator& made = services.Emplace<Localizator>();
    // In the services first: the source may reach code that asks for the service again.
    const FirstLanguage* first = services.Find<FirstLanguage>();
    // A source holding no function counts as no source, since calling an empty std::function
    // throws std::bad_function_call.
    made.SetLanguage(first && first->source ? first->source() : GetSystemLanguage());
    return made;
}

Localizator& Localizator::Instance() { return Of(Engine::Runtime::Current().Services()); }

bool Localizator::Exists() {
    return Engine::Runtime::Exists() && Engine::Runtime::Current().Services().Find<Localizator>() != nullptr;
}

void Localizator::SetLanguageSource(Engine::ServiceContext& services, LanguageSource source) {
    // The old source goes first, so the new one replaces it instead of standing beside it.
    services.Withdraw<FirstLanguage>();
    services.Emplace<FirstLanguage>(FirstLanguage{std::move(source)});
}

Languages Localizator::GetSystemLanguage() {
    return Engine::App::SystemLanguage() == "ru" ? Languages::Rus : Languages::En;
}

void Localizator::SetLanguage(Languages value) {
    // Stored before raising, because listeners read the language back from the service: LocaleText
    // ignores the event's argument and asks for the font again.
    language = value;
    OnLanguageChanged.Raise(value);
}

std::string Localizator::GetText(std::string_view id) const { return GetText(id, language); }

std::string Localizator::GetText(std::string_view id, Languages lang) const {
    if (!id.empty())
        if (const std::string* text = localeConfig.FindText(id, lang)) return *text;
    // Reached by an empty id, which skips the table and is logged as '', and by a lookup that
    // found nothing.
    std::string line = "[Localizator] Can't find '";
    if (!id.empty()) line += id;
    line += "' key in localization dictionary";
    Engine::Log::Error(line);
    return {};
}

}  // namespace Orvik::Localization
