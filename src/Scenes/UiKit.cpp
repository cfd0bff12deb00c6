#include "Scenes/UiKit.h"

#include <algorithm>
#include <utility>

#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"

namespace Orvik::Scenes::UiKit {

using Art::UiStyle;
using Engine::Entity;
using Engine::Vec2;

namespace {

// The window's title plaque is nailed over the frame's top bar, a little
// below the window's top edge; the content starts under it.
constexpr float PLAQUE_HEIGHT = 112;
constexpr float PLAQUE_DROP = 24;     // from the window's top edge down to the plaque's top
constexpr float PLAQUE_STUD_CLEAR = 44;  // the plaque's studs sit 30 in from its ends: the caption keeps off them
constexpr float TITLE_ROOM = 88;      // what the plaque takes off the top of the content, with a gap
constexpr float ICON_SHARE = 0.62f;   // an icon's size on a round button, of the button's
constexpr float TICK_SHARE = 1.05f;   // the tick's size, of the toggle box's
constexpr float RAISED_STAR = 0.18f;  // how far the middle star of a raised row rises, of its size

// Pointer handling is always set explicitly: surfaces meant to catch taps pass true, while icons,
// ticks and stars pass false so that they do not take the tap from the element under them.
Engine::Image& AddImage(Entity& entity, std::string sprite, bool takesPointers) {
    auto& image = entity.Add<Engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = takesPointers;
    return image;
}

const char* RoundSprite(ButtonColor color) {
    return color == ButtonColor::Primary ? Sprites::BUTTON_ROUND_PRIMARY : Sprites::BUTTON_ROUND_SECONDARY;
}

const char* RectSprite(ButtonColor color) {
    return color == ButtonColor::Primary ? Sprites::BUTTON_RECT_PRIMARY : Sprites::BUTTON_RECT_SECONDARY;
}

// A clickable element: its picture takes the pointer, the button hears the
// click, and the press animation is ready on it.
Engine::Button& MakeClickable(Entity& entity) {
    // Added up front so that Press finds it with Get and need not add one at the first click.
    entity.Add<ButtonPress>();
    return entity.Add<Engine::Button>();
}

// A full-width bar of `height` held to the parent's top (edge 1) or bottom
// (edge 0).
Entity& MakeEdgeBar(Entity& parent, std::string name, float height, float edge) {
    Entity& bar = parent.CreateChild(std::move(name));
    auto& rect = bar.Add<Engine::UiRect>();
    // Both anchors share one height, so the bar stretches only sideways, and a width of 0 means
    // nothing is added to the parent's. The pivot on the same edge makes `height` grow inwards
    // from it.
    rect.anchorMin = {0, edge};
    rect.anchorMax = {1, edge};
    rect.pivot = {0.5f, edge};
    rect.size = {0, height};
    return bar;
}

}  // namespace

Entity& MakeScreenCanvas(Engine::Scene& scene, std::string name, int order) {
    Art::RegisterSprites();
    Entity& entity = scene.CreateEntity(std::move(name));
    auto& canvas = entity.Add<Engine::UiCanvas>();
    canvas.space = Engine::UiCanvas::Space::Screen;
    canvas.order = order;
    return entity;
}

Entity& MakeArea(Entity& parent, std::string name, float margin) {
    Entity& area = parent.CreateChild(std::move(name));
    area.Add<Engine::UiRect>().Fill(margin);
    return area;
}

Entity& MakeTopBar(Entity& parent, std::string name, float height) {
    return MakeEdgeBar(parent, std::move(name), height, 1);
}

Entity& MakeBottomBar(Entity& parent, std::string name, float height) {
    return MakeEdgeBar(parent, std::move(name), height, 0);
}

Engine::UiRect& Place(Entity& element, Vec2 anchor, Vec2 offset, Vec2 size) {
    Engine::UiRect* rect = element.Get<Engine::UiRect>();
    // An existing rectangle is reused, so an element can be placed again. AnchorAt also sets the
    // pivot, so a caller that wants another pivot must set it after this call, and the offset then
    // measures to that new point.
    if (!rect) rect = &element.Add<Engine::UiRect>();
    rect->AnchorAt(anchor);
    rect->anchoredPosition = offset;
    rect->size = size;
    return *rect;
}

Engine::Text& MakeLabel(Entity& parent, std::string name, std::string text, const LabelStyle& style) {
    Entity& entity = parent.CreateChild(std::move(name));
    Place(entity, {0.5f, 0.5f}, {}, style.box);
    auto& label = entity.Add<Engine::Text>();
    label.text = std::move(text);
    label.size = style.size;
    label.color = style.color;
    label.alignment = style.alignment;
    return label;
}

Engine::Image& MakeImage(Entity& parent, std::string name, std::string sprite, Vec2 size) {
    Entity& entity = parent.CreateChild(std::move(name));
    Place(entity, {0.5f, 0.5f}, {}, size);
    return AddImage(entity, std::move(sprite), false);
}

Engine::Image& MakeBackdrop(Entity& parent, std::string name, float darkness) {
    Entity& entity = parent.CreateChild(std::move(name));
    entity.Add<Engine::UiRect>().Fill();
    Engine::Image& image = AddImage(entity, "", true);
    image.color = {0, 0, 0, darkness};
    return image;
}

Window MakeWindow(Entity& parent, std::string name, Vec2 size, std::string title) {
    Window window;
    Entity& wrapper = parent.CreateChild(std::move(name));
    Place(wrapper, {0.5f, 0.5f}, {}, size);
    window.wrapper = &wrapper;
    // The panel takes the pointers, so a tap on the window never reaches
    // what lies behind it.
    window.background = &AddImage(wrapper, Sprites::WINDOW_PANEL, true);

    const bool titled = !title.empty();
    const float pad = UiStyle::WINDOW_PADDING;
    const float top = pad + (titled ? TITLE_ROOM : 0.0f);
    Entity& content = wrapper.CreateChild("Content");
    auto& area = content.Add<Engine::UiRect>().Fill();
    area.size = {-2 * pad, -(pad + top)};
    area.anchoredPosition = {0, (pad - top) * 0.5f};
    window.content = &content;

    if (titled) {
        Entity& plaque = wrapper.CreateChild("Title");
        // Wide enough for the caption at its size, never wider than the window.
        // The estimate counts half an em a letter; the game's font averages
        // nearer 0.62 (Cyrillic captions most), hence the extra quarter.
        const float wanted = Engine::ApproximateTextSize(60, title).x * 1.25f + 2.0f * PLAQUE_STUD_CLEAR;
        const float width = std::clamp(wanted, 360.0f, std::max(360.0f, size.x - 80.0f));
        Place(plaque, {0.5f, 1}, {0, -PLAQUE_DROP}, {width, PLAQUE_HEIGHT});
        AddImage(plaque, Sprites::WINDOW_TITLE, true);
        window.titlePlaque = &plaque;
        LabelStyle style;
        style.size = 60;
        style.color = Art::UiStyle::PARCHMENT;
        style.box = {width - 2 * PLAQUE_STUD_CLEAR, PLAQUE_HEIGHT - 30};
        window.title = &MakeLabel(plaque, "Text", std::move(title), style);
        window.title->GetEntity().Get<Engine::UiRect>()->anchoredPosition = {0, 3};
    }
    return window;
}

IconButton MakeIconButton(Entity& parent, std::string name, std::string icon, ButtonColor color, float size) {
    IconButton made;
    Entity& entity = parent.CreateChild(std::move(name));
    Place(entity, {0.5f, 0.5f}, {}, {size, size});
    made.entity = &entity;
    made.background = &AddImage(entity, RoundSprite(color), true);
    made.button = &MakeClickable(entity);
    Entity& iconEntity = entity.CreateChild("Icon");
    // Both the lift and the icon's size scale with the button, so the icon keeps its spot on the
    // face: a button 100 across gets an icon of 62.
    Place(iconEntity, {0.5f, 0.5f}, {0, size * UiStyle::BUTTON_ROUND_FACE_LIFT},
          {size * ICON_SHARE, size * ICON_SHARE});
    made.icon = &AddImage(iconEntity, std::move(icon), false);
    return made;
}

TextButton MakeTextButton(Entity& parent, std::string name, std::string text, ButtonColor color, Vec2 size) {
    TextButton made;
    Entity& entity = parent.CreateChild(std::move(name));
    Place(entity, {0.5f, 0.5f}, {}, size);
    made.entity = &entity;
    made.background = &AddImage(entity, RectSprite(color), true);
    made.button = &MakeClickable(entity);
    LabelStyle style;
    // The caption follows the button's height up to a cap of 60: a height of 100 gives 42, while
    // 150 would give 63 and is held at 60.
    style.size = std::min(60.0f, size.y * 0.42f);
    style.color = UiStyle::TEXT_ON_BUTTON;
    style.box = {size.x - 60, size.y - 40};
    made.label = &MakeLabel(entity, "Label", std::move(text), style);
    // Unlike the round button's lift, this one is a fixed number of pixels and does not scale with
    // `size`. It replaces the centred offset that MakeLabel set.
    made.label->GetEntity().Get<Engine::UiRect>()->anchoredPosition = {0, UiStyle::BUTTON_RECT_FACE_LIFT};
    return made;
}

Bar MakeBar(Entity& parent, std::string name, Vec2 size, Engine::Color fillColor) {
    Bar made;
    Entity& entity = parent.CreateChild(std::move(name));
    Place(entity, {0.5f, 0.5f}, {}, size);
    made.entity = &entity;
    made.frame = &AddImage(entity, Sprites::BAR_FRAME, false);
    // The fill's picture sits in the frame's trough at the same size, so the
    // two line up whatever the bar's size.
    Entity& fill = entity.CreateChild("Fill");
    fill.Add<Engine::UiRect>().Fill();
    made.fill = &AddImage(fill, Sprites::BAR_FILL, false);
    made.fill->color = fillColor;
    // The bar's value cuts the picture off along its width and leaves the rectangle alone, so the
    // fill stays lined up with the frame.
    made.fill->fillDirection = Engine::FillDirection::Horizontal;
    return made;
}

StarRow MakeStarRow(Entity& parent, std::string name, int count, float starSize, float spacing, bool raised) {
    StarRow made;
    Entity& entity = parent.CreateChild(std::move(name));
    // The spacing counts only the gaps between centres, and one star is added for the two outer
    // halves: 3 stars of 100 at 120 apart make 340. The max keeps a count of 0 from giving a
    // negative gap; the row is then one star wide and empty.
    const float width = spacing * static_cast<float>(std::max(count - 1, 0)) + starSize;
    Place(entity, {0.5f, 0.5f}, {}, {width, starSize * (1 + RAISED_STAR)});
    made.entity = &entity;
    for (int i = 0; i < count; ++i) {
        // Centres the row on its parent: at 120 apart, 3 stars sit at -120, 0 and 120, and 2 stars
        // at -60 and 60.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
        // Only an odd count has a middle star, index 1 of 3 for example; an even row stays level
        // even when `raised` is set.
        const bool middle = count % 2 == 1 && i == count / 2;
        const float y = raised && middle ? starSize * RAISED_STAR : 0.0f;
        Entity& socket = entity.CreateChild("Socket" + std::to_string(i + 1));
        Place(socket, {0.5f, 0.5f}, {x, y}, {starSize, starSize});
        AddImage(socket, Sprites::STAR_EMPTY, false);
        // The gold star is a child that fills its socket, so it follows the socket's place and
        // lift, and hiding it leaves the empty star visible. Names count from 1, while the three
        // lists are filled in step and share an index from 0.
        Entity& star = socket.CreateChild("Star" + std::to_string(i + 1));
        star.Add<Engine::UiRect>().Fill();
        made.sockets.push_back(&socket);
        made.stars.push_back(&star);
        made.images.push_back(&AddImage(star, Sprites::STAR_FULL, false));
    }
    return made;
}

Toggle MakeToggle(Entity& parent, std::string name, float size) {
    Toggle made;
    Entity& entity = parent.CreateChild(std::move(name));
    Place(entity, {0.5f, 0.5f}, {}, {size, size});
    made.entity = &entity;
    AddImage(entity, Sprites::TOGGLE_BOX, true);
    made.button = &MakeClickable(entity);
    Entity& tick = entity.CreateChild("Tick");
    // The tick is slightly larger than its box and sits a little above the centre: for a size of
    // 112 it is about 117.6 big and 4.5 higher. It is not hidden here, so its starting state is
    // left to whoever holds `made.tick`.
    Place(tick, {0.5f, 0.5f}, {0, size * 0.04f}, {size * TICK_SHARE, size * TICK_SHARE});
    AddImage(tick, Sprites::ICON_CHECK, false).color = UiStyle::FRIEND;
    made.tick = &tick;
    return made;
}

void SetClickSound(Engine::ServiceContext& services, std::function<void()> play) {
    ButtonPress::SetClickSound(services, std::move(play));
}

void PlayClick(const Engine::ServiceContext& services) { ButtonPress::PlayClick(services); }

Engine::Tween Press(Entity& button, ButtonPress::Clock clock, std::function<void()> action) {
    ButtonPress* press = button.Get<ButtonPress>();
    // An entity that was not built as a button here gets its ButtonPress on the first press, and
    // later presses reuse it.
    if (!press) press = &button.Add<ButtonPress>();
    return press->Press(clock, std::move(action));
}

}  // namespace Orvik::Scenes::UiKit
