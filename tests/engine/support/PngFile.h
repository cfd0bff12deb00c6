#pragma once
// A PNG read back from the disk as RGBA, for the tests that check what the
// window really drew: its size, a colour at a point, how varied it is, and how
// much it differs from another picture.

#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "engine/Color.h"

namespace TestSupport {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGBA, rows from the top

    static std::optional<Png> Load(const std::filesystem::path& path) {
        int w = 0, h = 0, n = 0;
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!data) return std::nullopt;
        Png png{w, h, std::vector<unsigned char>(data, data + static_cast<std::size_t>(w) * h * 4)};
        stbi_image_free(data);
        return png;
    }

    // x from the left, y from the top (the file's order).
    Engine::Color At(int x, int y) const {
        const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

    std::size_t DistinctColours() const {
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            colours.insert(pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16);
        return colours.size();
    }

    // Share of pixels that differ noticeably from the other picture's.
    double ChangedShare(const Png& other) const {
        std::size_t changed = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(pixels[i + c] - other.pixels[i + c]);
            changed += d > 24;
        }
        return static_cast<double>(changed) / static_cast<double>(pixels.size() / 4);
    }
};

}  // namespace TestSupport
