#pragma once

#include <string_view>
#include <vector>

namespace Orvik::Scenes::Synth {

// One note of a score, timed in beats; a chord is several notes on one beat.
struct Note {
    float beat = 0.0f;
    float beats = 1.0f;
    float frequency = 440.0f;
    float velocity = 0.8f;
};

// A tune written as text, one token per note, separated by spaces:
//   "D4:1.5 E4:0.5 F4+A4:2 r:1 | C#5 Bb4?"
// A token is a pitch (letter, optional # or b, octave; A4 is 440 Hz), several
// pitches joined by + for a chord, or r for a rest; then optionally :beats
// (otherwise the previous token's length, 1 at first) and ! for an accent or
// ? for a soft note. A bar line | is only for the reader.
class Score {
public:
    // Throws std::invalid_argument naming the first token it cannot read.
    static Score Parse(std::string_view text);

    // Adds a note at its own beat (it may overlap others); the score grows to hold it.
    void Add(const Note& note);

    const std::vector<Note>& Notes() const { return notes_; }
    // The length of the whole score, rests included.
    float Beats() const { return beats_; }

    // Equal temperament from A4 = 440 Hz; MIDI note 69 is A4.
    static float Frequency(int midiNote);

private:
    std::vector<Note> notes_;
    float beats_ = 0.0f;
};

}  // namespace Orvik::Scenes::Synth
