/*
 * Looks menus up by name without adding an entry for a missing one.
 */
#include "Menus/MenusDictionary.h"

namespace Orvik::Menus {

BaseMenu* MenusDictionary::Find(MenuName name) const {
    auto found = menus_.find(name);
    return found == menus_.end() ? nullptr : found->second;
}

}  // namespace Orvik::Menus
