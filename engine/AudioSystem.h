#pragma once
// The runtime's door to the attached backend's sound device. Voices are
// handed out as handles tied to the backend they were started on: once that
// backend detaches (or another attaches), its voices count as ended and
// calls on them do nothing, so a player never reaches a device that is gone.
// Without a backend, or with one that has no sound, every start gives an
// empty handle and the game runs silent.

#include <cstdint>

#include "engine/AudioDevice.h"

namespace Engine {

class Runtime;

struct VoiceHandle {
    std::uint64_t generation = 0;
    VoiceId id = 0;
    explicit operator bool() const { return id != 0; }
};

class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime) : runtime_(runtime) {}
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    VoiceHandle Start(const VoiceStart& voice);
    void Pause(VoiceHandle voice);
    void Resume(VoiceHandle voice);
    void Stop(VoiceHandle voice);
    void SetVolume(VoiceHandle voice, float volume);
    void SetLoop(VoiceHandle voice, bool loop);
    VoiceState State(VoiceHandle voice) const;

    // The runtime's side: the backend changed, every voice handed out so far is gone.
    void PlatformChanged() { ++generation_; }

private:
    AudioDevice* Device() const;
    AudioDevice* DeviceOf(VoiceHandle voice) const;

    Runtime& runtime_;
    std::uint64_t generation_ = 1;
};

}  // namespace Engine
