/*
 * Turns 16-bit clips into bytes of the device's format with SDL's converter. ConvertClip asks
 * ClipProblem first, and reports every failure as an empty vector.
 */
#include "platform/sdl/ClipConversion.h"

#include <cstring>

namespace Engine::Sdl {

std::string ClipProblem(const Clip& clip) {
    if (clip.channels != 1 && clip.channels != 2)
        return "it has " + std::to_string(clip.channels) + " channels (1 or 2 can be played)";
    if (clip.sampleRate <= 0) return "its sample rate " + std::to_string(clip.sampleRate) + " is not positive";
    // The channel test above must come first, or this could divide by zero. Seven stereo samples
    // leave 7 % 2 = 1 and are refused.
    if (clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0)
        return "its " + std::to_string(clip.samples.size()) + " samples do not fill whole frames";
    return {};
}

std::vector<std::uint8_t> ConvertClip(const Clip& clip, const DeviceFormat& device) {
    if (!ClipProblem(clip).empty() || clip.samples.empty()) return {};
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                                  device.format, static_cast<Uint8>(device.channels), device.frequency);
    if (built < 0) return {};
    const std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
    // Zero means the formats already match, so the bytes are copied as they are.
    if (built == 0) {
        std::vector<std::uint8_t> same(bytes);
        std::memcpy(same.data(), clip.samples.data(), bytes);
        return same;
    }
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place and may need len_mult times the input size on the way; len_cvt is what
    // remains at the end.
    std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), clip.samples.data(), bytes);
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    return buffer;
}

}  // namespace Engine::Sdl
