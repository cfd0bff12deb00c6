#pragma once
// The sound output a backend offers: voices, each one clip playing from its
// start at a volume, looping or not, that can be paused, resumed and stopped.
// A voice that is not looping ends by itself after its clip's length of real
// time; the time scale never slows sound down. The window backend mixes its
// voices into the sound card; the headless one records every call.
//
// The engine reaches the device through AudioSystem (engine/AudioSystem.h),
// never directly: players outlive backends, and the system knows when the
// device behind their voices went away.

#include <cstdint>
#include <string_view>

#include "engine/Clip.h"

namespace Engine {

using VoiceId = std::uint64_t;  // 0: no voice

enum class VoiceState { Playing, Paused, Ended };

struct VoiceStart {
    std::string_view player;  // the player's entity name, for logs and recordings
    ClipRef clip;             // never null
    float volume = 1;         // 0..1
    bool loop = false;
    bool oneShot = false;     // a fire-and-forget effect rather than a player's own clip
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip from its beginning; 0 when the device cannot.
    virtual VoiceId Start(const VoiceStart& voice) = 0;
    // Each of these does nothing to a voice that has ended or never was.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;  // from where it paused
    virtual void Stop(VoiceId voice) = 0;    // ends it
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // Ended for a voice the device does not know.
    virtual VoiceState State(VoiceId voice) const = 0;
};

}  // namespace Engine
