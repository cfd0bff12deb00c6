/*
 * Counts quick taps on the logo and opens the developer menu.
 */
#include "Menus/StudioLogo.h"

#include "Menus/MenuManager.h"
#include "engine/Time.h"

namespace Orvik::Menus {

void StudioLogo::OnUiClick(const Engine::UiClick&) {
    const float now = Engine::Time::Elapsed();
    // With three needed, taps at 10.0, 10.4 and 10.8 s count 1, 2, 3; a gap of exactly 0.5 s still
    // counts on.
    clickCount = now - lastClickTime > MAX_PAUSE ? 1 : clickCount + 1;
    lastClickTime = now;
    if (clickCount >= availableClicks) {
        clickCount = 0;
        manager->OpenMenu(MenuName::Develop);
    }
}

}  // namespace Orvik::Menus
