/*
 * Builds three sample screens with the UI kit and paints them side by side into one picture. Each
 * screen gets its own canvas in the active scene, filled by a build function; the UI's draw list
 * is then read back and translated into renderer calls. The draw list is shared by the whole UI,
 * so the screens are handled strictly one at a time: build, draw, switch off. Positions inside the
 * build functions are in screen units, and only the drawing step converts them to preview pixels.
 */
#include "UiMock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PreviewRenderer.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/UiStyle.h"
#include "Scenes/UiKit.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace ArtPreview {

namespace {

namespace Kit = Orvik::Scenes::UiKit;
namespace Sprites = Orvik::Scenes::Sprites;
using Engine::Color;
using Engine::Entity;
using Engine::Vec2;
using Kit::ButtonColor;
using Orvik::Scenes::Art::UiStyle;

constexpr float SCALE = 0.5f;  // preview pixels per screen pixel
// One panel stands for a 1080 x 1920 screen at SCALE; the 1920 in DrawItems is that same height,
// so these numbers have to change together.
constexpr int WIDTH = 540, HEIGHT = 960, GAP = 24;

// Paints the current draw list into the panel whose top-left corner is at left, top. Items are
// painted in list order, so later ones land over earlier ones.
void DrawItems(PreviewRenderer& r, int left, int top) {
    for (const Engine::UiDrawItem& item : Engine::Ui::DrawList()) {
        // Seeding the box with a real corner and growing it over the rest makes the corner order
        // irrelevant. A rotated item is drawn as the upright box around it.
        Engine::Box2 box{item.corners[0], item.corners[0]};
        for (Vec2 c : item.corners) {
            box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
            box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
        }
        const int x = left + static_cast<int>(std::lround(box.min.x * SCALE));
        // UI y grows upwards and the renderer's y here grows downwards, so the top edge comes from
        // max.y: 1820 gives (1920 - 1820) * 0.5, 50 pixels below the panel's top.
        const int y = top + static_cast<int>(std::lround((1920 - box.max.y) * SCALE));
        const int w = static_cast<int>(std::lround(box.Width() * SCALE));
        const int h = static_cast<int>(std::lround(box.Height() * SCALE));
        if (item.kind == Engine::UiDrawItem::Kind::Image) {
            if (!item.sprite) {
                r.Rect(x, y, w, h, item.color);
                continue;
            }
            const Engine::UiQuad visible = item.Visible();
            // Corners 0 and 2 are taken as the minimum and maximum of the visible part, unlike the
            // full box above, which is searched for its extremes.
            Engine::Box2 part{visible.corners[0], visible.corners[2]};
            // A Viewport starts at its bottom-left, so this uses min.y and flips against the whole
            // picture's height. In a picture 1008 high with top 24, a part starting at y 0 gives
            // 1008 - (24 + 960) = 24, the panel's lower edge.
            const Viewport clip{left + static_cast<int>(std::lround(part.min.x * SCALE)),
                                r.Height() - (top + static_cast<int>(std::lround((1920 - part.min.y) * SCALE))),
                                static_cast<int>(std::lround(part.Width() * SCALE)),
                                static_cast<int>(std::lround(part.Height() * SCALE))};
            // The image is stretched to its full box and then clipped, so a partly shown image is
            // cut off and not squeezed. Borders shrink by SCALE along with everything else.
            r.Image(*item.sprite, x, y, w, h, item.unitScale.x * SCALE, item.color, &clip);
        } else {
            // The built-in font grows in whole steps, so text sizes are approximate: 48 gives 24 /
            // 9 = 2.67, rounded to 3. The lower bound keeps tiny text from vanishing at scale 0.
            const int scale = std::max(1, static_cast<int>(std::lround(item.textSize * SCALE / 9.0f)));
            const int tw = PreviewRenderer::TextWidth(item.text, scale), th = 7 * scale;
            // Text is centred both ways by default; left and right alignment then replace tx,
            // while the vertical position stays centred.
            int tx = x + (w - tw) / 2, ty = y + (h - th) / 2;
            if (item.alignment.horizontal == Engine::HorizontalAlign::Left) tx = x;
            if (item.alignment.horizontal == Engine::HorizontalAlign::Right) tx = x + w - tw;
            r.Text(item.text, tx, ty, item.color, scale);
        }
    }
}

// Makes a square icon button and places it, passing one size to both steps so that the button and
// its rectangle agree.
Kit::IconButton Icon(Entity& parent, const char* name, const char* icon, ButtonColor color, Vec2 anchor, Vec2 at,
                     float size = UiStyle::BUTTON_SIZE) {
    Kit::IconButton b = Kit::MakeIconButton(parent, name, icon, color, size);
    Kit::Place(*b.entity, anchor, at, {size, size});
    return b;
}

void Pause(Entity& canvas) {
    Kit::MakeBackdrop(canvas);
    Kit::Window window = Kit::MakeWindow(canvas, "Window", {860, 960}, "Pause");
    Entity& content = *window.content;
    const struct {
        const char* name;
        const char* icon;
        float y;
        // Decides whether the toggle's tick is shown. One row is on and the other off, so both
        // looks appear in the picture.
        bool on;
    } rows[] = {{"Music", Sprites::ICON_MUSIC, 250, true}, {"Sound", Sprites::ICON_SOUND_OFF, 90, false}};
    for (const auto& row : rows) {
        Engine::Image& inset =
            Kit::MakeImage(content, std::string(row.name) + "Row", Sprites::WINDOW_INSET, {640, 140});
        Kit::Place(inset.GetEntity(), {0.5f, 0.5f}, {0, row.y}, {640, 140});
        Engine::Image& icon = Kit::MakeImage(inset.GetEntity(), "Icon", row.icon, {110, 110});
        icon.color = UiStyle::INK;
        Kit::Place(icon.GetEntity(), {0, 0.5f}, {90, 0}, {110, 110});
        Kit::Place(Kit::MakeLabel(inset.GetEntity(), "Label", row.name).GetEntity(), {0.5f, 0.5f}, {-20, 0}, {300, 80});
        Kit::Toggle toggle = Kit::MakeToggle(inset.GetEntity(), row.name);
        Kit::Place(*toggle.entity, {1, 0.5f}, {-90, 0}, {112, 112});
        // The toggle is set by showing or hiding its tick directly; no game setting is read or
        // changed.
        toggle.tick->SetActive(row.on);
    }
    Kit::TextButton resume = Kit::MakeTextButton(content, "Continue", "Continue", ButtonColor::Primary);
    Kit::Place(*resume.entity, {0.5f, 0.5f}, {0, -120}, {480, 150});
    Icon(content, "Home", Sprites::ICON_HOME, ButtonColor::Secondary, {0.5f, 0.5f}, {0, -290}, 160);
}

void LevelEnd(Entity& canvas) {
    Kit::MakeBackdrop(canvas);
    Kit::Window window = Kit::MakeWindow(canvas, "Window", {880, 1000}, "Victory!");
    // The flags belong to the window's wrapper, not its content, and are placed relative to the
    // wrapper's top edge.
    Engine::Image& flags = Kit::MakeImage(*window.wrapper, "Flags", Sprites::END_FLAGS, {560, 256});
    Kit::Place(flags.GetEntity(), {0.5f, 1}, {0, 130}, {560, 256});
    Entity& content = *window.content;
    Kit::StarRow stars = Kit::MakeStarRow(content, "Stars", 3, 190, 210, true);
    Kit::Place(*stars.entity, {0.5f, 1}, {0, -140}, {610, 224});
    // Hides the last of three stars to show a result of two, with the row's empty places in view.
    stars.stars[2]->SetActive(false);
    Kit::Place(Kit::MakeLabel(content, "Turns", "Turns: 6").GetEntity(), {0.5f, 0.5f}, {0, 20}, {600, 80});
    Kit::Place(Kit::MakeLabel(content, "Best", "Best: 5").GetEntity(), {0.5f, 0.5f}, {0, -60}, {600, 80});
    Icon(content, "Restart", Sprites::ICON_RESTART, ButtonColor::Secondary, {0.5f, 0}, {-220, 110});
    Icon(content, "Home", Sprites::ICON_HOME, ButtonColor::Secondary, {0.5f, 0}, {0, 110});
    Icon(content, "Next", Sprites::ICON_NEXT, ButtonColor::Primary, {0.5f, 0}, {220, 110});
}

void MainMenu(Entity& canvas) {
    Entity& safe = Kit::MakeArea(canvas, "Safe");
    Engine::Image& logo = Kit::MakeImage(safe, "Logo", Sprites::STUDIO_LOGO, {200, 200});
    Kit::Place(logo.GetEntity(), {0, 1}, {130, -130}, {200, 200});
    Kit::LabelStyle title;
    title.size = 150;
    title.color = Color::White();
    Kit::Place(Kit::MakeLabel(safe, "Title", "ORVIK", title).GetEntity(), {0.5f, 1}, {60, -360}, {700, 200});
    Entity& map = Kit::MakeArea(safe, "Map", 0);
    const struct {
        const char* face;
        const char* number;
        int stars;
        Vec2 at;
        const char* hint;
    } levels[] = {{Sprites::MAP_LEVEL, "1", 3, {-300, 160}, ""},
                  {Sprites::MAP_LEVEL, "2", 2, {-100, 20}, ""},
                  {Sprites::MAP_LEVEL_SELECTED, "3", 0, {100, 140}, ""},
                  {Sprites::MAP_LEVEL_LOCKED, "", 0, {300, 0}, ""},
                  {Sprites::MAP_LEVEL_LOCKED, "", 0, {250, -230}, "7/10"}};
    for (const auto& l : levels) {
        // This compares pointers, not text. It works because the table above takes its face from
        // the same constant; an equal string from elsewhere might not match.
        const float size =
            l.face == Sprites::MAP_LEVEL_SELECTED ? UiStyle::MAP_LEVEL_SIZE * 1.1f : UiStyle::MAP_LEVEL_SIZE;
        Engine::Image& face = Kit::MakeImage(map, "Level", l.face, {size, size});
        Kit::Place(face.GetEntity(), {0.5f, 0.5f}, l.at, {size, size});
        // An empty number marks a locked level: it gets a lock and perhaps a hint, where the
        // others get a number and a star row.
        if (*l.number) {
            Kit::LabelStyle number;
            number.size = 72;
            Kit::MakeLabel(face.GetEntity(), "Number", l.number, number)
                .GetEntity()
                .Get<Engine::UiRect>()
                ->anchoredPosition = {0, 2};
            Kit::StarRow row = Kit::MakeStarRow(face.GetEntity(), "Stars", 3, 60, 56, true);
            Kit::Place(*row.entity, {0.5f, 0}, {0, -10}, {172, 70});
            // Hides the stars not earned: 2 hides index 2, 0 hides all three and 3 hides none.
            for (int i = l.stars; i < 3; ++i) row.stars[static_cast<std::size_t>(i)]->SetActive(false);
        } else {
            Engine::Image& lock = Kit::MakeImage(face.GetEntity(), "Lock", Sprites::ICON_LOCK, {90, 90});
            lock.color = Color::Hex(0x5F656C);
            // Only a locked level with hint text gets a label below it, so the table shows locks
            // both with and without one.
            if (*l.hint) {
                Kit::LabelStyle hint;
                hint.color = Color::White();
                Kit::Place(Kit::MakeLabel(face.GetEntity(), "Hint", l.hint, hint).GetEntity(), {0.5f, 0}, {0, -30},
                           {200, 60});
            }
        }
    }
    Kit::TextButton play = Kit::MakeTextButton(safe, "Play", "Play", ButtonColor::Primary, {520, 170});
    Kit::Place(*play.entity, {0.5f, 0}, {0, 300}, {520, 170});
    Icon(safe, "Settings", Sprites::ICON_SETTINGS, ButtonColor::Secondary, {0, 0}, {110, 110}, 160);
    Icon(safe, "Credits", Sprites::ICON_INFO, ButtonColor::Secondary, {1, 0}, {-110, 110}, 160);
    Icon(safe, "Language", Sprites::ICON_LANGUAGE, ButtonColor::Secondary, {1, 0}, {-290, 110}, 160);
}

}  // namespace

int UiMock(const std::filesystem::path& out) {
    struct Screen {
        const char* name;
        std::function<void(Entity&)> build;
        Color bottom, top;
    };
    const Screen screens[] = {
        {"Pause", Pause, Color::Hex(0x2E7DB5), Color::Hex(0x5DB6E0)},
        {"LevelEnd", LevelEnd, Color::Hex(0x2E7DB5), Color::Hex(0x5DB6E0)},
        {"MainMenu", MainMenu, Color::Hex(0x1E4E7A), Color::Hex(0x7FC2E8)},
    };
    const int count = static_cast<int>(std::size(screens));
    // Gaps run between the panels and around them: three panels give 3 * 540 + 4 * 24 = 1716 by
    // 960 + 48 = 1008 pixels.
    PreviewRenderer renderer(count * WIDTH + (count + 1) * GAP, HEIGHT + 2 * GAP, 2);
    renderer.Clear({0, 0, renderer.Width(), renderer.Height()}, Color::Hex(0x20262E), Color::Hex(0x20262E));
    for (int i = 0; i < count; ++i) {
        const int left = GAP + i * (WIDTH + GAP);
        // The gradient has to be laid down before the items, which are blended over it. Panels
        // start at x 24, 588 and 1152.
        renderer.Clear({left, GAP, WIDTH, HEIGHT}, screens[i].bottom, screens[i].top);
        Entity& canvas = Kit::MakeScreenCanvas(Engine::Scenes::Active(), screens[i].name);
        screens[i].build(canvas);
        DrawItems(renderer, left, GAP);
        canvas.SetActive(false);  // out of the next screen's draw list
    }
    const auto path = out / "ui-mock.png";
    if (!renderer.WritePng(path.string())) {
        std::fprintf(stderr, "art-preview: cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("%s\n", path.string().c_str());
    return 0;
}

}  // namespace ArtPreview
