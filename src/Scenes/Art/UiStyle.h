#pragma once
// The look of the game's menus in numbers: the colours the 2D art is painted
// in, and the sizes and margins of its sprites on the 1080 x 1920 reference
// screen, so that the UI kit lays texts and icons where the art expects them.
//
// The style is flat and friendly with a Norse touch: warm amber buttons for
// what moves the player on, sea-blue ones for everything else, parchment in
// oak frames for windows, gold stars, soft shadows falling down.

#include "engine/Color.h"
#include "engine/Math.h"

namespace Orvik::Scenes::Art {

struct UiStyle {
    // Buttons: face, its lower lip (the pressed-in edge) and the outline.
    static constexpr Engine::Color PRIMARY = Engine::Color::Hex(0xF5A623);
    static constexpr Engine::Color PRIMARY_LIGHT = Engine::Color::Hex(0xFFC95C);
    static constexpr Engine::Color PRIMARY_DARK = Engine::Color::Hex(0xC46F12);
    static constexpr Engine::Color SECONDARY = Engine::Color::Hex(0x3A9AD9);
    static constexpr Engine::Color SECONDARY_LIGHT = Engine::Color::Hex(0x6CC3F0);
    static constexpr Engine::Color SECONDARY_DARK = Engine::Color::Hex(0x22679E);

    // Wood and parchment.
    static constexpr Engine::Color WOOD_LIGHT = Engine::Color::Hex(0xB5793F);
    static constexpr Engine::Color WOOD = Engine::Color::Hex(0x8E5A2C);
    static constexpr Engine::Color WOOD_DARK = Engine::Color::Hex(0x5A3518);
    static constexpr Engine::Color PARCHMENT = Engine::Color::Hex(0xF6E7C8);
    static constexpr Engine::Color PARCHMENT_DARK = Engine::Color::Hex(0xE3C893);
    static constexpr Engine::Color IRON = Engine::Color::Hex(0x9AA3AD);
    static constexpr Engine::Color IRON_DARK = Engine::Color::Hex(0x56606B);

    // Stars and highlights.
    static constexpr Engine::Color GOLD = Engine::Color::Hex(0xFFCB2E);
    static constexpr Engine::Color GOLD_LIGHT = Engine::Color::Hex(0xFFE88A);
    static constexpr Engine::Color GOLD_DARK = Engine::Color::Hex(0xD98A0B);

    // Badges of the world banner.
    static constexpr Engine::Color ENEMY = Engine::Color::Hex(0xD64541);
    static constexpr Engine::Color FRIEND = Engine::Color::Hex(0x3FAE5A);
    static constexpr Engine::Color CASTLE = Engine::Color::Hex(0x7B5EA7);
    static constexpr Engine::Color NIGHT = Engine::Color::Hex(0x1F2D3D);

    // Texts: dark ink on parchment, white on buttons and plates.
    static constexpr Engine::Color INK = Engine::Color::Hex(0x4A2E16);
    static constexpr Engine::Color TEXT_ON_BUTTON = Engine::Color::White();
    static constexpr Engine::Color SHADOW = Engine::Color(0, 0, 0, 0.32f);

    // Sprite sizes in reference pixels.
    static constexpr float ICON_SIZE = 128;
    static constexpr float BUTTON_SIZE = 180;
    static constexpr float STAR_SIZE = 128;
    static constexpr float BANNER_ICON_SIZE = 96;
    static constexpr float MAP_LEVEL_SIZE = 176;
    // A button's face sits above the middle of its sprite (the lip and the
    // shadow take the space below): icons and texts go there. Round buttons
    // scale as a whole, so theirs is a share of the height; rectangles keep
    // their borders, so theirs is in reference pixels.
    static constexpr float BUTTON_ROUND_FACE_LIFT = 5.0f / 180.0f;
    static constexpr float BUTTON_RECT_FACE_LIFT = 8.0f;
    // The 9-slice borders of the rounded-rectangle buttons and the window.
    static constexpr int BUTTON_RECT_BORDER = 60;
    static constexpr int WINDOW_BORDER = 100;
    // Inside a window, the content keeps this far from the sprite's edge
    // (frame and shadow margin).
    static constexpr float WINDOW_PADDING = 64;
};

}  // namespace Orvik::Scenes::Art
