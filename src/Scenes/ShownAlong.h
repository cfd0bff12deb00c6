#pragma once
// Switches another entity on and off with its own: a part of a menu that
// lives on a canvas of its own (the hint's mark, drawn under the world's
// banners) still comes and goes with the menu.

#include "engine/Entity.h"

namespace Orvik::Scenes {

class ShownAlong final : public Engine::Component {
public:
    Engine::Entity* follower = nullptr;

protected:
    void OnEnable() override {
        if (follower) follower->SetActive(true);
    }
    void OnDisable() override {
        if (follower) follower->SetActive(false);
    }
};

}  // namespace Orvik::Scenes
