#include "Scenes/WavFile.h"

#include <cstdint>

#include "engine/Files.h"

namespace Orvik::Scenes {

namespace {

// WAV is little-endian whatever the machine.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string EncodeWav(const Engine::Clip& clip) {
    const std::uint32_t channels = static_cast<std::uint32_t>(clip.Channels());
    const std::uint32_t rate = static_cast<std::uint32_t>(clip.SampleRate());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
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
    for (std::int16_t sample : clip.Samples()) PutLe(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

bool WriteWav(const Engine::Clip& clip, const std::filesystem::path& path, std::string* error) {
    return Engine::Files::WriteAtomically(path, EncodeWav(clip), error);
}

}  // namespace Orvik::Scenes
