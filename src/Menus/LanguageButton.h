#pragma once

#include <cstdint>
#include <vector>

#include "Localization/Languages.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace Orvik::Menus {

// The language button of the settings window: each tap switches to the next
// language (in the order of their values, round again after the last one).
// Every localized text follows at once; the player's settings take the new
// language in memory, and the settings window's back button saves it.
class LanguageButton : public Engine::Component {
public:
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_HALF = 0.1f;

    void Click();

    const std::vector<Localization::Languages>& Languages() const { return languages; }
    std::int32_t LanguageIndex() const { return languageIndex; }

protected:
    // Listens to its own button and finds the current language in the list.
    void OnCreate() override;

private:
    std::vector<Localization::Languages> languages;
    std::int32_t languageIndex = 0;
    Engine::Tween pulse;
    Engine::Subscription clickSubscription;
};

}  // namespace Orvik::Menus
