#pragma once
// A tutorial page that names one thing on the board: its icon and a hint
// text in the player's language ("A tower takes one point of power").

#include <string>

#include "Game/UI/BaseTutorPanel.h"
#include "Localization/LocaleString.h"

namespace Engine {
class Image;
}
namespace Orvik::Localization {
class LocaleText;
}

namespace Orvik::Game::UI {

class IndicatorTutorPanel : public BaseTutorPanel {
public:
    // Template data: where the icon and the hint go, and what they show.
    Engine::Image* iconImage = nullptr;
    Localization::LocaleText* hintText = nullptr;
    std::string iconSprite;
    Localization::LocaleString hintLocaleText;

    // The icon shows iconSprite, the hint follows hintLocaleText.
    void Init() override;
};

}  // namespace Orvik::Game::UI
