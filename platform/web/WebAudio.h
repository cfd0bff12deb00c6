#pragma once
// Sound through the page's Web Audio: each clip becomes an audio buffer the
// first time it plays, each voice a buffer source through a gain. Browsers
// keep a page silent until the player first touches it; the audio context is
// made at start-up (suspended there) and resumed by the first touch, click or
// key, so voices started before it (the menu's music) are heard from then on.
// While the page is hidden the context is suspended: the game goes quiet.
// Voices keep real time whatever the context does: one that is not looping
// ends after its length (engine/AudioDevice.h), heard or not.

#include <map>
#include <memory>

#include "engine/AudioDevice.h"

namespace Engine::Web {

class WebAudio final : public AudioDevice {
public:
    WebAudio();
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Whether the page has Web Audio at all.
    bool Available() const { return available_; }
    // The page went out of sight, or came back.
    void SetHidden(bool hidden);

    VoiceId Start(const VoiceStart& voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    VoiceState State(VoiceId voice) const override;

private:
    struct Uploaded {
        std::weak_ptr<const Clip> clip;
        int buffer = 0;
    };
    int BufferOf(const ClipRef& clip);

    bool available_ = false;
    std::map<const Clip*, Uploaded> buffers_;
    int nextBuffer_ = 1;
    VoiceId nextVoice_ = 1;
};

}  // namespace Engine::Web
