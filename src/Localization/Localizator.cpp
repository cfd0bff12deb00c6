/*
 * Holds the current language and answers text and font requests from one loaded table. Instance
 * creates the service on demand, registers its removal at shutdown and then picks the first
 * language, from the installed source or else the system. SetLanguageSource therefore has to run
 * before the first Instance call to affect that choice.
 */
#include "Localization/Localizator.h"

#include <stdexcept>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Orvik::Localization {

std::unique_ptr<Localizator> Localizator::instance;
Localizator::LanguageSource Localizator::languageSource;

namespace {
LocaleConfig LoadOrFail() {
    auto config = LocaleConfig::LoadConfig();
    if (!config) throw std::invalid_argument("[Localizator] Can't find locale config");
    return std::move(*config);
}
}  // namespace

Localizator::Localizator() : localeConfig(LoadOrFail()) {}

Localizator::Localizator(LocaleConfig config) : localeConfig(std::move(config)) {}

Localizator& Localizator::Instance() {
    if (!instance) {
        instance = std::make_unique<Localizator>();
        Engine::Runtime::Current().OnShutdown([] { instance.reset(); });
        // Registered first: the source may reach code that takes Instance() again.
        instance->SetLanguage(languageSource ? languageSource() : GetSystemLanguage());
    }
    return *instance;
}

bool Localizator::Exists() { return instance != nullptr; }

void Localizator::SetLanguageSource(LanguageSource source) {
    languageSource = std::move(source);
    Engine::Runtime::Current().OnShutdown([] { languageSource = nullptr; });
}

Languages Localizator::GetSystemLanguage() {
    return Engine::App::SystemLanguage() == "ru" ? Languages::Rus : Languages::En;
}

void Localizator::SetLanguage(Languages value) {
    // Stored before the event is raised, so a listener that asks for the text or font in its
    // handler gets the new language.
    language = value;
    OnLanguageChanged.Raise(value);
}

std::string Localizator::GetText(std::string_view id) const { return GetText(id, language); }

std::string Localizator::GetText(std::string_view id, Languages lang) const {
    // A missing key and a missing translation both give null here, so they share the error line
    // below. A hit is returned as a copy, which can outlive the service.
    if (!id.empty())
        if (const std::string* text = localeConfig.FindText(id, lang)) return *text;
    std::string line = "[Localizator] Can't find '";
    if (!id.empty()) line += id;
    line += "' key in localization dictionary";
    Engine::Log::Error(line);
    return {};
}

}  // namespace Orvik::Localization
