#include "Global/SaveFailureNotice.h"

#include "Global/Main.h"
#include "engine/Entity.h"
#include "engine/Routine.h"

namespace Orvik::Global {

namespace {
Engine::Routine HideAfter(Engine::Entity& panel, float seconds) {
    co_await Engine::WaitUnscaled(seconds);
    panel.SetActive(false);
}
}  // namespace

void SaveFailureNotice::OnCreate() {
    // A root whose start-up failed is gone already; asking for one here
    // would start another.
    if (!Main::Exists(Services())) return;
    Main& root = Main::Of(Services());
    failing = root.OnSavesFailing().SubscribeScoped([this] { Show(); });
    if (root.SavesFailing()) Show();
}

void SaveFailureNotice::OnDestroy() { failing.Reset(); }

void SaveFailureNotice::Show() {
    if (shown || !panel) return;
    shown = true;
    panel->SetActive(true);
    StartRoutine(HideAfter(*panel, showSeconds));
}

}  // namespace Orvik::Global
