#pragma once
// Tells the player, once a run, that progress cannot be saved: a strip over
// every scene for a few seconds, then gone. Play goes on underneath; the
// strip takes no taps. It lives on the application root's tree, so it
// outlasts the scene change that may follow the failed save.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Entity;
}

namespace Orvik::Global {

class SaveFailureNotice : public Engine::Component {
public:
    // Scene data: what is shown (hidden until then), and for how long in
    // real seconds: the game may be paused when it comes.
    Engine::Entity* panel = nullptr;
    float showSeconds = 6.0f;

    bool Shown() const { return shown; }

protected:
    // The root's start-up may already know (saves refused from the start).
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show();

    Engine::Subscription failing;
    bool shown = false;
};

}  // namespace Orvik::Global
