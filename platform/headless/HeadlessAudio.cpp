/*
 * Keeps a table of live voices and a log of the calls that changed them. Start files a voice under
 * a new id; the other changing calls look it up through Live, do nothing if it is gone, and log
 * what they did through Record. Advance moves the positions on and drops voices that have run out,
 * which State then reports as Ended.
 */
#include "platform/headless/HeadlessAudio.h"

#include <cmath>
#include <cstdio>

namespace Engine::Headless {

const char* ToString(AudioOp op) {
    switch (op) {
        case AudioOp::Start: return "Start";
        case AudioOp::Pause: return "Pause";
        case AudioOp::Resume: return "Resume";
        case AudioOp::Stop: return "Stop";
        case AudioOp::SetVolume: return "SetVolume";
        case AudioOp::SetLoop: return "SetLoop";
    }
    return "?";
}

std::string AudioCall::ToString() const {
    char volumeText[32];
    std::snprintf(volumeText, sizeof volumeText, "%g", static_cast<double>(volume));
    return player + " " + Headless::ToString(op) + " " + clip + " " + volumeText + (loop ? " loop" : " once");
}

// Ids count up from 1, so 0 can mean that there was no clip and no voice. A clip without samples
// still gets an id and a log entry, but its state is Ended at once.
VoiceId HeadlessAudio::Start(const VoiceStart& start) {
    if (!start.clip) return 0;
    VoiceId id = ++lastId_;
    Voice voice{std::string(start.player), start.clip, start.volume, start.loop, start.oneShot, VoiceState::Playing, 0};
    // Logged before the emplace, which moves the voice's contents away.
    Record(AudioOp::Start, id, voice);
    // A clip with no samples has nothing to play, looping or not.
    if (start.clip->Length() > 0) voices_.emplace(id, std::move(voice));
    return id;
}

void HeadlessAudio::Pause(VoiceId id) {
    Voice* voice = Live(id);
    if (!voice || voice->state != VoiceState::Playing) return;
    voice->state = VoiceState::Paused;
    Record(AudioOp::Pause, id, *voice);
}

void HeadlessAudio::Resume(VoiceId id) {
    Voice* voice = Live(id);
    if (!voice || voice->state != VoiceState::Paused) return;
    voice->state = VoiceState::Playing;
    Record(AudioOp::Resume, id, *voice);
}

void HeadlessAudio::Stop(VoiceId id) {
    Voice* voice = Live(id);
    if (!voice) return;
    // Record reads the voice, so it has to come before the erase.
    Record(AudioOp::Stop, id, *voice);
    voices_.erase(id);
}

void HeadlessAudio::SetVolume(VoiceId id, float volume) {
    Voice* voice = Live(id);
    if (!voice) return;
    voice->volume = volume;
    Record(AudioOp::SetVolume, id, *voice);
}

// Advance looks at the flag only when the position reaches the clip's end, so clearing it lets the
// current round finish first.
void HeadlessAudio::SetLoop(VoiceId id, bool loop) {
    Voice* voice = Live(id);
    if (!voice) return;
    voice->loop = loop;
    Record(AudioOp::SetLoop, id, *voice);
}

VoiceState HeadlessAudio::State(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice ? voice->state : VoiceState::Ended;
}

void HeadlessAudio::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        double length = voice.clip->Length();
        if (voice.state == VoiceState::Playing) voice.position += seconds;
        if (voice.position < length) {
            ++it;
        } else if (voice.loop) {
            // Keeps the overshoot: a 2 s clip at 1.9 s, advanced by 0.5 s, goes on at 0.4 s. Start
            // stores no clip of length zero, which fmod could not divide by.
            voice.position = std::fmod(voice.position, length);
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
}

std::vector<std::string> HeadlessAudio::CallTexts(std::size_t from) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < calls_.size(); ++i) texts.push_back(calls_[i].ToString());
    return texts;
}

const HeadlessAudio::Voice* HeadlessAudio::Find(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() ? &it->second : nullptr;
}

HeadlessAudio::Voice* HeadlessAudio::Live(VoiceId id) {
    auto it = voices_.find(id);
    return it != voices_.end() ? &it->second : nullptr;
}

std::size_t HeadlessAudio::PlayingCount() const {
    std::size_t count = 0;
    for (const auto& [id, voice] : voices_)
        if (voice.state == VoiceState::Playing) ++count;
    return count;
}

// Copies the voice's values as they are now, so the setters change the voice first, and the entry
// outlives it.
void HeadlessAudio::Record(AudioOp op, VoiceId id, const Voice& voice) {
    calls_.push_back({voice.player, op, voice.clip->Name(), voice.volume, voice.loop, voice.oneShot, id});
}

}  // namespace Engine::Headless
