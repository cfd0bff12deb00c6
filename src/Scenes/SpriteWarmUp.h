#pragma once

#include "engine/Component.h"

namespace Orvik::Scenes {

// Paints every sprite of the game's art while the loader scene is up. Sprites
// are otherwise painted the first time something shows them, and painting
// them all takes a good part of a second on a phone: the first opening of a
// menu would stall. The loader is where a stall goes unnoticed. Where the
// backend shows no sprites (headless runs, the tools) it does nothing.
class SpriteWarmUp : public Engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Orvik::Scenes
