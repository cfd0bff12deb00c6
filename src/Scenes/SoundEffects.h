#pragma once

#include <cstdint>
#include <vector>

namespace Orvik::Scenes {

namespace Synth {
class SampleBuffer;
}

// The game's sound effects, one function each, synthesised from a few
// patches (Synth::Instrument) and a little hand-shaped noise. Each plays its
// sound into `out`, an empty mono buffer as long as the sound is (the lengths
// are in SoundLibrary's table, so that a clip knows its length before it is
// made), and returns the finished samples. All are deterministic: every call
// gives the same samples.
//
// The palette is a Norse harbour: wood, stone, water, a horn in D, steel and
// bells; the fanfares and the defeat phrase are in D, like the music.
class SoundEffects {
public:
    // A soft, bubbly wooden click for every button.
    static std::vector<std::int16_t> Click(Synth::SampleBuffer& out);
    // A light, dry tap on the level map.
    static std::vector<std::int16_t> Tap(Synth::SampleBuffer& out);
    // A locked level tapped: a dull, low double knock on iron.
    static std::vector<std::int16_t> Locked(Synth::SampleBuffer& out);
    // A stone tile grinding round a sixth of a turn and settling (the turn takes 0.2 s).
    static std::vector<std::int16_t> TileRotate(Synth::SampleBuffer& out);
    // Water swishing into a new channel, with a plop.
    static std::vector<std::int16_t> TilePathChange(Synth::SampleBuffer& out);
    // The longship's horn, about a second, sounded one second before the ship sets off.
    static std::vector<std::int16_t> StartHorn(Synth::SampleBuffer& out);
    // A tower's battle: a war drum and two clashes of steel.
    static std::vector<std::int16_t> TowerBattle(Synth::SampleBuffer& out);
    // A shipyard's help: two hammer knocks and a rising chime.
    static std::vector<std::int16_t> ShipyardBattle(Synth::SampleBuffer& out);
    // A three-star win: brass fanfare with drum and sparkle.
    static std::vector<std::int16_t> GoldVictory(Synth::SampleBuffer& out);
    // A plain win: a shorter, simpler call.
    static std::vector<std::int16_t> DefaultVictory(Synth::SampleBuffer& out);
    // A defeat: a falling phrase over a sinking horn.
    static std::vector<std::int16_t> Defeat(Synth::SampleBuffer& out);
};

}  // namespace Orvik::Scenes
