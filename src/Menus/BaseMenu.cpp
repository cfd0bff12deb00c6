/*
 * Shows or hides a menu through its entity's active flag.
 */
#include "Menus/BaseMenu.h"

#include <utility>

namespace Orvik::Menus {

void BaseMenu::Open() { GetEntity().SetActive(true); }

void BaseMenu::Close(std::function<void()> callback) {
    GetEntity().SetActive(false);
    // Calling an empty std::function would throw.
    if (callback) callback();
}

}  // namespace Orvik::Menus
