#pragma once
// The tutorial page that shows how a tile is turned: a hand presses a hex
// tile, the tile bulges under the finger and turns a sixth of a circle
// clockwise, again and again, one step further each time.
//
// Two endless animations of 1.2 s each, on unscaled time (the game is frozen
// while the tutorial window is up): the press (hand and tile) and the turn.
// They are made, paused, by Init; Show plays both from their beginning, Hide
// pauses them.

#include "Game/UI/BaseTutorPanel.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Transform;
}

namespace Orvik::Game::UI {

class SwipeTutorPanel : public BaseTutorPanel {
public:
    // The press, by time within its cycle: the hand presses in, the tile
    // bulges, the hand lets go, the tile settles.
    static constexpr float HAND_DOWN_AT = 0.5f;
    static constexpr float HEX_UP_AT = 0.6f;
    static constexpr float HAND_UP_AT = 1.0f;
    static constexpr float HEX_DOWN_AT = 1.1f;
    static constexpr float PRESS_STEP = 0.1f;
    static constexpr float HAND_PRESSED_SCALE = 0.8f;
    static constexpr float HEX_PRESSED_SCALE = 1.1f;
    // The turn: a pause, the turn itself, a pause.
    static constexpr float TURN_WAIT_BEFORE = 0.5f;
    static constexpr float TURN_DURATION = 0.5f;
    static constexpr float TURN_WAIT_AFTER = 0.2f;
    // Degrees about the screen axis; negative turns clockwise on the screen.
    static constexpr float TURN_DEGREES = -60.0f;

    // Template data.
    Engine::Transform* hex = nullptr;
    Engine::Transform* hand = nullptr;

    // Builds both animations, paused, from the hex's and the hand's present pose.
    void Init() override;
    // Switches the panel on and plays both animations from their beginning,
    // the tile back at the angle it had at Init.
    void Show() override;
    // Pauses both animations, then switches the panel off.
    void Hide() override;

    const Engine::TweenSequence& AnimationSequance() const { return animationSequance; }
    const Engine::TweenSequence& RotateSequance() const { return rotateSequance; }

private:
    Engine::TweenSequence animationSequance;
    Engine::TweenSequence rotateSequance;
    // The pose at Init, where every new start begins.
    Engine::Quat hexRotation;
    Engine::Vec3 hexScale{1, 1, 1};
    Engine::Vec3 handScale{1, 1, 1};
};

}  // namespace Orvik::Game::UI
