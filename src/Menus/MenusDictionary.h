#pragma once

#include <map>

#include "Menus/MenuName.h"

namespace Orvik::Menus {

class BaseMenu;

// The menus of a scene by name, filled by the scene's builder. The menus are
// components of the same scene; the dictionary does not own them.
class MenusDictionary {
public:
    void Set(MenuName name, BaseMenu& menu) { menus_[name] = &menu; }
    // The menu of that name, or nullptr when the scene has none.
    BaseMenu* Find(MenuName name) const;

private:
    std::map<MenuName, BaseMenu*> menus_;
};

}  // namespace Orvik::Menus
