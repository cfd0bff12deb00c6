#pragma once
// The menus' building blocks, for the scene builders of the level and the
// main-menu scenes: a screen canvas, portrait layout helpers, windows,
// buttons, bars, star rows and labels in the game's look (Art/UiStyle.h,
// Art/SpriteNames.h), and the one button press every menu plays.
//
// Everything is laid out in reference pixels of the 1080 x 1920 portrait
// screen. Screen canvases scale uniformly to fit that area on any screen, so
// a taller phone gets more room at the top and bottom and a tablet at the
// sides: anchor bars to the edges and windows to the middle, and the layout
// holds on both.
//
// Builders only create and wire (no hook runs while a scene builds); they
// return the entities and components a menu's fields point to. Every button
// entity is named after the button, so that scripts can press it by name.

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Art/UiStyle.h"
#include "Scenes/ButtonPress.h"
#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

namespace Orvik::Scenes::UiKit {

// How far every element keeps from the screen's edges (rounded corners, a
// notch, the system's bars), in reference pixels.
inline constexpr float SAFE_MARGIN = 36;

enum class ButtonColor { Primary, Secondary };

// A screen-space canvas drawn over those of lower `order`. Also registers the
// game's sprites, so whatever is built on it finds its art.
Engine::Entity& MakeScreenCanvas(Engine::Scene& scene, std::string name, int order = 0);

// --- Portrait layout ------------------------------------------------------

// An element that fills its parent but for `margin` on every side: the area
// a menu's content may use (SafeArea of a canvas).
Engine::Entity& MakeArea(Engine::Entity& parent, std::string name, float margin = SAFE_MARGIN);
// A strip across the parent's full width, `height` high, hugging its top or
// bottom edge. Its local position is free for sliding it off screen.
Engine::Entity& MakeTopBar(Engine::Entity& parent, std::string name, float height);
Engine::Entity& MakeBottomBar(Engine::Entity& parent, std::string name, float height);
// Places an element `size` big at a point of its parent: `anchor` gives the
// point in fractions ((0.5, 0.5) the middle, (1, 1) the top-right corner),
// and the element's own matching point (its pivot) goes `offset` from there:
// anchored at (1, 1) with offset (-40, -40), its top-right corner keeps 40
// pixels from the parent's. Adds the UiRect if the entity has none.
Engine::UiRect& Place(Engine::Entity& element, Engine::Vec2 anchor, Engine::Vec2 offset, Engine::Vec2 size);

// --- Elements -------------------------------------------------------------

struct LabelStyle {
    float size = 56;
    Engine::Color color = Art::UiStyle::INK;
    Engine::TextAlignment alignment{};
    Engine::Vec2 box{640, 90};  // the rectangle the text is aligned in
};
// A text, centred in its parent unless placed otherwise.
Engine::Text& MakeLabel(Engine::Entity& parent, std::string name, std::string text, const LabelStyle& style = {});

// A picture, centred in its parent, that does not take pointers.
Engine::Image& MakeImage(Engine::Entity& parent, std::string name, std::string sprite, Engine::Vec2 size);

// A full-screen dim behind a window; it takes the pointers, so nothing behind
// the window reacts to a tap.
Engine::Image& MakeBackdrop(Engine::Entity& parent, std::string name = "Backdrop", float darkness = 0.45f);

struct Window {
    Engine::Entity* wrapper = nullptr;  // the framed panel: what slides in and out
    Engine::Image* background = nullptr;
    Engine::Entity* titlePlaque = nullptr;  // nullptr without a title
    Engine::Text* title = nullptr;
    Engine::Entity* content = nullptr;  // the parchment inside the frame, below the title
};
// A parchment window of `size` centred in the parent, with the title on a
// wooden plaque over its top edge (none for an empty title).
Window MakeWindow(Engine::Entity& parent, std::string name, Engine::Vec2 size, std::string title);

struct IconButton {
    Engine::Entity* entity = nullptr;  // named after the button; scale it to press it
    Engine::Button* button = nullptr;
    Engine::Image* background = nullptr;
    Engine::Image* icon = nullptr;
};
// A round button `size` across with an icon on its face, centred in the parent.
IconButton MakeIconButton(Engine::Entity& parent, std::string name, std::string icon, ButtonColor color,
                          float size = Art::UiStyle::BUTTON_SIZE);

struct TextButton {
    Engine::Entity* entity = nullptr;
    Engine::Button* button = nullptr;
    Engine::Image* background = nullptr;
    Engine::Text* label = nullptr;
};
// A rounded-rectangle button with a white caption, centred in the parent.
TextButton MakeTextButton(Engine::Entity& parent, std::string name, std::string text, ButtonColor color,
                          Engine::Vec2 size = {480, 150});

struct Bar {
    Engine::Entity* entity = nullptr;
    Engine::Image* frame = nullptr;
    Engine::Image* fill = nullptr;  // its fill amount is the bar's value
};
// A horizontal bar filling from the left, `size` big, centred in the parent.
Bar MakeBar(Engine::Entity& parent, std::string name, Engine::Vec2 size, Engine::Color fillColor);

struct StarRow {
    Engine::Entity* entity = nullptr;
    std::vector<Engine::Entity*> sockets;  // the empty stars, always shown
    std::vector<Engine::Entity*> stars;    // the gold stars, one in each socket
    std::vector<Engine::Image*> images;    // the gold stars' images
};
// `count` stars side by side, centred in the parent, each `starSize` big and
// `spacing` apart (centre to centre). `raised` lifts the middle one a little,
// as on a result banner.
StarRow MakeStarRow(Engine::Entity& parent, std::string name, int count, float starSize, float spacing,
                    bool raised = false);

struct Toggle {
    Engine::Entity* entity = nullptr;
    Engine::Button* button = nullptr;
    Engine::Entity* tick = nullptr;  // shown while the toggle is on
};
// An on/off box with a green tick, `size` big, centred in the parent.
Toggle MakeToggle(Engine::Entity& parent, std::string name, float size = 112);

// --- The button press -----------------------------------------------------

// Installs what plays the click sound of every press in `services`' runtime
// (the audio manager's click); without one, presses are silent. It goes with
// the runtime.
void SetClickSound(Engine::ServiceContext& services, std::function<void()> play);
// The click on its own, for buttons that act at once.
void PlayClick(const Engine::ServiceContext& services);
// The game's button press on `button`: the click, the 0.1 s press animation
// on game or unscaled time, then `action`.
Engine::Tween Press(Engine::Entity& button, ButtonPress::Clock clock, std::function<void()> action);

}  // namespace Orvik::Scenes::UiKit
