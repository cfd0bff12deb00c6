/*
 * Turns a clip into the bytes of a 16-bit PCM WAV file held in one string. EncodeWav takes its
 * samples from the clip itself, or for a streamed clip from ReadStream, then puts the 44-byte
 * header and the samples through PutLe. WriteWav passes the result to the engine's atomic file
 * write.
 */
#include "Scenes/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Files.h"

namespace Orvik::Scenes {

namespace {

// WAV is little-endian whatever the machine.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 0x1234 in 2 bytes goes out as 34 12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// A streamed clip's first frames (at most its length), at 16 bits.
std::vector<std::int16_t> ReadStream(const Engine::Clip& clip, float seconds) {
    const std::size_t channels = static_cast<std::size_t>(std::max(1, clip.Channels()));
    // A negative length counts as zero; the product is cut to whole frames, so 0.5 s at 44100 Hz
    // asks for 22050.
    const double wanted = std::max(0.0, static_cast<double>(seconds)) * clip.SampleRate();
    const std::size_t frames = std::min(clip.FrameCount(), static_cast<std::size_t>(wanted));
    std::vector<float> read(frames * channels);
    clip.OpenStream()->Read(read.data(), frames);
    std::vector<std::int16_t> samples(read.size());
    // Full scale is 32768, so 0.5 becomes 16384. 1.0 would give 32768, one more than 16 bits hold,
    // and is clamped to 32767.
    for (std::size_t i = 0; i < read.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(read[i] * 32768.0f, -32768.0f, 32767.0f)));
    return samples;
}

}  // namespace

std::string EncodeWav(const Engine::Clip& clip, float streamedSeconds) {
    const std::uint32_t channels = static_cast<std::uint32_t>(clip.Channels());
    const std::uint32_t rate = static_cast<std::uint32_t>(clip.SampleRate());
    // Declared outside the branch because `samples` may refer to it until the end of the function.
    std::vector<std::int16_t> streamed;
    if (clip.Streamed()) streamed = ReadStream(clip, streamedSeconds);
    const std::vector<std::int16_t>& samples = clip.Streamed() ? streamed : clip.Samples();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes of tag and size: 44 - 8 = 36, plus the samples.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);                     // size of the format block
    PutLe(out, 1, 2);                      // integer PCM
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * 2, 4);    // bytes per second
    PutLe(out, channels * 2, 2);           // bytes per frame
    PutLe(out, 16, 2);                     // bits per sample
    out += "data";
    PutLe(out, dataBytes, 4);
    for (std::int16_t sample : samples) PutLe(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

bool WriteWav(const Engine::Clip& clip, const std::filesystem::path& path, float streamedSeconds, std::string* error) {
    return Engine::Files::WriteAtomically(path, EncodeWav(clip, streamedSeconds), error);
}

}  // namespace Orvik::Scenes
