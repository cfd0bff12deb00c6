#pragma once
// Shows one in-level menu at a time and freezes the game (time scale 0) while
// a menu other than the heads-up menu is up.
//
// So far it knows the menus the level scene gives it and switches between
// them; the heads-up menu and the tutorial window are still to come. Until
// then the manager keeps the level's tutorial panels and whether they should
// open at once, as the level driver handed them over, for those menus to
// take up.

#include <map>
#include <string>
#include <vector>

#include "Game/UI/GameMenuName.h"
#include "engine/Entity.h"

namespace Orvik::Game::UI {

class BaseGameMenu;

class GameMenuManager : public Engine::Component {
public:
    // Scene data: the menus by name.
    std::map<GameMenuName, BaseGameMenu*> menus;

    // The heads-up menu becomes current (it is shown in the scene from the
    // start; nothing opens). Called once by the level driver.
    void Init();
    // Switches to the named menu and freezes the game; returns the menu for
    // the caller to configure before it opens. The previous menu closes first
    // and the named one opens when that close is done. A name the scene did
    // not register throws std::out_of_range before anything changes.
    BaseGameMenu& OpenMenu(GameMenuName menuName);
    // Closes the current menu, shows the heads-up menu and gives back the time
    // scale the last OpenMenu found.
    void BackToMain();
    // The level's tutorial panels (template paths, in showing order) and
    // whether the tutorial should open at once.
    void SetTutors(const std::vector<std::string>& panels, bool openNow);

    // The menu shown, or about to be shown once the previous one has closed;
    // null before Init, and while the scene has no heads-up menu.
    BaseGameMenu* CurrentMenu() const { return currentMenu; }
    float PrevTimeScale() const { return prevTimeScale; }

    // What SetTutors was last given; TutorsSet is false until the first call.
    bool TutorsSet() const { return tutorsSet; }
    const std::vector<std::string>& TutorPanels() const { return tutorPanels; }
    bool TutorOpenNow() const { return tutorOpenNow; }
    bool TutorExist() const { return !tutorPanels.empty(); }

private:
    BaseGameMenu* Find(GameMenuName name) const;

    BaseGameMenu* currentMenu = nullptr;
    float prevTimeScale = 1.0f;
    bool tutorsSet = false;
    std::vector<std::string> tutorPanels;
    bool tutorOpenNow = false;
};

}  // namespace Orvik::Game::UI
