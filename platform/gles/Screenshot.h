#pragma once
// Screenshots: the frame GL has drawn, read back and written as a PNG.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine::Gles {

// RGBA, 8 bits a channel, rows from the top row down (the order of an image file).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// GL's rows run from the bottom up; an image file's from the top down. Also
// makes every pixel opaque: what is on the screen has no transparency, even
// where the framebuffer keeps an alpha channel.
RgbaImage ImageFromGlRows(int width, int height, std::vector<std::uint8_t> bottomUpRows);

// The drawable of the current context as drawn so far (call before the swap:
// what the back buffer holds after it is undefined).
RgbaImage ReadFramebuffer(Vec2i size);

// Writes a PNG atomically (never a half-written file in place of an old one).
// False, with the reason in `error`, when encoding or writing fails.
bool SavePng(const RgbaImage& image, const std::filesystem::path& path, std::string* error = nullptr);

// A screenshot asked for, saved from the next frame drawn; `done` hears
// whether it was written.
struct PendingShot {
    std::filesystem::path path;
    std::function<void(bool)> done;
};

// Saves the drawable as drawn so far; when it cannot, logs why under the
// backend's tag (`who`, e.g. "[Sdl]") and says false.
bool SaveFramebuffer(Vec2i size, const std::filesystem::path& path, const char* who);

// Saves every pending shot from one read of the drawable, and empties the list.
void SavePendingShots(std::vector<PendingShot>& shots, Vec2i size, const char* who);

}  // namespace Engine::Gles
