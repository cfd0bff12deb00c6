#pragma once

#include "engine/Component.h"

namespace Orvik::Menus {

// On a text: "V " and the application's version, from its first frame on.
class VersionText : public Engine::Component {
protected:
    void OnBegin() override;
};

}  // namespace Orvik::Menus
