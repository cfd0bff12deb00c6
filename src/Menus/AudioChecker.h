#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace Engine {
class Image;
}

namespace Orvik::Menus {

// An on/off toggle on a button (the music and sound switches of the settings
// window and of the level's pause window). A tap flips it and tells its
// listeners; the tick pops in or shrinks away on unscaled time, so it also
// animates in a window that has frozen the game.
class AudioChecker : public Engine::Component {
public:
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float HIDE_DURATION = 0.1f;

    // Raised with the new value after a tap.
    Engine::OwnedEvent<AudioChecker, bool> OnValueChnaged;
    // Scene data: the check mark.
    Engine::Entity* tick = nullptr;
    // Optional scene data: the picture of what the toggle switches (a note
    // for the music, a speaker for the sound), drawn crossed out while off.
    // It changes at once on a tap, while the tick is still animating.
    Engine::Image* icon = nullptr;
    std::string onIcon;
    std::string offIcon;

    bool Value() const { return value; }
    // Sets the value without animating the tick.
    void SetValue(bool newValue) { value = newValue; }
    // Sets the value and shows it on the tick.
    void SetStartValue(bool newValue);
    // On: the tick pops in from nothing with an elastic bounce. Off: it
    // shrinks away and is hidden, unless the value is on again by then. The
    // icon shows the value at once.
    void UpdateState();
    // Flips the value, shows it and raises OnValueChnaged.
    void Click();

protected:
    // Listens to its own button.
    void OnCreate() override;

private:
    bool value = false;
    // The tick's animation in progress; a new state replaces it.
    Engine::Tween tickTween;
    Engine::Subscription clickSubscription;
};

}  // namespace Orvik::Menus
