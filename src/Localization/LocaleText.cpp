/*
 * Fills the text element on its own entity from a localized string and refreshes it on every
 * language change while enabled. OnEnable looks the element up, fills it and subscribes; OnDisable
 * drops the subscription. The setter and the language handler both end in UpdateText, which relies
 * on the pointer OnEnable cached.
 */
#include "Localization/LocaleText.h"

#include <stdexcept>

#include "Localization/Localizator.h"
#include "engine/Services.h"
#include "engine/UiText.h"

namespace Orvik::Localization {

void LocaleText::SetTextLocale(LocaleString value) {
    textLocale = std::move(value);
    // Before the first enable there is no cached element to write to, so the new key is only
    // stored and OnEnable shows it later.
    if (isShow) UpdateText();
}

void LocaleText::UpdateText() {
    textElement->text = textLocale.Text();
    textElement->font = Localizator::Of(Services()).Font();
}

void LocaleText::UpdateTextEditor() {
    Engine::Text& element = FindTextElement();
    element.text = textLocale.Text();
    element.font = textLocale.Font();
}

void LocaleText::OnEnable() {
    textElement = &FindTextElement();
    UpdateText();
    // A scoped subscription: it ends with this component even if the service
    // has already gone with the runtime.
    languageSubscription =
        Localizator::Of(Services()).OnLanguageChanged.SubscribeScoped([this](Languages language) { LanguageChanged(language); });
    isShow = true;
}

void LocaleText::OnDisable() {
    languageSubscription.Reset();
    isShow = false;
}

void LocaleText::LanguageChanged(Languages) { UpdateText(); }

Engine::Text& LocaleText::FindTextElement() const {
    Engine::Text* element = Get<Engine::Text>();
    if (!element) throw std::logic_error("LocaleText needs a Text on the same entity");
    return *element;
}

}  // namespace Orvik::Localization
