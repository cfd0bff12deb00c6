#pragma once

#include "Menus/BaseMenu.h"

namespace Engine {
class Text;
}

namespace Orvik::Menus {

// The hidden developer menu, opened by quick taps on the studio logo: it
// shows the player's group in the timer experiment and can clear the saved
// progress or open every level. Its handlers are bound to its buttons by the
// scene data.
class CheatMenu : public BaseMenu {
public:
    // Scene data.
    Engine::Text* groupText = nullptr;

    // Deletes the saved general data; what is in memory stays until the next start.
    void ClearData();
    // Opens every level of the catalogue and saves the general data.
    void OpenAllLevels();
    void Back();

protected:
    // "Group: " and the experiment's group, once the menu is first shown.
    void OnBegin() override;
};

}  // namespace Orvik::Menus
