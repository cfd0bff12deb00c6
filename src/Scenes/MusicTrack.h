#pragma once

#include <cstdint>
#include <vector>

namespace Orvik::Scenes {

namespace Synth {
class SampleBuffer;
class Score;
}

// The background music: a calm tune in D Dorian, as a flute and a lyre might
// pass the time on a long crossing, over a bass and a frame drum. Sixteen
// bars of four beats at 96 beats a minute (40 s), stereo, built to loop: it is
// rendered round a circular buffer, so the tails of the last bar ring on into
// the first and the end joins the start with no seam. Its four phrases differ:
// each has its own melody, the lyre its own pattern, the first is quiet (no
// shaker, a soft drum) and the later ones are ornamented by a generator
// seeded with SEED, so the track is the same on every build.
class MusicTrack {
public:
    static constexpr float BEATS_PER_MINUTE = 96.0f;
    static constexpr int BARS = 16;
    static constexpr int BEATS_PER_BAR = 4;
    static constexpr int PHRASES = 4;
    static constexpr int BARS_PER_PHRASE = BARS / PHRASES;
    static constexpr std::uint32_t SEED = 1207;

    static float Seconds() { return BARS * BEATS_PER_BAR * 60.0f / BEATS_PER_MINUTE; }

    // The tune the flute plays, in beats from the loop's start: the phrases
    // as written, the later ones ornamented.
    static Synth::Score Tune();

    // Plays the track into `out`, an empty circular stereo buffer of Seconds(),
    // and returns the finished samples.
    static std::vector<std::int16_t> Build(Synth::SampleBuffer& out);
};

}  // namespace Orvik::Scenes
