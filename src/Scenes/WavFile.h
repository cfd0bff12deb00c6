#pragma once

#include <filesystem>
#include <string>

#include "engine/Clip.h"

namespace Orvik::Scenes {

// A clip as the bytes of a standard WAV file (16-bit PCM, the clip's rate and
// channels), for inspecting the synthesised sounds with any audio tool. A
// streamed clip is written as its first `streamedSeconds` (at most its length).
std::string EncodeWav(const Engine::Clip& clip, float streamedSeconds = 60.0f);

// Writes EncodeWav(clip, streamedSeconds) to `path` atomically. False, with
// the reason in `error`, on failure.
bool WriteWav(const Engine::Clip& clip, const std::filesystem::path& path, float streamedSeconds = 60.0f,
              std::string* error = nullptr);

}  // namespace Orvik::Scenes
