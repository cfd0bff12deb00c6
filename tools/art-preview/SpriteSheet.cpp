/*
 * Renders registered sprites onto a labelled contact sheet or a single enlarged picture, and
 * writes the app icons straight from their sprites. SpriteSheet registers the art, then either
 * hands one name to CloseUp or measures a cell for each recipe, places the cells in rows and only
 * then creates a renderer of the height they need. Pictures composed by a renderer leave through
 * WritePicture and bare sprites through WriteSprite; both turn a failed write into exit status 1.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PreviewRenderer.h"
#include "Scenes/Art/AppIcon.h"
#include "Scenes/Art/SpriteArt.h"
#include "engine/Sprite.h"

namespace ArtPreview {

namespace {

using Engine::Color;

// Holds a share of the sprite, so it stays alive until the sheet is drawn.
struct Cell {
    std::shared_ptr<const Engine::Sprite> sprite;
    int width = 0, height = 0;  // the cell's picture area
};

// Checkers in two blue-greys, dark enough that white icons show and light
// enough that shadows do.
void Ground(PreviewRenderer& r, int x, int yFromTop, int width, int height) {
    const int square = 16;
    for (int sy = 0; sy < height; sy += square)
        for (int sx = 0; sx < width; sx += square) {
            const bool dark = ((sx / square) + (sy / square)) % 2 == 0;
            const Color c = dark ? Color::Hex(0x6A7B8C) : Color::Hex(0x75889A);
            // Viewports count from the bottom, so the square's lower edge is subtracted from the
            // picture's height. Squares at the right and lower edges are cut: a height of 40 gives
            // rows of 16, 16 and 8.
            const Viewport v{x + sx, r.Height() - (yFromTop + std::min(sy + square, height)),
                             std::min(square, width - sx), std::min(square, height - sy)};
            // The same colour at both ends makes the gradient a flat fill.
            r.Clear(v, c, c);
        }
}

int WritePicture(const PreviewRenderer& renderer, const std::filesystem::path& path) {
    if (!renderer.WritePng(path.string())) {
        std::fprintf(stderr, "art-preview: cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("%s\n", path.string().c_str());
    return 0;
}

// Bypasses the renderer, whose PNG has no alpha, so a clear ground stays clear.
int WriteSprite(const Engine::Sprite& sprite, const std::filesystem::path& path) {
    if (!PreviewRenderer::WritePng(sprite, path.string())) {
        std::fprintf(stderr, "art-preview: cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("%s\n", path.string().c_str());
    return 0;
}

int CloseUp(const std::filesystem::path& out, const std::string& name) {
    auto sprite = Engine::Sprites::Has(name) ? Engine::Sprites::Find(name) : nullptr;
    if (!sprite) {
        // An unknown name returns 2, to tell it from the 1 of a failed write.
        std::fprintf(stderr, "art-preview: no sprite named \"%s\"\n", name.c_str());
        return 2;
    }
    const int zoom = 4;
    const int width = sprite->width * zoom, height = sprite->height * zoom;
    PreviewRenderer renderer(width, height, 1);
    Ground(renderer, 0, 0, width, height);
    renderer.Image(*sprite, 0, 0, width, height);
    std::string file = name;
    for (char& c : file)
        if (c == '/') c = '-';
    return WritePicture(renderer, out / (file + ".png"));
}

}  // namespace

int AppIcons(const std::filesystem::path& out) {
    for (int size : {192, 512}) {
        const auto path = out / ("icon-" + std::to_string(size) + ".png");
        if (int status = WriteSprite(Orvik::Scenes::Art::AppIcon(size, Orvik::Scenes::Art::IconGround::Sea), path);
            status != 0)
            return status;
    }
    return 0;
}

// Creates each size's folder first, since the PNG writer does not: size 48 goes into 48x48/apps. A
// folder that cannot be made throws; a failed write stops the loop and leaves the icons already
// written.
int ThemeIcons(const std::filesystem::path& out, const std::vector<int>& sizes, const std::string& name) {
    for (int size : sizes) {
        const auto folder = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(folder);
        if (int status = WriteSprite(Orvik::Scenes::Art::AppIcon(size, Orvik::Scenes::Art::IconGround::Clear),
                                     folder / (name + ".png"));
            status != 0)
            return status;
    }
    return 0;
}

int SpriteSheet(const std::filesystem::path& out, const std::string& only) {
    // Must come first: CloseUp and the loop below both look sprites up by name.
    Orvik::Scenes::Art::RegisterSprites();
    if (!only.empty()) return CloseUp(out, only);
    std::vector<Cell> cells;
    for (const auto& recipe : Orvik::Scenes::Art::SpriteRecipes()) {
        auto sprite = Engine::Sprites::Find(recipe.name);
        if (!sprite) {
            std::fprintf(stderr, "art-preview: sprite \"%s\" could not be made\n", recipe.name.c_str());
            return 1;
        }
        // A 9-slice sprite is shown as it is and, beside it, stretched.
        const int width = sprite->borders.Any() ? sprite->width * 3 + 24 : sprite->width;
        cells.push_back({sprite, std::max(width, 160), std::max(sprite->height, 96)});
    }

    const int sheetWidth = 1600, label = 22, gap = 16;
    // Lay the cells out in rows, left to right.
    struct Placed {
        // Points into cells, which must not grow once placing has begun.
        const Cell* cell;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const Cell& cell : cells) {
        // Cells 160 wide start at 16, 192 and so on. The ninth, at 1424, ends exactly at the
        // sheet's edge with its gap and still fits; the tenth wraps.
        if (x + cell.width + gap > sheetWidth) {
            x = gap;
            // A row is as tall as its tallest cell, plus the strip for the names.
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        placed.push_back({&cell, x, y});
        x += cell.width + gap;
        rowHeight = std::max(rowHeight, cell.height);
    }
    const int sheetHeight = y + rowHeight + label + gap;

    PreviewRenderer renderer(sheetWidth, sheetHeight, 1);
    renderer.Clear({0, 0, sheetWidth, sheetHeight}, Color::Hex(0x2B3440), Color::Hex(0x2B3440));
    for (const Placed& p : placed) {
        const Engine::Sprite& s = *p.cell->sprite;
        Ground(renderer, p.x, p.y, p.cell->width, p.cell->height);
        renderer.Image(s, p.x, p.y, s.width, s.height);
        if (s.borders.Any()) {
            const int wide = p.cell->width - s.width - 24;
            // The copy is half as tall again, but no taller than the cell, and centred: a sprite
            // 40 high in a cell of 96 is drawn 60 high, 18 down.
            renderer.Image(s, p.x + s.width + 24, p.y + std::max(0, (p.cell->height - s.height * 3 / 2) / 2), wide,
                           std::min(p.cell->height, s.height * 3 / 2));
        }
        renderer.Text(s.name, p.x, p.y + p.cell->height + 5, Color::Hex(0xE8EEF4), 1);
    }
    return WritePicture(renderer, out / "sprites.png");
}

}  // namespace ArtPreview
