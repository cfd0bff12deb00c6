#pragma once

#include "Menus/BaseMenu.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
}

namespace Orvik::Menus {

// The credits window: it slides in when opened and out before it closes.
class CreditsMenu : public BaseMenu {
public:
    // Scene data.
    Engine::Button* backButton = nullptr;
    Engine::Entity* windowWrapper = nullptr;
    // The window's off-screen local position.
    Engine::Vec3 windowWrapperOffset;

    void Open() override;
    Inputs::KeyTargets Keys() const override { return {{backButton}, {backButton}}; }
    // Calls back once the window has slid out.
    void Close(std::function<void()> callback = {}) override;
    // Click and the button's press, then back to the previous menu.
    void BackClick();

protected:
    void OnCreate() override;

private:
    Engine::Tween press;
    // Set while the window slides out: a second tap on back then would ask
    // the stack to go back past the main menu.
    bool closing = false;
    Engine::Subscription backSubscription;
};

}  // namespace Orvik::Menus
