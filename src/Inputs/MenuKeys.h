#pragma once
// The keys of a scene's menus: Escape and a phone's back key press the top
// menu's way back (close the window, pause the level, continue), Enter and
// Space its default button (play, continue, next). A click through the
// button's own listeners, so a key does exactly what a tap on the button
// does, sound and press animation included.

#include <functional>

#include "Inputs/KeyTargets.h"
#include "engine/Component.h"

namespace Orvik::Inputs {

class MenuKeys : public Engine::Component {
public:
    // Scene data: the keys of the menu on top now.
    std::function<KeyTargets()> current;
    // What back does when the top menu has no way back (the main menu: the
    // game ends); nothing when empty.
    std::function<void()> backAtRoot;

    // Presses the first of `buttons` that can be pressed now; false when none can.
    static bool PressFirst(const std::vector<Engine::Button*>& buttons);

protected:
    void OnFrame() override;
};

}  // namespace Orvik::Inputs
