#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/UiButton.h"

namespace Orvik::Menus {

class MenuManager;

// The studio's logo: a few quick taps in a row open the developer menu. Each
// tap within MAX_PAUSE seconds (game time) of the previous one counts on; a
// longer pause starts the count again.
class StudioLogo : public Engine::Component, public Engine::UiClickHandler {
public:
    static constexpr float MAX_PAUSE = 0.5f;

    // Scene data.
    MenuManager* manager = nullptr;
    std::int32_t availableClicks = 3;

    void OnUiClick(const Engine::UiClick& click) override;

    std::int32_t ClickCount() const { return clickCount; }

private:
    std::int32_t clickCount = 0;
    float lastClickTime = 0;
};

}  // namespace Orvik::Menus
