/*
 * Raises Clicked for a click, or swallows it while interactable is false.
 */
#include "engine/UiButton.h"

namespace Engine {

void Button::OnUiClick(const UiClick&) {
    if (interactable) Clicked.Raise();
}

}  // namespace Engine
