#include "Scenes/Art/AppIcon.h"

#include <stdexcept>

#include "Scenes/Art/SpriteArt.h"

namespace Orvik::Scenes::Art {

using Engine::Color;
using Engine::Sprite;

namespace {

// Below this many pixels one sample per pixel shows: paint larger, then average.
constexpr int SUPERSAMPLE_BELOW = 128;
constexpr int SUPERSAMPLE = 4;
constexpr Color SEA = Color::Hex(0x12263A);

// Each factor x factor block becomes one pixel; colours are averaged by their
// alpha, so a clear pixel beside the disc does not darken its rim.
Sprite Reduced(const Sprite& big, int factor) {
    const int width = big.width / factor, height = big.height / factor;
    Sprite small = Sprite::Filled(big.name, width, height, Color::Clear());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const Color c = big.PixelAt(x * factor + dx, y * factor + dy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            if (a > 0) small.SetPixel(x, y, {r / a, g / a, b / a, a / static_cast<float>(factor * factor)});
        }
    return small;
}

}  // namespace

Sprite AppIcon(int size, IconGround ground) {
    if (size < 1) throw std::invalid_argument("an icon needs a size of at least one pixel");
    const int margin = ground == IconGround::Sea ? size / 10 : 0;
    const int inner = size - 2 * margin;
    const int factor = inner < SUPERSAMPLE_BELOW ? SUPERSAMPLE : 1;
    Sprite emblem = Emblem("AppIcon", inner * factor);
    if (factor > 1) emblem = Reduced(emblem, factor);
    if (ground == IconGround::Clear) return emblem;

    Sprite icon = Sprite::Filled("AppIcon", size, size, SEA);
    for (int y = 0; y < inner; ++y)
        for (int x = 0; x < inner; ++x) {
            const Color over = emblem.PixelAt(x, y);
            const float keep = 1.0f - over.a;
            icon.SetPixel(
                margin + x, margin + y,
                {over.r * over.a + SEA.r * keep, over.g * over.a + SEA.g * keep, over.b * over.a + SEA.b * keep, 1.0f});
        }
    return icon;
}

}  // namespace Orvik::Scenes::Art
