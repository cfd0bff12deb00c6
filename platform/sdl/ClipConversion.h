#pragma once
// Clips into the mixer's format: the engine's clips are 16-bit PCM at their
// own rate and channel count; the device mixes one rate and layout, so every
// clip is converted once, when it is first played.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL_audio.h>

#include "engine/Clip.h"

namespace Engine::Sdl {

struct DeviceFormat {
    int frequency = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
};

// Why a clip cannot be played as it is, or empty when it can: a channel count
// other than 1 or 2, a rate that is not positive, or samples that do not fill
// whole frames.
std::string ClipProblem(const Clip& clip);

// The clip's samples in the device's format, ready for the mixer, scaled by
// `gain` (the mix's headroom; in 16 or 32-bit float formats); empty for a
// clip with a problem or without samples, or when SDL cannot convert.
std::vector<std::uint8_t> ConvertClip(const Clip& clip, const DeviceFormat& device, float gain = 1.0f);

}  // namespace Engine::Sdl
