/*
 * Moves to the next language on each tap and answers with a short pulse of the button. OnCreate
 * fills the list and finds the starting index, which Click then advances. Click sets the language
 * on the service, which notifies its listeners, and then copies it into the settings.
 */
#include "Menus/LanguageButton.h"

#include "Global/AudioManager.h"
#include "Global/GameData.h"
#include "Global/Main.h"
#include "Localization/LanguageNames.h"
#include "Localization/Localizator.h"
#include "engine/Services.h"
#include "engine/TweenTransform.h"
#include "engine/UiButton.h"

namespace Orvik::Menus {

void LanguageButton::OnCreate() {
    if (auto* button = Get<Engine::Button>())
        clickSubscription = button->Clicked.SubscribeScoped([this] { Click(); });
    languages = Localization::AllLanguages();
    const Localization::Languages current = Localization::Localizator::Of(Services()).Language();
    // Stays 0 if the current language is not in the list.
    languageIndex = 0;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == current) languageIndex = static_cast<std::int32_t>(i);
}

void LanguageButton::Click() {
    Global::Main& root = Global::Main::Of(Services());
    root.Audio().PlayClick();
    // Wraps at the end: with three languages, index 2 becomes (2 + 1) % 3 = 0. The list must not
    // be empty, as the remainder would divide by zero.
    languageIndex = (languageIndex + 1) % static_cast<std::int32_t>(languages.size());
    Localization::Localizator& localizator = Localization::Localizator::Of(Services());
    localizator.SetLanguage(languages[static_cast<std::size_t>(languageIndex)]);
    root.Data().Settings().SetLanguage(localizator.Language());
    // A pulse started over an unfinished one would take its grown scale as
    // the rest size; quick taps restart it from the button's true size.
    pulse.Kill();
    GetTransform().SetLocalScale({1, 1, 1});
    // Two passes of 0.1 seconds: up to 1.1 and back to 1.
    pulse = Engine::Tweens::ScaleTo(GetTransform(), PULSE_SCALE, PULSE_HALF)
                .Easing(Engine::Ease::InOutSine)
                .Loop(2, Engine::LoopMode::BackAndForth);
}

}  // namespace Orvik::Menus
