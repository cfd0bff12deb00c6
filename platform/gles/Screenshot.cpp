/*
 * Reads the bound framebuffer into an image and saves it as a PNG. The rows are turned over and
 * made opaque on the way, then encoded in memory and handed to the file writer in one piece.
 * Capturing needs a current context and a framebuffer without multisampling, because GL does not
 * read pixels from a multisampled one directly.
 */
#include "platform/gles/Screenshot.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace Engine::Gles {

RgbaImage ImageFromGlRows(int width, int height, std::vector<std::uint8_t> bottomUpRows) {
    RgbaImage image;
    if (width <= 0 || height <= 0) return image;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Too few bytes give an empty image, which SavePng then refuses, instead of a read past the
    // end.
    if (bottomUpRows.size() < stride * static_cast<std::size_t>(height)) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(stride * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // GL delivers the bottom row first: with a height of 3, image row 0 comes from source row
        // 2.
        const std::uint8_t* from = bottomUpRows.data() + stride * static_cast<std::size_t>(height - 1 - row);
        std::memcpy(image.pixels.data() + stride * static_cast<std::size_t>(row), from, stride);
    }
    // Blending can leave alpha below 255 in the framebuffer, which would make parts of the saved
    // picture see-through.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

RgbaImage ReadFramebuffer(Vec2i size) {
    if (size.x <= 0 || size.y <= 0) return {};
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    return ImageFromGlRows(size.x, size.y, std::move(rows));
}

bool SavePng(const RgbaImage& image, const std::filesystem::path& path, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        if (error) *error = "the image is empty";
        return false;
    }
    std::string bytes;
    // The encoder delivers its output in pieces through a plain function pointer, so the lambda
    // captures nothing and gets the string as its context.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4) ==
        0) {
        if (error) *error = "the PNG encoder failed";
        return false;
    }
    // Reached only after the encoding has succeeded, so a failed encoding leaves the path
    // untouched.
    return Files::WriteAtomically(path, bytes, error);
}

namespace {

bool SaveLogged(const RgbaImage& image, const std::filesystem::path& path, const char* who) {
    std::string error;
    const bool saved = SavePng(image, path, &error);
    if (!saved) Log::Error(std::string(who) + " cannot save the screenshot " + path.string() + ": " + error);
    return saved;
}

}  // namespace

bool SaveFramebuffer(Vec2i size, const std::filesystem::path& path, const char* who) {
    return SaveLogged(ReadFramebuffer(size), path, who);
}

void SavePendingShots(std::vector<PendingShot>& shots, Vec2i size, const char* who) {
    if (shots.empty()) return;
    // One read serves all the waiting shots, which therefore show the same frame.
    const RgbaImage image = ReadFramebuffer(size);
    // A shot's callback may ask for the next one: that one waits for the next frame.
    std::vector<PendingShot> taken = std::move(shots);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before callbacks
    // may add to it.
    shots.clear();
    for (PendingShot& shot : taken) {
        const bool saved = SaveLogged(image, shot.path, who);
        // The callback runs after a failed save as well, with false.
        if (shot.done) shot.done(saved);
    }
}

}  // namespace Engine::Gles
