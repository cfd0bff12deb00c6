/*
 * Connects developer buttons to the global root and the menu stack, and shows the experiment group
 * as text.
 */
#include "Menus/CheatMenu.h"

#include <string>

#include "Global/ABTest.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Menus/MenuManager.h"
#include "engine/UiText.h"

namespace Orvik::Menus {

void CheatMenu::OnBegin() {
    groupText->text = "Group: " + std::to_string(Global::Main::Instance().TimerTest().GroupId());
}

void CheatMenu::ClearData() { Global::Main::Instance().ClearData(); }

void CheatMenu::OpenAllLevels() {
    Global::Main& root = Global::Main::Instance();
    root.LevelsManager().OpenAllLevels();
    // Saved right after unlocking, so the opened levels do not wait for a later save.
    root.SaveGeneral();
}

void CheatMenu::Back() { manager->Back(); }

}  // namespace Orvik::Menus
