#pragma once
// What plays the game's sound effects: the application root's audio manager,
// lent to the runtime's services (Engine::ServiceContext) for the root's
// lifetime. Parts of a level (the board, its contents, the voyage) find it
// there; without one (no root yet, or a test's bare board) no sound plays. A
// test lends a recorder of its own instead.

#include "engine/Clip.h"

namespace Orvik::Global {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    // Plays `sound` once at `volume`, over whatever is already playing; silent
    // while sound effects are switched off.
    virtual void PlaySound(const Engine::ClipRef& sound, float volume) = 0;
};

}  // namespace Orvik::Global
