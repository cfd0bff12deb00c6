#pragma once

#include "Menus/BaseMenu.h"

namespace Engine {
class Button;
class Entity;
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
    // The question asked before progress is cleared, over the menu's buttons
    // (hidden until asked), with its two answers.
    Engine::Entity* clearQuestion = nullptr;
    Engine::Button* clearYesButton = nullptr;
    Engine::Button* clearNoButton = nullptr;
    Engine::Button* backButton = nullptr;

    // While the question is up the keys answer it, keeping the progress.
    Inputs::KeyTargets Keys() const override {
        return {{clearNoButton, backButton}, {clearNoButton, backButton}};
    }

    // Asks whether to clear the progress; nothing is cleared yet.
    void AskClearData();
    // The player's answer: yes clears, no keeps; either puts the question away.
    void AnswerClearData(bool clear);
    bool Asking() const;
    // Deletes the saved general data and forgets it in memory: every view
    // shows a new player's progress from its next showing on.
    void ClearData();
    // Opens every level of the catalogue and saves the general data.
    void OpenAllLevels();
    // Puts an open question away (as no), else goes back to the main menu.
    void Back();

protected:
    // "Group: " and the experiment's group, once the menu is first shown.
    void OnBegin() override;
};

}  // namespace Orvik::Menus
