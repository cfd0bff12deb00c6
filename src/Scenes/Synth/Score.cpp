/*
 * Turns a tune written as text into a list of notes with start, length, frequency and velocity.
 * Parse takes one word at a time, peeling off the velocity mark, then the length, then the
 * pitches. beats_ is both the position where the next word starts and the total length so far. A
 * bad word throws, so the caller gets no partial score.
 */
#include "Scenes/Synth/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Orvik::Scenes::Synth {

namespace {

constexpr float NORMAL_VELOCITY = 0.8f;
constexpr float ACCENT_VELOCITY = 1.0f;
constexpr float SOFT_VELOCITY = 0.55f;

// Callers pass the whole word, not the piece that failed, so the message shows what was written.
[[noreturn]] void Fail(std::string_view token) {
    throw std::invalid_argument("Bad note '" + std::string(token) + "'");
}

// "C#5" → 73; fails on anything that is not exactly a pitch.
int ParsePitch(std::string_view pitch, std::string_view token) {
    // Octaves start at C, which is why A and B hold the highest values.
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') Fail(token);
    int semitone = SEMITONES[pitch[0] - 'A'];
    std::size_t at = 1;
    if (pitch[at] == '#') {
        ++semitone;
        ++at;
    } else if (pitch[at] == 'b') {
        // May leave the octave: Cb4 gives 60 − 1 = 59, the same as B3.
        --semitone;
        ++at;
    }
    // The length test comes first, so "C#" fails before a character past its end is read.
    if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '9') Fail(token);
    const int octave = pitch[at] - '0';
    return 12 * (octave + 1) + semitone;
}

float ParseBeats(std::string_view text, std::string_view token) {
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The end test refuses trailing characters, as in "1x", and the negated comparison also
    // refuses NaN.
    if (copy.empty() || end != copy.c_str() + copy.size() || !(value > 0.0) || value > 1000.0) Fail(token);
    return static_cast<float>(value);
}

}  // namespace

float Score::Frequency(int midiNote) {
    return 440.0f * static_cast<float>(std::pow(2.0, (midiNote - 69) / 12.0));
}

// Notes may be added in any order; one that ends before the current total leaves beats_ as it is.
void Score::Add(const Note& note) {
    notes_.push_back(note);
    beats_ = std::max(beats_, note.beat + note.beats);
}

Score Score::Parse(std::string_view text) {
    Score score;
    // Lives outside the loop because a length holds until another is given, while velocity returns
    // to normal at each word. "C4+E4:0.5! G4" gives two accented notes at beat 0 and a normal G4
    // at 0.5, also half a beat long.
    float length = 1.0f;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n", pos);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        pos = end;
        const std::string_view token = text.substr(start, end - start);
        if (token == "|") continue;

        std::string_view body = token;
        float velocity = NORMAL_VELOCITY;
        if (body.back() == '!' || body.back() == '?') {
            velocity = body.back() == '!' ? ACCENT_VELOCITY : SOFT_VELOCITY;
            body.remove_suffix(1);
        }
        const std::size_t colon = body.find(':');
        if (colon != std::string_view::npos) {
            length = ParseBeats(body.substr(colon + 1), token);
            body = body.substr(0, colon);
        }
        if (body.empty()) Fail(token);
        // A rest adds no note but still moves beats_ on below.
        if (body != "r") {
            std::size_t from = 0;
            while (true) {
                const std::size_t plus = body.find('+', from);
                const std::string_view pitch = body.substr(from, plus == std::string_view::npos ? body.size() - from : plus - from);
                const int midi = ParsePitch(pitch, token);
                // Not done through Add, which would advance beats_ and start the chord's next
                // pitch late.
                score.notes_.push_back(Note{score.beats_, length, Frequency(midi), velocity});
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        score.beats_ += length;
    }
    return score;
}

}  // namespace Orvik::Scenes::Synth
