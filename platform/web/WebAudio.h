#pragma once
// Sound through the page's Web Audio: each clip becomes an audio buffer the
// first time it plays, each voice a buffer source through a gain. Browsers
// keep a page silent until the player first touches it; the audio context is
// made at start-up (suspended there) and resumed by the first touch, click or
// key, so voices started before it (the menu's music) are heard from then on.
// While the page is hidden the context is suspended: the game goes quiet.
// Voices keep real time whatever the context does: one that is not looping
// ends after its length (engine/AudioDevice.h), heard or not.
//
// A streamed clip (the music) never becomes one buffer: every frame, Update
// makes the voice's next blocks on the page's own thread (the page has no
// other), a few at most, and queues them back to back on the context's
// clock, a third of a second ahead of what is heard. A suspended context
// (before the first touch, a hidden page) hears nothing, so nothing more is made.

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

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
    // Once a frame: the streamed voices' next blocks.
    void Update();

    VoiceId Start(const VoiceStart& voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    VoiceState State(VoiceId voice) const override;

private:
    static constexpr std::size_t BLOCK_FRAMES = 2048;  // about 46 ms
    static constexpr int MAX_BLOCKS_A_FRAME = 2;
    static constexpr double AHEAD_SECONDS = 0.35;

    struct Uploaded {
        std::weak_ptr<const Clip> clip;
        int buffer = 0;
    };
    int BufferOf(const ClipRef& clip);

    struct Streamed {
        std::unique_ptr<SoundStream> stream;
        int channels;
        int rate;
    };

    bool available_ = false;
    std::map<const Clip*, Uploaded> buffers_;
    int nextBuffer_ = 1;
    VoiceId nextVoice_ = 1;
    std::map<VoiceId, Streamed> streams_;
    std::vector<float> block_;
};

}  // namespace Engine::Web
