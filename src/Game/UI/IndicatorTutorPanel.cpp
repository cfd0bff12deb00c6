/*
 * Puts the template's icon and hint on the page; both targets must already be set.
 */
#include "Game/UI/IndicatorTutorPanel.h"

#include "Localization/LocaleText.h"
#include "engine/UiImage.h"

namespace Orvik::Game::UI {

void IndicatorTutorPanel::Init() {
    iconImage->sprite = iconSprite;
    hintText->SetTextLocale(hintLocaleText);
}

}  // namespace Orvik::Game::UI
