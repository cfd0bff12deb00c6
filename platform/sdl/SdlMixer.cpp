/*
 * Plays clips on SDL_mixer channels split into two ranges, the lower one for sources and the rest
 * for one-shots. PlayOnce and Start both get their chunk from ChunkFor, which converts a clip once
 * and caches the result by the clip's address. A source holds its channel in sourceChannel_ from
 * its first Start until Release, and the other calls on a source look the channel up there. Cached
 * chunks pile up until Sweep runs, so it has to be called regularly. If the device does not open,
 * open_ stays false and ChunkFor returns null, which stops both ways of playing.
 */
#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"

namespace Engine::Sdl {

namespace {

constexpr int ONE_SHOT_GROUP = 1;

// Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64 and 2.0 is cut to 128. NaN would pass
// through std::clamp, hence the test before it. A negative number must not reach Mix_Volume, which
// would then only report the volume.
int MixVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Mix_FreeChunk leaves the samples of a QuickLoad chunk alone; they belong to the vector beside
// it, which is declared earlier and so is destroyed after the chunk.
void SdlMixer::ChunkCloser::operator()(Mix_Chunk* chunk) const {
    if (chunk) Mix_FreeChunk(chunk);
}

SdlMixer::SdlMixer(const MixerOptions& options) {
    if (!options.enabled) {
        Log::Info("[Sdl] sound is off, the game runs silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Sdl] no audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    audioSystem_ = true;
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
        Log::Warning(std::string("[Sdl] no audio device, the game runs silent: ") + Mix_GetError());
        return;
    }
    open_ = true;
    // The device may open with other values than those asked for. A raw chunk is played without
    // conversion, so ConvertClip needs the real ones.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
        format_ = DeviceFormat{frequency, format, channels};

    sourceChannels_ = std::max(0, options.sourceChannels);
    totalChannels_ = Mix_AllocateChannels(sourceChannels_ + std::max(1, options.oneShotChannels));
    // Reserved channels are never picked for "any free channel"; the rest
    // form the one-shots' group.
    Mix_ReserveChannels(sourceChannels_);
    // With the default options, channels 0 to 7 are for sources and 8 to 23 for one-shots.
    Mix_GroupChannels(sourceChannels_, totalChannels_ - 1, ONE_SHOT_GROUP);
}

SdlMixer::~SdlMixer() {
    if (open_) {
        // Channels stop and chunks are freed while the mixer is still open, because its thread may
        // read the samples until then.
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (audioSystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::ChunkFor(const ClipRef& clip) {
    if (!open_ || !clip) return nullptr;
    auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) {
        if (found->second.owner.lock() == clip) return found->second.chunk.get();
        // A clip that reuses the address of one that is gone.
        chunks_.erase(found);
    }
    std::string problem = ClipProblem(*clip);
    if (!problem.empty()) {
        if (warned_.insert(clip->name).second)
            Log::Warning("[Sdl] the clip \"" + clip->name + "\" cannot be played: " + problem);
        return nullptr;
    }
    CachedChunk cached;
    cached.owner = clip;
    cached.samples = ConvertClip(*clip, format_);
    if (cached.samples.empty()) return nullptr;
    cached.chunk.reset(Mix_QuickLoad_RAW(cached.samples.data(), static_cast<Uint32>(cached.samples.size())));
    if (!cached.chunk) return nullptr;
    Mix_Chunk* chunk = cached.chunk.get();
    // Moving a vector keeps its buffer, so the chunk's pointer into samples stays valid inside the
    // map.
    chunks_.emplace(clip.get(), std::move(cached));
    return chunk;
}

void SdlMixer::PlayOnce(const ClipRef& clip, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(ONE_SHOT_GROUP);
    if (channel < 0) channel = Mix_GroupOldest(ONE_SHOT_GROUP);
    if (channel < 0) return;
    // The volume is set before the sound starts, so its first samples are
    // already at the right level.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

int SdlMixer::ChannelOf(SourceId source) const {
    auto found = sourceChannel_.find(source);
    return found == sourceChannel_.end() ? -1 : found->second;
}

int SdlMixer::ClaimChannel(SourceId source) {
    int channel = ChannelOf(source);
    if (channel >= 0) return channel;
    // A channel counts as taken while its source is in the map, even when its sound has finished;
    // Release is what frees it.
    for (int candidate = 0; candidate < sourceChannels_; ++candidate) {
        bool taken = std::any_of(sourceChannel_.begin(), sourceChannel_.end(),
                                 [candidate](const auto& entry) { return entry.second == candidate; });
        if (!taken) {
            sourceChannel_.emplace(source, candidate);
            return candidate;
        }
    }
    if (!warnedNoChannel_) {
        warnedNoChannel_ = true;
        Log::Warning("[Sdl] more than " + std::to_string(sourceChannels_) +
                     " sounds play at once; the extra ones stay silent");
    }
    return -1;
}

void SdlMixer::Start(SourceId source, const ClipRef& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = ClaimChannel(source);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlMixer::Pause(SourceId source) {
    int channel = ChannelOf(source);
    if (open_ && channel >= 0) Mix_Pause(channel);
}

void SdlMixer::Resume(SourceId source) {
    int channel = ChannelOf(source);
    if (open_ && channel >= 0) Mix_Resume(channel);
}

void SdlMixer::Stop(SourceId source) {
    int channel = ChannelOf(source);
    if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixer::SetVolume(SourceId source, float volume) {
    int channel = ChannelOf(source);
    if (open_ && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlMixer::IsPlaying(SourceId source) const {
    int channel = ChannelOf(source);
    // Mix_Playing also counts paused channels, so the pause has to be asked for separately.
    return open_ && channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

bool SdlMixer::IsPaused(SourceId source) const {
    int channel = ChannelOf(source);
    return open_ && channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) != 0;
}

void SdlMixer::Release(SourceId source) {
    // Stop finds the channel through the map, so it has to run before the entry goes.
    Stop(source);
    sourceChannel_.erase(source);
}

void SdlMixer::SuspendAll() {
    if (!open_) return;
    for (int channel = 0; channel < totalChannels_; ++channel) {
        // A second call before the resume records nothing twice, as the channels are paused by
        // then.
        if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) {
            Mix_Pause(channel);
            suspended_.push_back(channel);
        }
    }
}

void SdlMixer::ResumeSuspended() {
    if (!open_) return;
    for (int channel : suspended_) Mix_Resume(channel);
    suspended_.clear();
}

void SdlMixer::Sweep() {
    if (!open_) return;
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool sounding = false;
        if (it->second.owner.expired()) {
            // A paused channel still counts as playing and keeps its chunk. Mix_GetChunk goes on
            // returning a finished channel's last chunk, so Mix_Playing has to be asked as well.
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
