#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"

namespace Engine::Sdl {

namespace {

// A volume of 0.5 gives 64 of the mixer's 128. Clamping matters below zero as well, because
// Mix_Volume takes a negative value as a query and sets nothing.
int MixVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::uint64_t NowMs() { return SDL_GetTicks64(); }

}  // namespace

void SdlAudio::ChunkCloser::operator()(Mix_Chunk* chunk) const {
    if (chunk) Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(const AudioOptions& options)
    : maker_([this](const Clip& clip) { return ConvertClip(clip, format_, ClipGain()); }) {
    if (!options.enabled) {
        Log::Info("[Sdl] sound is off, the game runs silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Sdl] no audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    audioSystem_ = true;
    if (Mix_OpenAudio(options.frequency, AUDIO_F32SYS, 2, options.bufferFrames) != 0) {
        Log::Warning(std::string("[Sdl] no audio device, the game runs silent: ") + Mix_GetError());
        return;
    }
    open_ = true;
    // The mixer marks a paused channel with SDL's tick count, and a count of
    // 0 reads as "not paused": a pause in the first millisecond after SDL
    // started would be lost and the sound would play on. That millisecond is
    // waited out here, once, before any voice can start.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) format_ = DeviceFormat{frequency, format, channels};
    if (format_.format == AUDIO_F32SYS) {
        limiter_ = AudioLimiter({.makeUp = 1.0f / MIX_HEADROOM, .sampleRate = format_.frequency});
        Mix_SetPostMix(&SdlAudio::PostMix, this);
    }

    voiceChannels_ = std::max(0, options.voiceChannels);
    totalChannels_ = Mix_AllocateChannels(voiceChannels_ + std::max(1, options.oneShotChannels));
    // The first channels carry voices, the rest one-shots; every channel is
    // chosen here, never by the mixer.
    channelVoice_.assign(static_cast<std::size_t>(totalChannels_), 0);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        voices_.clear();
        chunks_.clear();
        silence_.reset();
        Mix_CloseAudio();
    }
    if (audioSystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float SdlAudio::ClipGain() const { return format_.format == AUDIO_F32SYS ? MIX_HEADROOM : 1.0f; }

Mix_Chunk* SdlAudio::KnownChunk(const ClipRef& clip) {
    auto found = chunks_.find(clip.get());
    if (found == chunks_.end()) return nullptr;
    if (found->second.owner.lock() == clip) return found->second.chunk.get();
    // A clip at the address of one that is gone.
    chunks_.erase(found);
    return nullptr;
}

Mix_Chunk* SdlAudio::StoreChunk(const ClipRef& clip, std::vector<std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    CachedChunk cached;
    cached.owner = clip;
    cached.samples = std::move(bytes);
    cached.chunk.reset(Mix_QuickLoad_RAW(cached.samples.data(), static_cast<Uint32>(cached.samples.size())));
    if (!cached.chunk) return nullptr;
    Mix_Chunk* chunk = cached.chunk.get();
    chunks_.erase(clip.get());
    chunks_.emplace(clip.get(), std::move(cached));
    return chunk;
}

bool SdlAudio::Playable(const ClipRef& clip) {
    if (!open_ || !clip) return false;
    std::string problem = ClipProblem(*clip);
    if (problem.empty()) return true;
    if (warned_.insert(clip->Name()).second)
        Log::Warning("[Sdl] the clip \"" + clip->Name() + "\" cannot be played: " + problem);
    return false;
}

void SdlAudio::PostMix(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const int channels = std::max(1, audio.format_.channels);
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(channels);
    audio.limiter_.Process(reinterpret_cast<float*>(stream), frames, channels);
}

// Gives null for an unknown id and for one whose channel has a new owner, so a stale id cannot
// pause or stop somebody else's sound.
const SdlAudio::Voice* SdlAudio::Find(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end()) return nullptr;
    // A one-shot's channel may have gone to a newer one-shot.
    if (channelVoice_[static_cast<std::size_t>(found->second.channel)] != id) return nullptr;
    return &found->second;
}

SdlAudio::Voice* SdlAudio::Find(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).Find(id)); }

int SdlAudio::OneShotChannel() const {
    // A free one, else the one whose one-shot started first (ids only grow).
    int oldest = -1;
    // Owners 7, 5 and 9 give the channel of 5.
    for (int channel = voiceChannels_; channel < totalChannels_; ++channel) {
        VoiceId owner = channelVoice_[static_cast<std::size_t>(channel)];
        if (owner == 0) return channel;
        if (oldest < 0 || owner < channelVoice_[static_cast<std::size_t>(oldest)]) oldest = channel;
    }
    return oldest;
}

int SdlAudio::FreeVoiceChannel() const {
    for (int channel = 0; channel < voiceChannels_; ++channel)
        if (channelVoice_[static_cast<std::size_t>(channel)] == 0) return channel;
    return -1;
}

void SdlAudio::Play(Voice& voice, int loops) {
    voice.startedMs = NowMs();
    if (!voice.feed) {
        Mix_PlayChannel(voice.channel, voice.chunk, loops);
        return;
    }
    // The silence loops for ever; a voice that does not loop is ended after
    // its length, as the mixer would end a chunk that long. Playing a
    // channel drops its effects, so the feed's is registered afterwards.
    Mix_PlayChannel(voice.channel, voice.chunk, -1);
    Mix_RegisterEffect(voice.channel, &SdlAudio::StreamEffect, nullptr, voice.feed.get());
    if (loops == 0) Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::lround(voice.lengthMs))));
}

void SdlAudio::StreamEffect(int, void* stream, int bytes, void* feed) {
    static_cast<StreamFeed*>(feed)->Drain(static_cast<std::uint8_t*>(stream), static_cast<std::size_t>(std::max(0, bytes)));
}

Mix_Chunk* SdlAudio::Silence() {
    if (!silence_) {
        // A tenth of a second or so, in whole frames of the device's format.
        const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_.format) / 8 * std::max(1, format_.channels));
        silenceBytes_.assign(4096 * frameBytes, 0);
        silence_.reset(Mix_QuickLoad_RAW(silenceBytes_.data(), static_cast<Uint32>(silenceBytes_.size())));
    }
    return silence_.get();
}

VoiceId SdlAudio::Start(const VoiceStart& start) {
    if (!Playable(start.clip)) return 0;
    const bool streamed = start.clip->Streamed();
    Mix_Chunk* chunk = streamed ? Silence() : KnownChunk(start.clip);
    if (streamed && !chunk) return 0;
    if (!chunk && start.clip->SamplesReady()) {
        // Samples that exist already only need converting, which is quick.
        chunk = StoreChunk(start.clip, ConvertClip(*start.clip, format_, ClipGain()));
        if (!chunk) return 0;
    }
    if (!chunk) {
        // Made on the maker's thread; the voice waits for it (Update starts it).
        if (std::find(requested_.begin(), requested_.end(), start.clip) == requested_.end())
            requested_.push_back(start.clip);
        maker_.Request(start.clip);
    }
    Update();  // frees the channels of voices that ended since the last frame
    int channel = -1;
    if (start.oneShot) {
        channel = OneShotChannel();
    } else {
        channel = FreeVoiceChannel();
        if (channel < 0 && !warnedNoChannel_) {
            warnedNoChannel_ = true;
            Log::Warning("[Sdl] more than " + std::to_string(voiceChannels_) +
                         " sounds play at once; the extra ones stay silent");
        }
    }
    if (channel < 0) return 0;
    VoiceId& owner = channelVoice_[static_cast<std::size_t>(channel)];
    // Halted before its voice goes, so no effect of a streamed voice outlives its feed.
    Mix_HaltChannel(channel);
    if (owner != 0) voices_.erase(owner);

    const VoiceId id = nextId_++;
    owner = id;
    Voice& voice = voices_[id];
    voice.channel = channel;
    voice.loop = start.loop;
    voice.chunk = chunk;
    voice.clip = start.clip;
    voice.lengthMs = static_cast<double>(start.clip->Length()) * 1000.0;
    if (streamed) {
        voice.feed = std::make_shared<StreamFeed>(*start.clip, format_, ClipGain());
        maker_.Feed(voice.feed);
    }
    // The volume is set before the sound starts, so its first samples are
    // already at the right level.
    Mix_Volume(channel, MixVolume(start.volume));
    if (chunk)
        Play(voice, start.loop ? -1 : 0);
    else
        voice.waiting = true;
    return id;
}

void SdlAudio::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    if (voice->paused) {
        // Paused by the game while the application is away: it stays paused
        // when the application comes back.
        std::erase(suspended_, id);
        return;
    }
    if (voice->waiting) {
        voice->paused = true;  // it starts only once resumed
        return;
    }
    if (Mix_Playing(voice->channel) == 0) return;
    Mix_Pause(voice->channel);
    voice->paused = true;
    voice->pausedAtMs = NowMs();
}

void SdlAudio::Resume(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->paused) return;
    voice->paused = false;
    // Resumed in the background, it stays held until the application is back.
    const bool suspended = std::find(suspended_.begin(), suspended_.end(), id) != suspended_.end();
    if (voice->waiting) {
        if (suspended) voice->paused = true;
        return;  // Update starts it when its clip is ready
    }
    voice->startedMs += NowMs() - voice->pausedAtMs;
    if (suspended) return;
    Mix_Resume(voice->channel);
    if (voice->endAfterPass) {
        voice->endAfterPass = false;
        EndAfterPass(*voice);
    }
}

void SdlAudio::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    // Unlike a sound that ends by itself, this frees the channel at once, without waiting for
    // Update.
    Mix_HaltChannel(voice->channel);
    channelVoice_[static_cast<std::size_t>(voice->channel)] = 0;
    voices_.erase(id);
}

void SdlAudio::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) Mix_Volume(voice->channel, MixVolume(volume));
}

void SdlAudio::SetLoop(VoiceId id, bool loop) {
    Voice* voice = Find(id);
    if (!voice) return;
    const bool wasLooping = voice->loop;
    voice->loop = loop;
    if (loop) {
        // A pass that was to end now runs on; a voice that was started
        // without looping starts its next pass when this one ends (Update).
        voice->endAfterPass = false;
        Mix_ExpireChannel(voice->channel, -1);
        return;
    }
    if (!wasLooping || voice->waiting) return;
    // A paused voice is timed when it resumes.
    if (voice->paused)
        voice->endAfterPass = true;
    else
        EndAfterPass(*voice);
}

void SdlAudio::EndAfterPass(Voice& voice) {
    // A zero length would turn the fmod below into NaN.
    if (voice.lengthMs <= 0) return;
    // The mixer cannot turn looping off on a playing channel; it is halted
    // when the pass that sounds now ends.
    double played = static_cast<double>(NowMs() - voice.startedMs);
    // With a length of 2000 ms and 5300 ms played, the current pass is 1300 ms in and 700 ms
    // remain. The wait is at least 1 ms because Mix_ExpireChannel takes 0 as no limit.
    double left = voice.lengthMs - std::fmod(played, voice.lengthMs);
    Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::lround(left))));
}

VoiceState SdlAudio::State(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice) return VoiceState::Ended;
    if (voice->paused) return VoiceState::Paused;
    if (voice->waiting) return VoiceState::Playing;
    // A looping voice whose pass ended is started again by the next Update.
    if (Mix_Playing(voice->channel) == 0) return voice->loop ? VoiceState::Playing : VoiceState::Ended;
    return VoiceState::Playing;
}

void SdlAudio::SuspendAll() {
    if (!open_) return;
    for (auto& [id, voice] : voices_) {
        if (channelVoice_[static_cast<std::size_t>(voice.channel)] != id || voice.paused) continue;
        if (voice.waiting) {
            voice.paused = true;
            suspended_.push_back(id);
            continue;
        }
        if (Mix_Playing(voice.channel) == 0) continue;
        Mix_Pause(voice.channel);
        voice.paused = true;
        voice.pausedAtMs = NowMs();
        suspended_.push_back(id);
    }
}

void SdlAudio::ResumeSuspended() {
    std::vector<VoiceId> suspended = std::move(suspended_);
    suspended_.clear();
    for (VoiceId id : suspended) {
        Voice* voice = Find(id);
        if (!voice) continue;
        if (voice->paused) {
            Resume(id);
        } else if (!voice->waiting) {
            // The game resumed it while away: only the suspension held it.
            Mix_Resume(voice->channel);
            if (voice->endAfterPass) {
                voice->endAfterPass = false;
                EndAfterPass(*voice);
            }
        }
    }
}

void SdlAudio::TakeMadeClips() {
    std::vector<const Clip*> failed;
    for (auto it = requested_.begin(); it != requested_.end();) {
        std::optional<std::vector<std::uint8_t>> bytes = maker_.Take(*it);
        if (!bytes) {
            ++it;
            continue;
        }
        if (!StoreChunk(*it, std::move(*bytes))) failed.push_back(it->get());
        it = requested_.erase(it);
    }
    for (auto& [id, voice] : voices_) {
        if (!voice.waiting) continue;
        if (std::find(failed.begin(), failed.end(), voice.clip.get()) != failed.end()) {
            voice.waiting = false;  // nothing to play: it ends below
            voice.loop = false;
            continue;
        }
        Mix_Chunk* chunk = KnownChunk(voice.clip);
        if (!chunk || voice.paused) continue;
        voice.waiting = false;
        voice.chunk = chunk;
        Play(voice, voice.loop ? -1 : 0);
    }
}

void SdlAudio::Update() {
    if (!open_) return;
    TakeMadeClips();
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const bool owned = channelVoice_[static_cast<std::size_t>(voice.channel)] == it->first;
        if (owned && voice.waiting) {
            ++it;
            continue;
        }
        if (owned && !voice.paused && Mix_Playing(voice.channel) == 0) {
            if (voice.loop) {
                Play(voice, -1);
            } else {
                channelVoice_[static_cast<std::size_t>(voice.channel)] = 0;
                it = voices_.erase(it);
                continue;
            }
        }
        if (!owned) {
            it = voices_.erase(it);
            continue;
        }
        ++it;
    }
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool sounding = false;
        if (it->second.owner.expired()) {
            for (int channel = 0; channel < totalChannels_ && !sounding; ++channel)
                sounding = Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == it->second.chunk.get();
        }
        if (it->second.owner.expired() && !sounding)
            it = chunks_.erase(it);
        else
            ++it;
    }
}

}  // namespace Engine::Sdl
