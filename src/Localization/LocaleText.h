#pragma once
// Keeps the UI text on its own entity showing a LocaleString in the current
// language and that language's font.
//
// It listens to language changes exactly while it is enabled: a hidden text is
// not touched by a switch and is brought up to date when it is shown again.
// The entity must carry an Engine::Text; enabling the component without one
// fails (the engine logs the error naming the entity).

#include "Localization/Languages.h"
#include "Localization/LocaleString.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Text;
}

namespace Orvik::Localization {

class LocaleText : public Engine::Component {
public:
    LocaleText() = default;
    explicit LocaleText(LocaleString textLocale) : textLocale(std::move(textLocale)) {}

    const LocaleString& TextLocale() const { return textLocale; }
    // Stores the key; while enabled, the text shows it at once.
    void SetTextLocale(LocaleString value);

    // The text element shows the key's text and the current font.
    void UpdateText();
    // Fills the sibling text element from the key whether or not the component
    // is enabled, for builders and tools that want the text right before the
    // component goes live.
    void UpdateTextEditor();

    // Enabled and listening to language changes.
    bool IsShow() const { return isShow; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LanguageChanged(Languages language);
    Engine::Text& FindTextElement() const;

    LocaleString textLocale;
    Engine::Text* textElement = nullptr;
    Engine::Subscription languageSubscription;
    bool isShow = false;
};

}  // namespace Orvik::Localization
