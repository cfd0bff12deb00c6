#pragma once
// Screenshots: the frame GL has drawn, read back and written as a PNG.

#include <cstdint>
#include <filesystem>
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

}  // namespace Engine::Gles
