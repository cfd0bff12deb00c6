#pragma once

#include "engine/Component.h"

namespace Orvik::Sounds {

// Marks an object of the scene data as a source of sound. It has no
// behaviour of its own: every sound goes through the root's AudioManager.
class SoundSource : public Engine::Component {
protected:
    void OnBegin() override {}
    void OnFrame() override {}
};

}  // namespace Orvik::Sounds
