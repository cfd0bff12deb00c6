#pragma once
// The runtime's UI: its canvases, the pointer dispatch that turns presses and
// releases into clicks, hit tests, and the per-frame draw list.
//
// The frame loop calls Dispatch right after the input is read (before the
// fixed steps): every touch that began, and the mouse's left button going
// down, presses the element under it; the release clicks it when the pointer
// is over the same element again (see UiButton.h for which element takes a
// click). A touch that is canceled clicks nothing. Only screen-space canvases
// take pointers; world-space banners never swallow a tap on what lies behind
// them. When the backend reports the mouse as touch 0 as well, only the touch
// counts.
//
// Everything here looks at the UI as it is at the moment of the call: hit
// tests follow windows that slide and elements that switch on or off.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/UiDrawList.h"

namespace Engine {

class Entity;
class Runtime;
class UiCanvas;
struct InputState;

class UiSystem {
public:
    explicit UiSystem(Runtime& runtime) : runtime_(runtime) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void Register(UiCanvas& canvas);
    void Unregister(UiCanvas& canvas);

    // This frame's presses, releases and clicks.
    void Dispatch(const InputState& input);

    // The topmost image that takes pointers at a screen point, on the
    // screen-space canvases; nullptr over empty screen.
    Entity* ElementAt(Vec2 screenPoint) const;
    // Whether that pointer (a finger id, or Ui::MOUSE_POINTER) is over such an
    // image this frame. A finger that is not on the screen is over nothing.
    bool IsPointerOver(int pointer) const;
    // The presses in progress no longer click when they are released: a
    // drag that began on a button has taken the pointers over.
    void CancelPresses() { presses_.clear(); }

    // What shows, in drawing order.
    UiDrawList CollectDrawItems();

    // The viewer's text size: every text is drawn this many times its own
    // size, as long as it fits its rectangle (see Text::FittedSize). 1 by
    // default; a value that is not above 0 is refused (logged).
    float TextScale() const { return textScale_; }
    void SetTextScale(float scale);

private:
    struct Hit {
        Entity* element = nullptr;
        Entity* canvasRoot = nullptr;
    };
    struct Press {
        Entity* target = nullptr;
        std::weak_ptr<const void> life;
    };

    std::vector<const UiCanvas*> RootCanvases(bool screenOnly) const;
    Hit HitAt(Vec2 screenPoint, Vec2i screen) const;
    Entity* ClickTargetAt(Vec2 screenPoint, Vec2i screen) const;
    void PointerDown(int pointer, Vec2 position, Vec2i screen);
    void PointerUp(int pointer, Vec2 position, Vec2i screen);
    Vec2i ScreenSize() const;

    Runtime& runtime_;
    std::vector<UiCanvas*> canvases_;
    std::uint64_t nextSequence_ = 1;
    float textScale_ = 1.0f;
    std::map<int, Press> presses_;
    std::set<std::string, std::less<>> missingSprites_;  // warned about once each
};

namespace Ui {
// The pointer id of the mouse; fingers are 0 and up.
constexpr int MOUSE_POINTER = -1;

// The current runtime's UI.
bool IsPointerOver(int pointer);
Entity* ElementAt(Vec2 screenPoint);
void CancelPresses();
UiDrawList DrawList();
float TextScale();
void SetTextScale(float scale);
}  // namespace Ui

}  // namespace Engine
