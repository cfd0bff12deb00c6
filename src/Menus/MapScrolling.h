#pragma once
// Horizontal scrolling of the level map: a drag that begins off the UI moves
// the map content with the finger, and the release lets it glide on, slowing
// down, always clamped between two marker points. A drag that begins on the
// map's own content (a level button) scrolls too, once the finger has moved
// past a small threshold: from then on the button's press no longer clicks.
// A touch that begins on any other UI (the play button, a window) is left to
// it.
//
// Units: the content's anchored x, in the canvas's reference pixels. A drag
// step is scrollSpeed x (the finger's move / the screen's width), so with
// scrollSpeed equal to the canvas's width the map follows the finger.

#include "engine/Component.h"

namespace Engine {
class UiRect;
}

namespace Orvik::Menus {

class MapScrolling : public Engine::Component {
public:
    // Below this glide step (anchored units per frame) the glide stops.
    static constexpr float MIN_INERTIA = 0.1f;
    // How far a finger on a level button moves, as a share of the screen's
    // width, before it drags the map instead of pressing the button.
    static constexpr float DRAG_THRESHOLD = 0.02f;

    // Scene data.
    Engine::UiRect* mapScroll = nullptr;
    Engine::UiRect* minPoint = nullptr;
    Engine::UiRect* maxPoint = nullptr;
    float scrollSpeed = 1;
    // How fast the glide slows down, per second of game time.
    float inertialFactor = 0;
    // How far one wheel step or one arrow key press moves the map.
    float keyScrollStep = 240;

    // The glide step now, in anchored units per frame.
    float InertialForce() const { return inertialForce; }
    // The scroll step of the latest drag movement.
    float LastDelta() const { return lastDelta; }
    bool IsScrolling() const { return isScrolling; }

    // Brings `target` (a rectangle inside the content) to the content's
    // anchor, as far as the clamp allows: the content goes where it would
    // stand if it were shifted from its rest position 0, wherever an earlier
    // drag left it.
    void SetFocusOn(const Engine::UiRect& target);
    // Moves the content by `delta`, clamped.
    void Scroll(float delta);
    // `x` clamped between the markers' anchored x.
    float ClampPosition(float x) const;

    // This frame's pointer: starts, follows and releases a drag.
    void Input();
    // This frame's wheel turns and arrow keys: the wheel turned up, the left
    // and up arrows go back toward the first levels; down, right go on.
    void KeyboardInput();
    // This frame's glide.
    void UpdateInertia();

protected:
    void OnFrame() override;
    // A map that is hidden forgets its drag and its glide: when it is shown
    // again, it stands still on the level it focuses.
    void OnDisable() override;

private:
    float inertialForce = 0;
    float lastDelta = 0;
    bool isScrolling = false;
    // A touch began on the content: it becomes a drag past the threshold.
    bool pending = false;
    float pendingTravel = 0;
};

}  // namespace Orvik::Menus
