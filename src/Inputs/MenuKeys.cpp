/*
 * Turns back and confirm key presses into clicks on the current menu's buttons, asking for that
 * menu's targets only on frames with such a press.
 */
#include "Inputs/MenuKeys.h"

#include "engine/Entity.h"
#include "engine/Input.h"
#include "engine/UiButton.h"

namespace Orvik::Inputs {

namespace {
// A null entry counts as not pressable, so the lists may hold one.
bool Pressable(const Engine::Button* button) {
    return button && button->interactable && button->IsEnabled() && button->GetEntity().ActiveInHierarchy();
}
}  // namespace

bool MenuKeys::PressFirst(const std::vector<Engine::Button*>& buttons) {
    for (Engine::Button* button : buttons) {
        if (!Pressable(button)) continue;
        button->OnUiClick({});
        return true;
    }
    return false;
}

void MenuKeys::OnFrame() {
    using Engine::Input::KeyPressed;
    using Engine::Key;
    const bool back = KeyPressed(Key::Escape) || KeyPressed(Key::Back);
    const bool confirm = KeyPressed(Key::Enter) || KeyPressed(Key::Space);
    if (!back && !confirm) return;
    const KeyTargets targets = current ? current() : KeyTargets{};
    // backAtRoot runs only when the back list is empty; a listed button that can't be pressed now
    // still holds it off.
    if (back && !PressFirst(targets.back) && targets.back.empty() && backAtRoot) backAtRoot();
    if (confirm) PressFirst(targets.confirm);
}

}  // namespace Orvik::Inputs
