/*
 * Pushes the player's display settings into the running engine, and pauses or resumes looping
 * tweens to match its reduced-motion flag.
 */
#include "Global/DisplaySettings.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/Time.h"
#include "engine/UiSystem.h"

namespace Orvik::Global {

float DisplaySettings::TextScale(TextSize size) { return size == TextSize::Large ? LARGE_TEXT_SCALE : 1.0f; }

void DisplaySettings::Apply(const SettingsData& settings) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.Ui().SetTextScale(TextScale(settings.GetTextSize()));
    runtime.Time().SetReducedMotion(settings.ReducedMotion());
}

void DisplaySettings::HoldLoopWhileStill(Engine::Tween& loop, Engine::Transform& scaled, Engine::Vec3 rest) {
    const bool still = Engine::Time::ReducedMotion();
    // Equal flags mean a change is due: a playing loop under reduced motion, or a paused one
    // without it. Otherwise the frame changes nothing, so the rest scale is written only at the
    // pause.
    if (!loop.IsAlive() || loop.IsPlaying() != still) return;
    if (still) {
        loop.Pause();
        scaled.SetLocalScale(rest);
    } else {
        loop.Play();
    }
}

}  // namespace Orvik::Global
