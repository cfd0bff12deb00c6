#include "platform/web/WebAudio.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, OrvikAudioOpen, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    // At the clips' own rate, where the browser allows it: a stream's blocks
    // then join sample for sample, with no resampling at their seams.
    let context;
    try {
        context = new Context({ sampleRate: 44100 });
    } catch (e) {
        context = new Context();
    }
    const audio = Module.orvikAudio = { context, buffers: new Map(), voices: new Map(),
                                        hidden: false, unlocked: false, started: 0, streamedSeconds: 0 };
    // A streamed voice's block, queued right after the ones before it on the
    // context's clock (from `offset` seconds into the block).
    audio.schedule = (v, buffer, offset) => {
        const now = audio.context.currentTime;
        if (v.next < now) v.next = now + 0.01;  // it fell behind: on again a moment from now
        const source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.connect(v.gain);
        const entry = { source, buffer, at: v.next, offset };
        source.onended = () => {
            const index = v.queue.indexOf(entry);
            if (index >= 0) v.queue.splice(index, 1);
        };
        source.start(v.next, offset);
        v.queue.push(entry);
        v.next += buffer.duration - offset;
    };
    audio.silence = v => {
        for (const entry of v.queue || []) {
            entry.source.onended = null;
            entry.source.stop();
        }
        v.queue = [];
    };
    // Every voice goes through one limiter before the speakers, as on the
    // desktop: the graph sums in float without clipping, and the compressor
    // holds the sum of many loud sounds under full scale.
    const limiter = audio.context.createDynamicsCompressor();
    limiter.threshold.value = -3;
    limiter.knee.value = 3;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.002;
    limiter.release.value = 0.08;
    limiter.connect(audio.context.destination);
    audio.master = limiter;
    const unlock = () => {
        audio.unlocked = true;
        if (!audio.hidden) audio.context.resume();
        if (audio.context.state === "running") {
            for (const type of ["touchend", "mousedown", "keydown"]) window.removeEventListener(type, unlock, true);
        }
    };
    audio.unlock = unlock;
    for (const type of ["touchend", "mousedown", "keydown"]) window.addEventListener(type, unlock, true);
    return 1;
});

EM_JS(void, OrvikAudioClose, (), {
    const audio = Module.orvikAudio;
    if (!audio) return;
    for (const type of ["touchend", "mousedown", "keydown"]) window.removeEventListener(type, audio.unlock, true);
    audio.context.close();
    Module.orvikAudio = null;
});

EM_JS(void, OrvikAudioSetHidden, (int hidden), {
    const audio = Module.orvikAudio;
    audio.hidden = !!hidden;
    if (hidden) audio.context.suspend();
    else if (audio.unlocked) audio.context.resume();
});

EM_JS(void, OrvikAudioUpload, (int id, const short* samples, int frames, int channels, int rate), {
    const audio = Module.orvikAudio;
    const buffer = audio.context.createBuffer(channels, Math.max(1, frames), rate);
    for (let ch = 0; ch < channels; ++ch) {
        const data = buffer.getChannelData(ch);
        for (let i = 0; i < frames; ++i) data[i] = HEAP16[(samples >> 1) + i * channels + ch] / 32768;
    }
    audio.buffers.set(id, buffer);
});

EM_JS(void, OrvikAudioForget, (int id), { Module.orvikAudio.buffers.delete(id); });

// Starts (or restarts from `offset` seconds) the voice's buffer source.
EM_JS(void, OrvikAudioPlay, (double voice, int buffer, double volume, int loop, double offset), {
    const audio = Module.orvikAudio;
    const key = voice;
    let v = audio.voices.get(key);
    if (!v) {
        const gain = audio.context.createGain();
        gain.connect(audio.master);
        v = { gain, buffer: audio.buffers.get(buffer), loop: !!loop, state: 0, offset: 0, source: null, began: 0 };
        audio.voices.set(key, v);
        audio.started++;
    }
    if (volume >= 0) v.gain.gain.value = volume;
    const source = audio.context.createBufferSource();
    source.buffer = v.buffer;
    source.loop = v.loop;
    source.connect(v.gain);
    source.onended = () => {
        if (v.source !== source) return;
        v.state = 2;
        v.gain.disconnect();
        audio.voices.delete(key);
    };
    v.source = source;
    v.state = 0;
    v.offset = offset;
    v.began = performance.now() / 1000;
    source.start(0, offset);
});

// A voice's time is real time, not the audio context's: before the first touch
// the context stands still, and the game must still hear its effects end.
EM_JS(void, OrvikAudioEndDue, (), {
    const audio = Module.orvikAudio;
    const now = performance.now() / 1000;
    audio.voices.forEach((v, key) => {
        if (v.state !== 0 || v.loop || now - v.began + v.offset < v.buffer.duration) return;
        const source = v.source;
        v.source = null;
        v.state = 2;
        if (source) source.stop();
        audio.silence(v);
        v.gain.disconnect();
        audio.voices.delete(key);
    });
});

// 0 playing, 1 paused, 2 ended.
EM_JS(void, OrvikAudioPause, (double voice), {
    const audio = Module.orvikAudio;
    const v = audio.voices.get(voice);
    if (!v || v.state !== 0) return;
    const duration = v.buffer.duration || 1;
    let at = v.offset + performance.now() / 1000 - v.began;
    if (v.loop) at %= duration;
    v.offset = Math.min(at, duration);
    const source = v.source;
    v.source = null;
    v.state = 1;
    source.stop();
});

EM_JS(double, OrvikAudioPausedAt, (double voice), {
    const v = Module.orvikAudio.voices.get(voice);
    return v ? v.offset : 0;
});

EM_JS(void, OrvikAudioStop, (double voice), {
    const audio = Module.orvikAudio;
    const v = audio.voices.get(voice);
    if (!v) return;
    const source = v.source;
    v.source = null;
    if (source) source.stop();
    audio.silence(v);
    v.gain.disconnect();
    audio.voices.delete(voice);
});

EM_JS(void, OrvikAudioSetVolume, (double voice, double volume), {
    const v = Module.orvikAudio.voices.get(voice);
    if (v) v.gain.gain.value = volume;
});

EM_JS(void, OrvikAudioSetLoop, (double voice, int loop), {
    const v = Module.orvikAudio.voices.get(voice);
    if (!v) return;
    v.loop = !!loop;
    if (v.source) v.source.loop = v.loop;
});

EM_JS(int, OrvikAudioState, (double voice), {
    const v = Module.orvikAudio.voices.get(voice);
    return v ? v.state : 2;
});
// A streamed voice: no buffer of its own, only the blocks the game makes as
// it plays. It keeps real time as every voice does (`buffer.duration` is its
// length), and its blocks are queued on the context's clock.
EM_JS(void, OrvikAudioStreamOpen, (double voice, double volume, double seconds, int loop), {
    const audio = Module.orvikAudio;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    gain.connect(audio.master);
    audio.voices.set(voice, { gain, buffer: { duration: seconds }, loop: !!loop, state: 0, offset: 0, source: null,
                              began: performance.now() / 1000, queue: [], held: [], next: 0 });
    audio.started++;
});

// Seconds of the voice queued ahead of the context's clock; a paused or ended voice wants none.
EM_JS(double, OrvikAudioStreamAhead, (double voice), {
    const audio = Module.orvikAudio;
    const v = audio.voices.get(voice);
    if (!v || v.state !== 0) return 1e9;
    return v.next - audio.context.currentTime;
});

EM_JS(void, OrvikAudioStreamPush, (double voice, const float* samples, int frames, int channels, int rate), {
    const audio = Module.orvikAudio;
    const v = audio.voices.get(voice);
    if (!v || v.state !== 0) return;
    const buffer = audio.context.createBuffer(channels, frames, rate);
    for (let ch = 0; ch < channels; ++ch) {
        const data = buffer.getChannelData(ch);
        for (let i = 0; i < frames; ++i) data[i] = HEAPF32[(samples >> 2) + i * channels + ch];
    }
    audio.streamedSeconds += buffer.duration;
    audio.schedule(v, buffer, 0);
});

// Paused, what was queued and not heard yet is kept, and queued again on resuming.
EM_JS(void, OrvikAudioStreamPause, (double voice), {
    const audio = Module.orvikAudio;
    const v = audio.voices.get(voice);
    if (!v || v.state !== 0) return;
    const now = audio.context.currentTime;
    v.held = [];
    for (const entry of v.queue) {
        const into = entry.offset + Math.max(0, now - entry.at);
        if (into < entry.buffer.duration) v.held.push({ buffer: entry.buffer, offset: into });
    }
    audio.silence(v);
    v.offset += performance.now() / 1000 - v.began;
    v.state = 1;
});

EM_JS(void, OrvikAudioStreamResume, (double voice), {
    const audio = Module.orvikAudio;
    const v = audio.voices.get(voice);
    if (!v || v.state !== 1) return;
    v.state = 0;
    v.began = performance.now() / 1000;
    v.next = audio.context.currentTime;
    for (const held of v.held) audio.schedule(v, held.buffer, held.offset);
    v.held = [];
});
// clang-format on

}  // namespace

namespace Engine::Web {

WebAudio::WebAudio() : available_(OrvikAudioOpen() != 0) {}

WebAudio::~WebAudio() {
    if (available_) OrvikAudioClose();
}

void WebAudio::SetHidden(bool hidden) {
    if (available_) OrvikAudioSetHidden(hidden ? 1 : 0);
}

int WebAudio::BufferOf(const ClipRef& clip) {
    // Buffers of clips nobody holds any more are let go first.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            OrvikAudioForget(it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) return found->second.buffer;
    const int id = nextBuffer_++;
    OrvikAudioUpload(id, clip->Samples().data(), static_cast<int>(clip->FrameCount()), clip->Channels() > 1 ? 2 : 1,
                     clip->SampleRate());
    buffers_.emplace(clip.get(), Uploaded{clip, id});
    return id;
}

VoiceId WebAudio::Start(const VoiceStart& voice) {
    if (!available_ || !voice.clip || voice.clip->FrameCount() == 0) return 0;
    const VoiceId id = nextVoice_++;
    if (voice.clip->Streamed()) {
        OrvikAudioStreamOpen(static_cast<double>(id), voice.volume, voice.clip->Length(), voice.loop ? 1 : 0);
        streams_.emplace(id, Streamed{voice.clip->OpenStream(), voice.clip->Channels() > 1 ? 2 : 1, voice.clip->SampleRate()});
        return id;
    }
    OrvikAudioPlay(static_cast<double>(id), BufferOf(voice.clip), voice.volume, voice.loop ? 1 : 0, 0.0);
    return id;
}

void WebAudio::Pause(VoiceId voice) {
    if (!available_) return;
    if (streams_.count(voice) != 0)
        OrvikAudioStreamPause(static_cast<double>(voice));
    else
        OrvikAudioPause(static_cast<double>(voice));
}

void WebAudio::Resume(VoiceId voice) {
    if (!available_ || OrvikAudioState(static_cast<double>(voice)) != 1) return;
    if (streams_.count(voice) != 0) {
        OrvikAudioStreamResume(static_cast<double>(voice));
        return;
    }
    OrvikAudioPlay(static_cast<double>(voice), 0, -1, -1, OrvikAudioPausedAt(static_cast<double>(voice)));
}

void WebAudio::Stop(VoiceId voice) {
    if (!available_) return;
    OrvikAudioStop(static_cast<double>(voice));
    streams_.erase(voice);
}

void WebAudio::Update() {
    if (!available_ || streams_.empty()) return;
    OrvikAudioEndDue();
    for (auto it = streams_.begin(); it != streams_.end();) {
        const double id = static_cast<double>(it->first);
        if (OrvikAudioState(id) == 2) {
            it = streams_.erase(it);
            continue;
        }
        // A few blocks at most a frame: the queue ahead is refilled over a
        // frame or two, never in one long stall of the page.
        Streamed& streamed = it->second;
        const double blockSeconds = static_cast<double>(BLOCK_FRAMES) / streamed.rate;
        double ahead = OrvikAudioStreamAhead(id);
        for (int blocks = 0; blocks < MAX_BLOCKS_A_FRAME && ahead < AHEAD_SECONDS; ++blocks, ahead += blockSeconds) {
            block_.resize(BLOCK_FRAMES * static_cast<std::size_t>(streamed.channels));
            streamed.stream->Read(block_.data(), BLOCK_FRAMES);
            OrvikAudioStreamPush(id, block_.data(), static_cast<int>(BLOCK_FRAMES), streamed.channels, streamed.rate);
        }
        ++it;
    }
}

void WebAudio::SetVolume(VoiceId voice, float volume) {
    if (available_) OrvikAudioSetVolume(static_cast<double>(voice), volume);
}

void WebAudio::SetLoop(VoiceId voice, bool loop) {
    if (available_) OrvikAudioSetLoop(static_cast<double>(voice), loop ? 1 : 0);
}

VoiceState WebAudio::State(VoiceId voice) const {
    if (!available_) return VoiceState::Ended;
    OrvikAudioEndDue();
    switch (OrvikAudioState(static_cast<double>(voice))) {
        case 0: return VoiceState::Playing;
        case 1: return VoiceState::Paused;
        default: return VoiceState::Ended;
    }
}

}  // namespace Engine::Web
