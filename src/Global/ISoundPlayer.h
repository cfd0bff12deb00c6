#pragma once
// What plays the game's sound effects: the application root's audio manager.
// Parts of a level (the board, its contents) reach it through Find(), which
// yields nothing until something has installed a source, or when the source
// has nothing to offer; then no sound plays.

#include <functional>

#include "engine/Clip.h"

namespace Orvik::Global {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    // Plays `sound` once at `volume`, over whatever is already playing; silent
    // while sound effects are switched off.
    virtual void PlaySound(const Engine::ClipRef& sound, float volume) = 0;

    // The player in use now, or null.
    static ISoundPlayer* Find();
    // Installs the source Find() asks (null removes it). It ends with the runtime.
    static void SetSource(std::function<ISoundPlayer*()> source);
};

}  // namespace Orvik::Global
