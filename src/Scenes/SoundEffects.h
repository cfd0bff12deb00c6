#pragma once

#include "engine/Clip.h"

namespace Orvik::Scenes {

// The game's sound effects, one function each, synthesised from a few
// patches (Synth::Instrument) and a little hand-shaped noise. All are mono
// and deterministic: every call gives the same samples.
//
// The palette is a Norse harbour: wood, stone, water, a horn in D, steel and
// bells; the fanfares and the defeat phrase are in D, like the music.
class SoundEffects {
public:
    // A soft, bubbly wooden click for every button.
    static Engine::Clip Click();
    // A light, dry tap on the level map.
    static Engine::Clip Tap();
    // A locked level tapped: a dull, low double knock on iron.
    static Engine::Clip Locked();
    // A stone tile grinding round a sixth of a turn and settling (the turn takes 0.2 s).
    static Engine::Clip TileRotate();
    // Water swishing into a new channel, with a plop.
    static Engine::Clip TilePathChange();
    // The longship's horn, about a second, sounded one second before the ship sets off.
    static Engine::Clip StartHorn();
    // A tower's battle: a war drum and two clashes of steel.
    static Engine::Clip TowerBattle();
    // A shipyard's help: two hammer knocks and a rising chime.
    static Engine::Clip ShipyardBattle();
    // A three-star win: brass fanfare with drum and sparkle.
    static Engine::Clip GoldVictory();
    // A plain win: a shorter, simpler call.
    static Engine::Clip DefaultVictory();
    // A defeat: a falling phrase over a sinking horn.
    static Engine::Clip Defeat();
};

}  // namespace Orvik::Scenes
