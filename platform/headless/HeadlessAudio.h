#pragma once
// The headless sound device: no sound comes out, but every call is recorded
// in order, so tests can assert what would have been heard, and every voice
// keeps its playing state and position as real (unscaled) time goes on.
// A voice that does not loop ends once its clip's length has passed; a
// looping one plays until it is paused or stopped.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

namespace Engine::Headless {

enum class AudioOp { Start, Pause, Resume, Stop, SetVolume, SetLoop };

const char* ToString(AudioOp op);

// One call that changed a voice. Calls on voices that have ended change
// nothing and are not recorded.
struct AudioCall {
    std::string player;  // the player's entity name
    AudioOp op;
    std::string clip;    // the voice's clip name
    float volume;        // the voice's volume after the call
    bool loop;           // the voice's loop flag after the call
    bool oneShot;
    VoiceId voice;

    // "<player> <op> <clip> <volume> loop|once", the form tests compare best.
    std::string ToString() const;
};

class HeadlessAudio final : public AudioDevice {
public:
    struct Voice {
        std::string player;
        ClipRef clip;
        float volume;
        bool loop;
        bool oneShot;
        VoiceState state;
        double position;  // seconds into the clip
    };

    VoiceId Start(const VoiceStart& voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    VoiceState State(VoiceId voice) const override;

    // Real time goes on for the playing voices.
    void Advance(double seconds);

    const std::vector<AudioCall>& Calls() const { return calls_; }
    // The calls as strings (AudioCall::ToString), from `from` on.
    std::vector<std::string> CallTexts(std::size_t from = 0) const;
    void ClearCalls() { calls_.clear(); }

    // A voice that has not ended, or nullptr.
    const Voice* Find(VoiceId voice) const;
    // Voices playing now (not paused, not ended).
    std::size_t PlayingCount() const;

private:
    Voice* Live(VoiceId voice);
    void Record(AudioOp op, VoiceId id, const Voice& voice);

    std::unordered_map<VoiceId, Voice> voices_;  // ended ones are dropped
    std::vector<AudioCall> calls_;
    VoiceId lastId_ = 0;
};

}  // namespace Engine::Headless
