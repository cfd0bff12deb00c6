#pragma once
// Clicks on UI elements.
//
// A click is a press and a release of one pointer (a finger, or the mouse's
// left button) over the same element. The element that takes it is found from
// the topmost raycast-target image under the pointer, walking up its parents
// to the first entity with a switched-on click handler (stopping at the
// canvas). A handler on an image's parent thus hears clicks on the image and
// on the texts and icons inside it.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Engine {

struct UiClick {
    int pointer = 0;  // the finger, or Ui::MOUSE_POINTER
    Vec2 position;    // where the pointer was released, in screen pixels
};

// Implemented by components that react to clicks on their element:
//     class Logo : public Engine::Component, public Engine::UiClickHandler { … };
// Every switched-on handler on the clicked entity is called, in component order.
class UiClickHandler {
public:
    virtual ~UiClickHandler() = default;
    virtual void OnUiClick(const UiClick& click) = 0;
};

class Button final : public Component, public UiClickHandler {
public:
    // A button that is not interactable still takes its clicks (nothing behind
    // it hears them) but does not raise Clicked.
    bool interactable = true;
    // The click listeners. Only the button raises it, from a click that
    // reached it (a tap, the mouse, or a key the game maps onto the button
    // through OnUiClick), so a listener cannot fake a press.
    OwnedEvent<Button> Clicked;

    void OnUiClick(const UiClick& click) override;
};

}  // namespace Engine
