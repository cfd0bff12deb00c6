#pragma once
// Shows one in-level menu at a time and freezes the game (time scale 0) while
// a menu other than the heads-up menu is up. Menus switch with their own
// animations: the previous menu closes first, and the next opens when that
// close is done. It also leaves the level, for the main menu or for a fresh
// load of the level scene, and hands the level's tutorial panels to the
// tutorial window.

#include <map>
#include <string>
#include <vector>

#include "Game/UI/GameMenuName.h"
#include "engine/Entity.h"
#include "engine/Event.h"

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
    // The same without the menus' animations, for a level's set-up: its first
    // frame already shows the named menu in place, with nothing half slid.
    BaseGameMenu& OpenMenuSettled(GameMenuName menuName);
    // Closes the current menu, shows the heads-up menu and gives back the time
    // scale the last OpenMenu found.
    void BackToMain();
    // Leaves the level for the main menu: "level_exit", the progression
    // stopped as a player's exit, normal speed, the scene change.
    void BackHome();
    // Loads the level scene anew at normal speed; it plays whatever level is
    // selected then.
    void ReopenCurrent();
    // The level's tutorial panels (template names, in showing order) go to
    // the tutorial window, which opens at once when `openNow`; the heads-up
    // menu learns whether there is a tutorial at all.
    void SetTutors(const std::vector<std::string>& panels, bool openNow);

    // The menu shown, or about to be shown once the previous one has closed;
    // null before Init.
    BaseGameMenu* CurrentMenu() const { return currentMenu; }
    float PrevTimeScale() const { return prevTimeScale; }

protected:
    // While the scene is live, the application going to the background (on
    // the desktop: the window losing the focus or minimised) pauses a level
    // in play, so that nothing is lost while the player is away.
    void OnEnable() override;
    void OnDisable() override;

private:
    BaseGameMenu& Get(GameMenuName name) const;
    void PauseInBackground();
    // The level's number as players see it, for the reports.
    int CurrentLevelNumber() const;

    BaseGameMenu* currentMenu = nullptr;
    float prevTimeScale = 1.0f;
    Engine::Subscription backgroundSubscription;
};

}  // namespace Orvik::Game::UI
