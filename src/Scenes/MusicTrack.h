#pragma once

#include <cstdint>
#include <vector>

namespace Orvik::Scenes {

namespace Synth {
class SampleBuffer;
}

// The background music: a calm tune in D Dorian, as a flute and a lyre might
// pass the time on a long crossing, over a bass and a frame drum. Sixteen
// bars of four beats at 96 beats a minute (40 s), stereo, built to loop: it is
// rendered round a circular buffer, so the tails of the last bar ring on into
// the first and the end joins the start with no seam.
class MusicTrack {
public:
    static constexpr float BEATS_PER_MINUTE = 96.0f;
    static constexpr int BARS = 16;
    static constexpr int BEATS_PER_BAR = 4;

    static float Seconds() { return BARS * BEATS_PER_BAR * 60.0f / BEATS_PER_MINUTE; }

    // Plays the track into `out`, an empty circular stereo buffer of Seconds(),
    // and returns the finished samples.
    static std::vector<std::int16_t> Build(Synth::SampleBuffer& out);
};

}  // namespace Orvik::Scenes
