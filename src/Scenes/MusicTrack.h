#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clip.h"

namespace Orvik::Scenes {

// The background music: calm tunes in D Dorian, as a flute and a lyre might
// pass the time on a long crossing, over a bass and a frame drum, at 96
// beats a minute. It is a long piece made as it plays, not a loop: phrases of
// four bars (10 s) follow each other in sections, two tunes of four phrases
// each and short interludes, in an order a seeded composer chooses as it
// goes (a tune again or the other one, a half of each, a breath between),
// and each phrase is arranged afresh: the flute, the flute an octave down or
// the lyre takes the tune, ornamented anew or as written, over one of the
// lyre's patterns, with a soft or a full drum. The composer's dice are our
// own (SEED), so the piece is the same on every build and platform, and no
// forty seconds of it come back note for note within its hour.
class MusicTrack {
public:
    static constexpr float BEATS_PER_MINUTE = 96.0f;
    static constexpr int BEATS_PER_BAR = 4;
    static constexpr int BARS_PER_PHRASE = 4;
    static constexpr int BEATS_PER_PHRASE = BEATS_PER_BAR * BARS_PER_PHRASE;
    // One pass of the clip: an hour. A looping voice plays on past it into
    // more of the piece, made the same way.
    static constexpr int PHRASES_PER_PASS = 360;
    static constexpr std::uint32_t SEED = 1207;

    static float SecondsPerBeat() { return 60.0f / BEATS_PER_MINUTE; }
    static float PhraseSeconds() { return static_cast<float>(BEATS_PER_PHRASE) * SecondsPerBeat(); }
    static float Seconds() { return static_cast<float>(PHRASES_PER_PASS) * PhraseSeconds(); }

    // Who plays a note.
    enum class Part { Flute, Lyre, LyreLead, Bass, Drum, Shaker };
    struct Cue {
        Part part;
        double beat;      // from the start of the piece
        float beats;      // how long it is held
        float frequency;  // Hz (drums and shakers: unused)
        float velocity;
    };
    // One phrase as the composer planned it: which written phrase ("A".."H",
    // the interludes "I" and "J"), arranged how, and every note of it in the
    // order they start.
    struct Phrase {
        std::string written;
        std::string arrangement;
        std::vector<Cue> cues;
    };

    // Plans the piece phrase after phrase, from its start.
    class Composer {
    public:
        Composer();
        Phrase Next();

    private:
        struct Planned {
            int written;
            int lead;  // see MusicTrack.cpp
            bool ornamented;
            int pattern;
            float drums;
            bool shaker;
            bool sectionEnd;
        };
        void PlanSection();

        std::uint32_t state_;
        std::vector<Planned> queue_;
        int phrase_ = 0;
        int lastTune_ = 0;
        int lastPattern_ = 0;
        bool lastWasInterlude_ = false;
    };

    // The piece from its start, made a block at a time as it is read.
    static std::unique_ptr<Engine::SoundStream> Open();
};

}  // namespace Orvik::Scenes
