/*
 * Checks that a clip can be played and converts its 16-bit samples to the device's rate, format
 * and channel count through SDL. ConvertClip refuses what ClipProblem reports, copies the samples
 * when the formats already match, and otherwise lets SDL convert them in place. Gain comes last,
 * on the device's own sample type.
 */
#include "platform/sdl/ClipConversion.h"

#include <cstring>

namespace Engine::Sdl {

std::string ClipProblem(const Clip& clip) {
    // Must come first: the frame check below divides by the channel count, which is 1 or 2 by
    // then.
    if (clip.Channels() != 1 && clip.Channels() != 2)
        return "it has " + std::to_string(clip.Channels()) + " channels (1 or 2 can be played)";
    if (clip.SampleRate() <= 0) return "its sample rate " + std::to_string(clip.SampleRate()) + " is not positive";
    // A clip made by a recipe fills its frames by construction; only given
    // samples can fall short, and asking them here makes nothing.
    if (clip.SamplesReady() && clip.Samples().size() % static_cast<std::size_t>(clip.Channels()) != 0)
        return "its " + std::to_string(clip.Samples().size()) + " samples do not fill whole frames";
    return {};
}

namespace {

template <typename Sample>
void Scale(std::vector<std::uint8_t>& bytes, float gain) {
    const std::size_t count = bytes.size() / sizeof(Sample);
    for (std::size_t i = 0; i < count; ++i) {
        Sample value;
        // Samples are copied in and out because the buffer holds plain bytes, not Sample objects.
        // For 16-bit samples the cast drops the fraction: 1001 at gain 0.5 becomes 500.
        std::memcpy(&value, bytes.data() + i * sizeof(Sample), sizeof(Sample));
        value = static_cast<Sample>(static_cast<float>(value) * gain);
        std::memcpy(bytes.data() + i * sizeof(Sample), &value, sizeof(Sample));
    }
}

void ApplyGain(std::vector<std::uint8_t>& bytes, SDL_AudioFormat format, float gain) {
    if (gain == 1.0f) return;
    if (format == AUDIO_F32SYS) Scale<float>(bytes, gain);
    else if (format == AUDIO_S16SYS) Scale<std::int16_t>(bytes, gain);
}

}  // namespace

std::vector<std::uint8_t> ConvertClip(const Clip& clip, const DeviceFormat& device, float gain) {
    if (!ClipProblem(clip).empty()) return {};
    const std::vector<std::int16_t>& samples = clip.Samples();
    if (samples.empty()) return {};
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                                  device.format, static_cast<Uint8>(device.channels), device.frequency);
    if (built < 0) return {};
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    // SDL returns 0 when the formats already match, so there is nothing to convert.
    if (built == 0) {
        std::vector<std::uint8_t> same(bytes);
        std::memcpy(same.data(), samples.data(), bytes);
        ApplyGain(same, device.format, gain);
        return same;
    }
    cvt.len = static_cast<int>(bytes);
    // SDL works inside this buffer, so it needs room for the largest stage, len_mult times the
    // input. The final size is len_cvt: 1000 mono samples are 2000 bytes, and 8000 as stereo float
    // at the same rate.
    std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), samples.data(), bytes);
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    ApplyGain(buffer, device.format, gain);
    return buffer;
}

}  // namespace Engine::Sdl
