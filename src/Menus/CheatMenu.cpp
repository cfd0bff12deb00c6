/*
 * Handles a developer menu's buttons by passing the work to the application root. Clearing takes
 * two steps: AskClearData shows the question, and AnswerClearData hides it and clears only on a
 * yes. Whether a question is open is read from its entity, not from a separate flag.
 */
#include "Menus/CheatMenu.h"

#include <string>

#include "Global/ABTest.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Menus/MenuManager.h"
#include "engine/Entity.h"
#include "engine/UiText.h"

namespace Orvik::Menus {

void CheatMenu::OnBegin() {
    groupText->text = "Group: " + std::to_string(Global::Main::Of(Services()).TimerTest().GroupId());
}

void CheatMenu::AskClearData() { clearQuestion->SetActive(true); }

bool CheatMenu::Asking() const { return clearQuestion && clearQuestion->ActiveSelf(); }

void CheatMenu::AnswerClearData(bool clear) {
    // An answer without an open question is dropped, so a stray yes clears nothing.
    if (!Asking()) return;
    clearQuestion->SetActive(false);
    if (clear) ClearData();
}

void CheatMenu::ClearData() { Global::Main::Of(Services()).ClearData(); }

void CheatMenu::OpenAllLevels() {
    Global::Main& root = Global::Main::Of(Services());
    root.LevelsManager().OpenAllLevels();
    root.SaveGeneral();
}

void CheatMenu::Back() {
    if (Asking()) AnswerClearData(false);
    else manager->Back();
}

}  // namespace Orvik::Menus
